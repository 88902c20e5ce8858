/*
 * Runs the real MAINDESK program on a pseudo-terminal and plays a short tournament through it as a
 * person at the keyboard would. Terminal owns the child process and the master side of the
 * terminal: what the test types is written there, and what the program prints is read back and
 * passed to Screen, which turns the bytes into a grid of 24 rows by 80 columns. Output is read
 * only while the test waits for a text or for the program's end, so the screen is as current as
 * the last wait. The test therefore alternates typing with waiting for the text that shows the
 * next screen has arrived.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/trial/director.hpp"

namespace {

namespace fs = std::filesystem;
using swiss::engines::trial::Director;

// The director's 80x24 terminal as far as the programs use it: text, line ends, the cursor
// moved and the screen cleared by escape sequences.
class Screen {
public:
    // Bytes may arrive cut at any point. The cursor and an unfinished escape sequence are kept
    // between calls, so a sequence split over two reads still works.
    void take(std::string_view bytes) {
        for (const char c : bytes) {
            put(c);
        }
    }
    // Rows count from 1. Trailing blanks are cut; on a blank row the search gives npos, and adding
    // 1 wraps it to 0, which yields an empty string.
    [[nodiscard]] std::string row(int r) const {
        std::string text;
        for (const std::string& cell : cells_[static_cast<std::size_t>(r - 1)]) {
            text += cell.empty() ? " " : cell;
        }
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    [[nodiscard]] std::string all() const {
        std::string text;
        for (int r = 1; r <= rows; ++r) {
            text += row(r) + "\n";
        }
        return text;
    }
    // Rows are joined by line ends, so a text that runs over from one row to the next is not
    // found.
    [[nodiscard]] bool shows(std::string_view text) const { return all().find(text) != std::string::npos; }

    static constexpr int rows = 24;
    static constexpr int columns = 80;

private:
    void put(char c) {
        if (!escape_.empty()) {
            escape_ += c;
            // A sequence ends at its first letter. The escape character alone has size 1, and "[",
            // digits and ";" are not letters, so they are collected until the command arrives.
            const bool done = escape_.size() > 1 && (std::isalpha(static_cast<unsigned char>(c)) != 0);
            if (done) {
                perform(escape_);
                escape_.clear();
            }
            return;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\x1b') {
            escape_ = "\x1b";
        } else if (c == '\r') {
            column_ = 1;
        } else if (c == '\n') {
            lineFeed();
        } else if ((byte & 0xC0U) == 0x80U && column_ > 1) {
            // Bytes 0x80 to 0xBF continue a UTF-8 character. They join the cell just written and
            // do not move the cursor: for C3 A9, C3 fills column 5 and moves on to 6, then A9 is
            // added to column 5.
            cell(row_, column_ - 1) += c;  // the rest of a character begun before
        } else if (byte >= 0x20U) {
            // The wrap waits for the next printable character. After column 80 the cursor stands
            // at 81, so a full row followed by "\r\n" moves down one row, not two.
            if (column_ > columns) {
                column_ = 1;
                lineFeed();
            }
            cell(row_, column_) = std::string(1, c);
            ++column_;
        }
    }
    void perform(const std::string& sequence) {
        const char command = sequence.back();
        // Drops the escape character, the bracket and the command letter: "\x1b[5;10H" leaves
        // "5;10", which puts the cursor at row 5, column 10. "\x1b[H" leaves nothing and means row
        // 1, column 1. Commands other than H and J have no effect.
        const std::string parameters = sequence.substr(2, sequence.size() - 3);
        if (command == 'H') {
            const std::size_t semicolon = parameters.find(';');
            row_ = parameters.empty() ? 1 : std::stoi(parameters.substr(0, semicolon));
            column_ = semicolon == std::string::npos ? 1 : std::stoi(parameters.substr(semicolon + 1));
        } else if (command == 'J') {
            // Clears the whole grid whatever the parameter, and leaves the cursor where it is.
            for (auto& line : cells_) {
                line.fill({});
            }
        }
    }
    // Changes the row only; the column goes back to 1 by a carriage return or a wrap. On the last
    // row the grid scrolls: the top row is rotated to the bottom and blanked.
    void lineFeed() {
        if (row_ < rows) {
            ++row_;
            return;
        }
        std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
        cells_.back().fill({});
    }
    std::string& cell(int r, int c) { return cells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; }

    // A cell is a string because one character can take several bytes; an empty cell is a blank.
    std::array<std::array<std::string, columns>, rows> cells_{};
    int row_ = 1;
    int column_ = 1;
    // Empty means that no sequence is being collected; put() uses this as its state.
    std::string escape_;
};

// MAINDESK started on a pseudo-terminal in a set-up folder; the test types as a director
// does and reads the screen he sees.
class Terminal {
public:
    explicit Terminal(const fs::path& folder) {
        winsize size{};
        size.ws_row = Screen::rows;
        size.ws_col = Screen::columns;
        // The child gets the new terminal as its standard input, output and error; the parent gets
        // the master side in master_.
        child_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            // If the folder or the program cannot be opened, the child leaves with status 127
            // through _exit, so it neither returns into the test code nor runs the parent's exit
            // handlers.
            if (::chdir(folder.c_str()) == 0) {
                ::execl(SWISS_PROGRAMS "/MAINDESK", "MAINDESK", nullptr);
            }
            ::_exit(127);
        }
    }
    ~Terminal() {
        // A failed assertion leaves the test early with the program still running; it is then
        // killed and reaped here.
        if (child_ > 0 && !ended_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) {
            ::close(master_);
        }
    }
    // A copy would kill the same child and close the same descriptor a second time.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    [[nodiscard]] bool started() const { return child_ > 0 && master_ >= 0; }
    [[nodiscard]] const Screen& screen() const { return screen_; }

    void type(const std::string& line) const {
        // The Enter key sends a carriage return, not a line feed.
        const std::string keys = line + "\r";
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // Reads the screen until it shows the text; false if it does not within half a minute.
    bool waitFor(std::string_view text) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The screen is checked before anything is read, so a text still standing from an earlier
        // screen is accepted at once. Wait for something that only the new screen shows.
        while (!screen_.shows(text)) {
            if (std::chrono::steady_clock::now() > until || !readSome()) {
                return false;
            }
        }
        return true;
    }
    // Reads to the end of the program; its exit status, -1 if it does not end within half a minute.
    int waitForEnd() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Reading on also keeps the program from blocking on a full terminal buffer while it
        // finishes.
        while (readSome()) {
            if (std::chrono::steady_clock::now() > until) {
                return -1;
            }
        }
        int status = 0;
        ::waitpid(child_, &status, 0);
        // The process id has been given back to the system, so the destructor must not send a
        // signal to it.
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // False means the terminal is closed. True means only that waiting may go on, even if nothing
    // arrived.
    bool readSome() {
        pollfd ready{master_, POLLIN, 0};
        // Short enough for the callers to look at their own deadline several times a second.
        constexpr int waitMs = 200;
        if (::poll(&ready, 1, waitMs) <= 0) {
            return true;
        }
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(master_, buffer.data(), buffer.size());
        // On Linux, reading the master after the other side has closed gives an error rather than
        // 0, so both count as the end.
        if (got <= 0) {
            return false;  // the program has closed the terminal
        }
        screen_.take({buffer.data(), static_cast<std::size_t>(got)});
        return true;
    }

    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    Screen screen_;
};

// A macro, because ASSERT_TRUE returns from the function it stands in: here that ends the test
// itself.
#define EXPECT_SCREEN(terminal, text) \
    ASSERT_TRUE((terminal).waitFor(text)) << "waiting for \"" << (text) << "\" on\n" << (terminal).screen().all()

// A first tournament on a real terminal: the screens a director meets, at 80 by 24.
TEST(OnATerminal, AFirstTournamentShowsTheDirectorEachScreen) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folders.
    const fs::path folder = fs::temp_directory_path() / ("swiss-terminal-" + std::to_string(::getpid()));
    Director director(SWISS_PROGRAMS, folder);
    {
        // The inner block makes the terminal's destructor run before the folder is removed.
        Terminal terminal(folder);
        ASSERT_TRUE(terminal.started());
        EXPECT_SCREEN(terminal, "No players have been entered yet.");
        EXPECT_SCREEN(terminal, "<Q> = quit");
        EXPECT_NE(terminal.screen().row(1).find("MAIN MENU"), std::string::npos) << terminal.screen().all();
        EXPECT_EQ(terminal.screen().row(Screen::rows - 1).find("Your choice:"), 0U) << terminal.screen().all();

        terminal.type("1");
        EXPECT_SCREEN(terminal, "Enter new players");
        terminal.type("1");
        EXPECT_SCREEN(terminal, "New player, number 1");
        const std::vector<std::string> names = {"Anna Berg", "Ben Cole", "Cora Dahl",
                                                "Dan Eck",   "Eva Falk", "Finn Gray"};
        for (std::size_t p = 0; p < names.size(); ++p) {
            EXPECT_SCREEN(terminal, "New player, number " + std::to_string(p + 1));
            // Ratings fall from 2200 to 1700 in steps of 100, so the seeding follows the order of
            // entry and the fourth seed is Dan Eck.
            const std::string rating = std::to_string(2200 - 100 * static_cast<int>(p));
            for (const std::string& field : {names[p], std::string(), std::string(), rating, rating}) {
                terminal.type(field);
            }
            // Five empty answers follow the five fields above, ten lines for each player.
            for (int rest = 0; rest < 5; ++rest) {
                terminal.type("");
            }
        }
        EXPECT_SCREEN(terminal, "New player, number 7");
        EXPECT_SCREEN(terminal, "Player 6 has been saved.");
        // An empty name ends the entry of players.
        terminal.type("");
        EXPECT_SCREEN(terminal, "Players: 6");
        terminal.type("5");
        terminal.type("2");
        EXPECT_SCREEN(terminal, "Planned rounds: 2");
        terminal.type("0");
        EXPECT_SCREEN(terminal, "Pair the next round");

        terminal.type("1");
        EXPECT_SCREEN(terminal, "Colour-seeker pairing system");
        terminal.type("3");
        EXPECT_SCREEN(terminal, "First board on which the club rule holds:");
        terminal.type("");
        EXPECT_SCREEN(terminal, "Colour of the top seed in round 1?");
        terminal.type("W");
        EXPECT_SCREEN(terminal, "Round  1 is paired.");
        EXPECT_TRUE(terminal.screen().shows("Enter results"));

        terminal.type("2");
        EXPECT_SCREEN(terminal, "Anna Berg");
        // The top half meets the bottom half: the top seed against the fourth.
        EXPECT_NE(terminal.screen().all().find("Anna Berg            -   4 Dan Eck"), std::string::npos)
            << terminal.screen().all();
        // One result per board: White wins, a draw, Black wins. The top seed has White on board 1,
        // so "1" is Anna Berg's win over Dan Eck, whom the standings later show first and last.
        for (const char* result : {"1", "=", "0"}) {
            terminal.type(result);
        }
        EXPECT_SCREEN(terminal, "0-1");
        terminal.type("Q");
        EXPECT_SCREEN(terminal, "Post the round");
        terminal.type("4");
        EXPECT_SCREEN(terminal, "Rounds posted:  1");

        terminal.type("7");
        EXPECT_SCREEN(terminal, "Player card");
        terminal.type("4");
        EXPECT_SCREEN(terminal, "Short list");
        terminal.type("2");
        EXPECT_SCREEN(terminal, "Standings after round 1");
        EXPECT_SCREEN(terminal, "1. Anna Berg");
        EXPECT_SCREEN(terminal, "6. Dan Eck");
        terminal.type("0");
        EXPECT_SCREEN(terminal, "Short list");
        terminal.type("0");
        EXPECT_SCREEN(terminal, "Pair the next round");
        terminal.type("Q");
        // Status 0 means a normal exit; a program stopped by a signal or still running at the
        // deadline gives -1.
        EXPECT_EQ(terminal.waitForEnd(), 0);
    }
    fs::remove_all(folder);
}

}  // namespace

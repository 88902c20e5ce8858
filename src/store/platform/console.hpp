#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

// The director's 80x24 screen and keyboard. Text is in the code page; rows and columns
// count from 1 at the top left. Writing past column 80 wraps, a new line below row 24
// scrolls, as on the screen the programs were laid out for.
class Console {
public:
    static constexpr int rows = 24;
    static constexpr int columns = 80;

    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    virtual ~Console() = default;

    virtual void write(std::string_view text) = 0;
    virtual void clear() = 0;
    virtual void moveTo(int row, int column) = 0;
    // One line as typed, in UTF-8 and without its line end; nullopt at the end of input.
    virtual std::optional<std::string> readLine() = 0;
};

// Where the next character goes on the director's screen: text past column 80 wraps, and a
// new line below row 24 scrolls the screen up a row.
class ScreenCursor {
public:
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int column() const { return column_; }
    // Rows and columns beyond the screen are taken as its edge.
    void moveTo(int row, int column);
    // Before a character is written at the cursor; true when the screen scrolled for it.
    bool makeRoom();
    // Past the character just written.
    void advance();
    // True when the screen scrolled.
    bool newLine();

private:
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
};

// What a terminal shows of a typed line as the director types it: a character of the code
// page as itself, any other character as "?", and a control character as a caret and its
// letter (ESC as ^[).
std::string echoOf(std::string_view typed);

// The real terminal: ANSI sequences out, the terminal's own line editing in. Input is read
// byte by byte so that nothing meant for the next program is taken from a pipe.
class TerminalConsole final : public Console {
public:
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void write(std::string_view text) override;
    void clear() override;
    void moveTo(int row, int column) override;
    std::optional<std::string> readLine() override;
    // Sends what is buffered; called before reading, before another program starts and at exit.
    void flush();

private:
    void send(std::string_view bytes);
    std::string pending_;
    bool used_ = false;
};

// The in-memory twin: keeps the screen as a grid, takes its typed lines from a script and
// echoes them as the terminal would.
class ScreenConsole final : public Console {
public:
    explicit ScreenConsole(std::vector<std::string> typed = {});

    void write(std::string_view text) override;
    void clear() override;
    void moveTo(int row, int column) override;
    std::optional<std::string> readLine() override;

    void type(std::string line) { typed_.push_back(std::move(line)); }
    [[nodiscard]] std::size_t linesLeft() const { return typed_.size(); }
    // Row r of the screen as it stands, trailing blanks dropped.
    [[nodiscard]] std::string row(int r) const;
    // The whole screen, one line per row, trailing blanks and empty bottom rows dropped.
    [[nodiscard]] std::string screen() const;
    // Every screen seen so far, each as `screen()` showed it just before it was cleared or
    // before a line was read; the last entry is the screen at the moment of the call.
    [[nodiscard]] std::string transcript() const;
    [[nodiscard]] int cursorRow() const { return cursor_.row(); }

private:
    void put(char c);
    void scroll();
    void snapshot();

    std::array<std::string, rows> grid_;
    ScreenCursor cursor_;
    std::deque<std::string> typed_;
    std::vector<std::string> seen_;
};

}  // namespace swiss

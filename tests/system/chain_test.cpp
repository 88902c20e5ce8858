#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/trial/suite_run.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"
#include "support/desk_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Starts a program of the suite in `folder` with `typed` on its standard input, as a
// director's keyboard would feed it, and waits for the chain of programs to end.
swiss::engines::trial::SuiteRun start(const fs::path& folder, const std::string& program, const std::string& typed) {
    return swiss::engines::trial::runSuite(SWISS_PROGRAMS, folder, program, typed);
}

class ChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("swiss-chain-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_EQ(start(folder, "SETUP", "").status, 0);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ChainTest, SetupCreatesWhatIsMissingAndOverwritesNothing) {
    std::ofstream(folder / "TEXTE.TN2", std::ios::binary) << "/Club championship\r\n/\r\n";
    fs::remove(folder / "STEUER.TN4");
    ASSERT_EQ(start(folder, "SETUP", "").status, 0);
    std::ifstream kept(folder / "TEXTE.TN2");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "/Club championship\r");
    EXPECT_TRUE(fs::exists(folder / "STEUER.TN4"));
}

TEST_F(ChainTest, TheMainMenuQuitsOnItsKey) {
    const auto run = start(folder, "MAINDESK", "Q\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.screen.find("No players have been entered yet."), std::string::npos);
}

TEST_F(ChainTest, EndOfInputEndsTheRunWithoutALoop) {
    const auto run = start(folder, "MAINDESK", "9\n");
    EXPECT_EQ(run.status, 0);
}

// A program that cannot go on names the file and fails; MAINDESK names it too, but waits at
// its notice for the file to be mended or another slot chosen, and its quit key ends well.
TEST_F(ChainTest, ADamagedControlRecordIsReportedWithItsFile) {
    std::ofstream(folder / "STEUER.TN1", std::ios::binary) << " 1 \r\n x \r\n";
    for (const std::string program : {"RULEEDIT", "MAINDESK"}) {
        const auto run = start(folder, program, "\nQ\n");
        EXPECT_EQ(run.status, program == "MAINDESK" ? 0 : 1) << program;
        EXPECT_NE(run.screen.find("STEUER.TN1"), std::string::npos) << program << "\n" << run.screen;
    }
}

// A printer that cannot take the list goes through the club list's trap: the director is
// asked to make it ready and the list begins again, and no file takes the list unseen.
TEST_F(ChainTest, APrinterThatIsNotThereOrThatNoOneReadsIsNotReadyThroughTheTrap) {
    // One club, so that the club list has a page to print.
    swiss::Directory files(folder);
    swiss::Slot slot(files, 1);
    swiss::ControlRecord control = swiss::readControlRecord(slot);
    control.clubCount = 1;
    swiss::writeControlRecord(slot, control);
    std::ofstream(folder / "VEREIN.TN1", std::ios::binary) << "SK Foo              ";
    const std::ofstream noPlayers(folder / "BASIS0.TN1", std::ios::binary);

    const fs::path unplugged = folder / "lp0";
    const std::vector<std::function<void()>> printers = {
        [&] { fs::create_symlink(unplugged, folder / "LPT1"); },
        [&] { ASSERT_EQ(::mkfifo((folder / "LPT1").c_str(), 0600), 0); },
    };
    for (const auto& makePrinter : printers) {
        fs::remove(folder / "LPT1");
        makePrinter();
        // Copies and lines as they stand, then Enter after the message. A printer that
        // hangs the program fails the test rather than holding up the whole run.
        constexpr unsigned longestRun = 30;
        const auto run = swiss::engines::trial::runSuite(SWISS_PROGRAMS, folder, "CLUBROLL", "\n\n\n", longestRun);
        EXPECT_EQ(run.status, 0);
        const auto message = run.screen.find("Please make the printer ready.");
        EXPECT_NE(message, std::string::npos) << run.screen;
        EXPECT_TRUE(message != std::string::npos &&
                    run.screen.find("Print the club list", message) != std::string::npos)
            << "begun again";
        EXPECT_FALSE(fs::exists(unplugged));
    }
}

// MAINDESK left waiting at its menu for keys from a pipe, as on a director's terminal.
class WaitingMainDesk {
public:
    WaitingMainDesk(const fs::path& folder, const fs::path& screen) : screen_(screen) {
        std::array<int, 2> keys{};
        if (::pipe(keys.data()) != 0) {
            throw std::runtime_error("no pipe");
        }
        child_ = ::fork();
        if (child_ == 0) {
            const int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || ::chdir(folder.c_str()) != 0) {
                ::_exit(127);
            }
            ::dup2(keys[0], STDIN_FILENO);
            ::dup2(out, STDOUT_FILENO);
            ::close(keys[1]);
            ::execl(SWISS_PROGRAMS "/MAINDESK", "MAINDESK", nullptr);
            ::_exit(127);
        }
        ::close(keys[0]);
        keys_ = keys[1];
    }
    WaitingMainDesk(const WaitingMainDesk&) = delete;
    WaitingMainDesk& operator=(const WaitingMainDesk&) = delete;
    ~WaitingMainDesk() { quit(); }

    // Whether it shows its menu: it has started up and waits for a key.
    [[nodiscard]] bool waits() const {
        for (int look = 0; look < 3000; ++look) {
            std::ifstream in(screen_, std::ios::binary);
            const std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (shown.find("Your choice") != std::string::npos) {
                return true;
            }
            ::usleep(10000);
        }
        return false;
    }
    // Its keyboard ends, and so does it.
    int quit() {
        if (keys_ >= 0) {
            ::close(keys_);
            keys_ = -1;
            ::waitpid(child_, &status_, 0);
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    fs::path screen_;
    pid_t child_ = -1;
    int keys_ = -1;
    int status_ = 0;
};

// A second terminal on the folder: while one program of the suite runs there, another
// started there says so and ends without touching a file, not even the staged file of the
// first one's commit, which its start-up recovery would otherwise drop.
TEST_F(ChainTest, ASecondProgramInTheFolderSaysSoAndTouchesNothing) {
    const fs::path screen = folder.string() + "-screen";
    {
        WaitingMainDesk first(folder, screen);
        ASSERT_TRUE(first.waits());
        std::ofstream(folder / "STEUER.TN1~", std::ios::binary) << " 1 \r\n";
        // And once more without the screen texts, as while the first is a SETUP writing them.
        for (const bool textsThere : {true, false}) {
            if (!textsThere) {
                for (const auto& file : fs::directory_iterator(folder)) {
                    if (file.path().extension() == ".TXT") {
                        fs::remove(file.path());
                    }
                }
            }
            const auto before = swiss::testing::filesIn(folder);
            for (const std::string program : {"MAINDESK", "RESULTS", "SETUP"}) {
                const auto second = start(folder, program, "Q\n");
                EXPECT_NE(second.status, 0) << program;
                EXPECT_NE(second.screen.find("Another program of the suite is running in this folder"),
                          std::string::npos)
                    << program << ":\n"
                    << second.screen;
                EXPECT_TRUE(swiss::testing::filesIn(folder) == before) << program << " changed the folder";
            }
        }
        EXPECT_EQ(first.quit(), 0);
    }
    fs::remove(screen);
    // The lock went with the process: nothing is left to clear by hand.
    EXPECT_EQ(start(folder, "SETUP", "").status, 0);
    const auto after = start(folder, "MAINDESK", "Q\n");
    EXPECT_EQ(after.status, 0) << after.screen;
    EXPECT_EQ(after.screen.find("Another program"), std::string::npos) << after.screen;
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engines/trial/suite_run.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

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

TEST_F(ChainTest, ADamagedControlRecordIsReportedWithItsFileAndAFailingStatus) {
    std::ofstream(folder / "STEUER.TN1", std::ios::binary) << " 1 \r\n x \r\n";
    const auto run = start(folder, "MAINDESK", "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.screen.find("STEUER.TN1"), std::string::npos);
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

}  // namespace

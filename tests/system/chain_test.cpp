#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engines/trial/suite_run.hpp"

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

}  // namespace

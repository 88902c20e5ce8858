#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "store/platform/printer.hpp"
#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, with LPT1 made as the test needs it.
class SpoolPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("swiss-printer-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    [[nodiscard]] fs::path spool() const { return folder / "LPT1"; }
    void makePipe() const { ASSERT_EQ(::mkfifo(spool().c_str(), 0600), 0); }
    [[nodiscard]] std::string contentOf(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The error that sending fails with, nullopt when it does not fail.
    std::optional<ErrorCode> failureOf(std::string_view bytes) {
        try {
            SpoolPrinter printer(folder);
            printer.send(bytes);
        } catch (const RunTimeError& error) {
            return error.code();
        }
        return std::nullopt;
    }

    fs::path folder;
};

TEST_F(SpoolPrinterTest, AbsentOrAPlainFileItIsASpoolThatIsAppendedTo) {
    SpoolPrinter printer(folder);
    printer.send("page 1\f");
    printer.send("page 2\f");
    EXPECT_EQ(contentOf(spool()), "page 1\fpage 2\f");
}

// A printer unplugged leaves its link pointing nowhere: no file may take the list in its
// place, unseen.
TEST_F(SpoolPrinterTest, ALinkToADeviceThatIsNotThereIsNotReadyAndCreatesNoFile) {
    fs::create_directory_symlink(folder, folder / "dev");
    const fs::path device = folder / "dev" / "lp0";
    fs::create_symlink(device, spool());
    EXPECT_EQ(failureOf("list\f"), ErrorCode::PrinterNotReady);
    EXPECT_FALSE(fs::exists(device));
    EXPECT_TRUE(fs::is_symlink(spool()));
}

TEST_F(SpoolPrinterTest, APipeThatNoOneReadsIsNotReadyAfterAShortWait) {
    makePipe();
    EXPECT_EQ(failureOf("list\f"), ErrorCode::PrinterNotReady);
}

// The reader takes a little and goes away while the list is still being sent: the
// printer has failed, and the program must live to say so.
TEST_F(SpoolPrinterTest, APipeWhoseReaderGoesAwayIsAPrinterFault) {
    makePipe();
    std::thread reader([this] {
        const int fd = ::open(spool().c_str(), O_RDONLY);
        std::array<char, 16> some{};
        (void)::read(fd, some.data(), some.size());
        ::close(fd);
    });
    const std::string list(1 << 20, 'x');
    EXPECT_EQ(failureOf(list), ErrorCode::PrinterFault);
    reader.join();
}

TEST_F(SpoolPrinterTest, APipeWithAReaderTakesTheWholeList) {
    makePipe();
    std::string received;
    std::thread reader([this, &received] {
        const int fd = ::open(spool().c_str(), O_RDONLY);
        std::array<char, 4096> chunk{};
        for (ssize_t got = 0; (got = ::read(fd, chunk.data(), chunk.size())) > 0;) {
            received.append(chunk.data(), static_cast<std::size_t>(got));
        }
        ::close(fd);
    });
    std::string list;
    for (int line = 1; list.size() < (1U << 20); ++line) {
        list += "line " + std::to_string(line) + "\r\n";
    }
    EXPECT_EQ(failureOf(list), std::nullopt);
    reader.join();
    EXPECT_EQ(received, list);
}

}  // namespace
}  // namespace swiss

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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
    std::optional<ErrorCode> failureOf(const std::function<void(SpoolPrinter&)>& sending) {
        try {
            SpoolPrinter printer(folder);
            sending(printer);
        } catch (const RunTimeError& error) {
            return error.code();
        }
        return std::nullopt;
    }
    std::optional<ErrorCode> failureOf(std::string_view bytes) {
        return failureOf([bytes](SpoolPrinter& printer) { printer.send(bytes); });
    }

    fs::path folder;
};

TEST_F(SpoolPrinterTest, AbsentOrAPlainFileItIsASpoolThatIsAppendedTo) {
    SpoolPrinter printer(folder);
    printer.send("page 1\f");
    printer.send("page 2\f");
    EXPECT_EQ(contentOf(spool()), "page 1\fpage 2\f");
}

// A disk that takes files of only so many bytes: a write past them fails as one on a full
// disk does, without the signal that would end the program.
class DiskLimit {
public:
    explicit DiskLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

// The disk fills in the second page, of a list sent in one piece or page by page: the
// spool is left as it was before the list, and once there is room the list printed again
// follows the earlier one whole.
TEST_F(SpoolPrinterTest, AListTheDiskCannotHoldLeavesTheSpoolAsBeforeIt) {
    const std::string earlier = "earlier list\r\n\f";
    const std::string page = std::string(1500, 'p') + "\r\n\f";
    constexpr int pages = 3;
    std::string list;
    for (int added = 0; added < pages; ++added) {
        list += page;
    }
    for (const bool pageByPage : {false, true}) {
        std::ofstream(spool(), std::ios::binary | std::ios::trunc) << earlier;
        const auto sendList = [&](SpoolPrinter& printer) {
            if (!pageByPage) {
                printer.send(list);
                return;
            }
            const PrintedList whole(printer);
            for (int sent = 0; sent < pages; ++sent) {
                printer.send(page);
            }
        };
        {
            const DiskLimit limit(earlier.size() + page.size() + page.size() / 2);
            EXPECT_EQ(failureOf(sendList), ErrorCode::PrinterFault) << pageByPage;
        }
        EXPECT_EQ(contentOf(spool()), earlier) << pageByPage;
        EXPECT_EQ(failureOf(sendList), std::nullopt) << pageByPage;
        EXPECT_EQ(contentOf(spool()), earlier + list) << pageByPage;
    }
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

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "store/platform/printer.hpp"
#include "store/platform/run_time_error.hpp"

namespace {

// The file whose next close for writing fails, as one in a network folder may report there
// the write that did not reach the disk; 0 when none is to.
std::atomic<ino_t> failingClose{0};

}  // namespace

// Every close of this test program passes here, and all but the one chosen go through.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int close(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "close"));
    const ino_t failing = failingClose.load();
    struct stat seen {};
    const bool fails = failing != 0 && ::fstat(fd, &seen) == 0 && seen.st_ino == failing &&
                       (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY;
    const int closed = real(fd);
    if (fails) {
        failingClose = 0;
        errno = EIO;
        return -1;
    }
    return closed;
}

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

// The disk fills in the second page, of a list sent in one piece or page by page, after an
// earlier list or with no spool yet: the spool is left as it was before the list, and once
// there is room the list printed again follows the earlier one whole.
TEST_F(SpoolPrinterTest, AListTheDiskCannotHoldLeavesTheSpoolAsBeforeIt) {
    const std::string page = std::string(1500, 'p') + "\r\n\f";
    constexpr int pages = 3;
    std::string list;
    for (int added = 0; added < pages; ++added) {
        list += page;
    }
    for (const std::optional<std::string>& earlier :
         {std::optional<std::string>("earlier list\r\n\f"), std::optional<std::string>()}) {
        for (const bool pageByPage : {false, true}) {
            const std::string before = earlier.value_or("");
            const std::string label =
                (earlier ? "after a list" : "no spool") + std::string(pageByPage ? ", by page" : "");
            fs::remove(spool());
            if (earlier) {
                std::ofstream(spool(), std::ios::binary) << *earlier;
            }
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
                const DiskLimit limit(before.size() + page.size() + page.size() / 2);
                EXPECT_EQ(failureOf(sendList), ErrorCode::PrinterFault) << label;
            }
            EXPECT_EQ(contentOf(spool()), before) << label;
            EXPECT_EQ(failureOf(sendList), std::nullopt) << label;
            EXPECT_EQ(contentOf(spool()), before + list) << label;
        }
    }
}

// The close is where a folder on the network reports the last of a list that did not reach
// its disk: the spool is taken back to its length before the list.
TEST_F(SpoolPrinterTest, AListWhoseSpoolFailsToCloseLeavesTheSpoolAsBeforeIt) {
    const std::string earlier = "earlier list\r\n\f";
    const std::string page = "page\r\n\f";
    for (const bool pageByPage : {false, true}) {
        std::ofstream(spool(), std::ios::binary | std::ios::trunc) << earlier;
        const auto failInClose = [this] {
            struct stat seen {};
            ASSERT_EQ(::stat(spool().c_str(), &seen), 0);
            failingClose = seen.st_ino;
        };
        const auto sendList = [&](SpoolPrinter& printer) {
            if (!pageByPage) {
                failInClose();
                printer.send(page + page);
                return;
            }
            const PrintedList whole(printer);
            printer.send(page);
            failInClose();
            printer.send(page);
        };
        EXPECT_EQ(failureOf(sendList), ErrorCode::PrinterFault) << pageByPage;
        EXPECT_EQ(failingClose.load(), 0U) << pageByPage;
        EXPECT_EQ(contentOf(spool()), earlier) << pageByPage;
    }
}

// A list cut short, by a power cut, leaves its last page open: the next list starts on a
// sheet of its own, and a list that follows a whole one does not waste a sheet.
TEST_F(SpoolPrinterTest, AListAfterOneCutShortStartsOnASheetOfItsOwn) {
    struct Case {
        std::optional<std::string> before;
        bool formFeed;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false},
        {"", false},
        {"whole list\r\n\x12\f", false},
        {"whole list, form feed first\r\n\f\x12", false},
        {"whole listing\r\n\f\r\n", false},
        {"cut in a line\r\nhalf a li", true},
        {"cut after a line\r\n", true},
        {"cut after condensed off\r\n\x12", true},
        {std::string(1000, 'x') + "\f" + std::string(1500, '\n'), false},
        {"\f" + std::string(1500, 'x') + "\r\n", true},
    };
    const std::string page = "page\r\n\f";
    for (const Case& c : cases) {
        fs::remove(spool());
        if (c.before) {
            std::ofstream(spool(), std::ios::binary) << *c.before;
        }
        const std::string head = c.before.value_or("").substr(0, 40);
        // A list of two pages, each sent on its own: one form feed in front of it at most.
        EXPECT_EQ(failureOf([&](SpoolPrinter& printer) {
                      const PrintedList whole(printer);
                      printer.send(page);
                      printer.send(page);
                  }),
                  std::nullopt);
        std::string expected = c.before.value_or("");
        expected += c.formFeed ? "\f" : "";
        expected += page + page;
        EXPECT_EQ(contentOf(spool()), expected) << head;
        // A send outside a list is one: it follows a whole page.
        EXPECT_EQ(failureOf("report\r\n"), std::nullopt);
        EXPECT_EQ(failureOf("after it\r\n"), std::nullopt);
        EXPECT_TRUE(contentOf(spool()).ends_with(page + "report\r\n\fafter it\r\n")) << head;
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

// A reader that holds the pipe and takes nothing, as a print command that hangs: the list
// cannot be known to be printed, and the program must not wait for ever.
TEST_F(SpoolPrinterTest, APipeWhoseReaderTakesNothingIsAPrinterFault) {
    makePipe();
    std::atomic<bool> failed{false};
    std::thread reader([this, &failed] {
        const int fd = ::open(spool().c_str(), O_RDONLY);
        while (!failed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fd);
    });
    EXPECT_EQ(failureOf("list\f"), ErrorCode::PrinterFault);
    failed = true;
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

// The usual way to hand a pipe to a print command: a loop that starts a reader for each
// stream, `while :; do cat LPT1 >> out; done`. A reader that has seen the end of one list
// takes a moment to go, here longer than the director takes to choose the next list: that
// list must wait in the pipe for the next reader, not vanish with the one going.
class LoopOfReaders {
public:
    static constexpr std::chrono::milliseconds lingering{150};

    explicit LoopOfReaders(fs::path pipe) : pipe_(std::move(pipe)), loop_([this] { run(); }) {}
    LoopOfReaders(const LoopOfReaders&) = delete;
    LoopOfReaders& operator=(const LoopOfReaders&) = delete;
    ~LoopOfReaders() { (void)finish(); }

    // Each stream a reader got, one for each time a writer held the pipe, once the writer
    // has let it go.
    std::vector<std::string> finish() {
        stop_ = true;
        // The reader waiting for a writer is let go by one that writes nothing.
        while (loop_.joinable() && !done_) {
            const int nudge = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
            if (nudge >= 0) {
                ::close(nudge);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (loop_.joinable()) {
            loop_.join();
        }
        return streams_;
    }

private:
    void run() {
        while (!stop_) {
            const int fd = ::open(pipe_.c_str(), O_RDONLY);
            std::string stream;
            std::array<char, 4096> chunk{};
            for (ssize_t got = 0; (got = ::read(fd, chunk.data(), chunk.size())) > 0;) {
                stream.append(chunk.data(), static_cast<std::size_t>(got));
            }
            std::this_thread::sleep_for(lingering);
            ::close(fd);
            if (!stream.empty()) {
                streams_.push_back(stream);
            }
        }
        done_ = true;
    }

    fs::path pipe_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::vector<std::string> streams_;
    std::thread loop_;
};

TEST_F(SpoolPrinterTest, APipeReadByALoopOfReadersGetsEachListWholeAsOneStream) {
    makePipe();
    constexpr int lists = 3;
    constexpr int pages = 20;
    std::vector<std::string> sent;
    std::vector<std::string> got;
    {
        LoopOfReaders readers(spool());
        for (int list = 1; list <= lists; ++list) {
            std::string whole;
            EXPECT_EQ(failureOf([&](SpoolPrinter& printer) {
                          const PrintedList printed(printer);
                          for (int page = 1; page <= pages; ++page) {
                              const std::string text =
                                  "list " + std::to_string(list) + " page " + std::to_string(page) + "\r\n\f";
                              printer.send(text);
                              whole += text;
                          }
                      }),
                      std::nullopt);
            sent.push_back(whole);
            // The director chooses the next list; the reader has seen this one end meanwhile.
            std::this_thread::sleep_for(LoopOfReaders::lingering / 2);
        }
        got = readers.finish();
    }
    EXPECT_EQ(got, sent);
}

}  // namespace
}  // namespace swiss

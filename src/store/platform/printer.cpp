#include "store/platform/printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <thread>

#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

constexpr auto retryPause = std::chrono::milliseconds(50);
// A reader that keeps up takes a page within a fraction of a millisecond; the wait for it
// is short, so that a list sent line by line does not crawl.
constexpr auto drainPause = std::chrono::microseconds(200);

[[noreturn]] void notReady() {
    throw RunTimeError(ErrorCode::PrinterNotReady, "LPT1", "printer not ready");
}

[[noreturn]] void printerFault() {
    throw RunTimeError(ErrorCode::PrinterFault, "LPT1", "printer fault");
}

// A spool's length; nullopt for a printer that prints as it goes (a device, a pipe).
std::optional<off_t> spoolLength(const struct stat& seen) {
    return S_ISREG(seen.st_mode) ? std::optional<off_t>(seen.st_size) : std::nullopt;
}

std::optional<off_t> spoolLength(int fd) {
    struct stat seen {};
    return ::fstat(fd, &seen) == 0 ? spoolLength(seen) : std::nullopt;
}

bool isPipe(int fd) {
    struct stat seen {};
    return ::fstat(fd, &seen) == 0 && S_ISFIFO(seen.st_mode);
}

// Whether the last form feed or column-taking character of `bytes` is a form feed; nullopt
// when they hold neither, and the bytes before them decide.
std::optional<bool> pageEndIn(std::string_view bytes) {
    const auto last = std::find_if(bytes.rbegin(), bytes.rend(),
                                   [](char c) { return c == '\f' || static_cast<unsigned char>(c) >= ' '; });
    return last == bytes.rend() ? std::nullopt : std::optional<bool>(*last == '\f');
}

// Read back from its end, as far as it takes to decide. A spool that cannot be read is taken
// as ending at a page's end: that list may share a sheet, but none is wasted on every list.
bool spoolEndsAtPageEnd(const std::filesystem::path& spool, off_t length) {
    const int fd = ::open(spool.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return true;
    }
    std::array<char, 512> chunk{};
    std::optional<bool> found;
    for (off_t end = length; end > 0 && !found;) {
        const auto size = static_cast<std::size_t>(std::min<off_t>(end, chunk.size()));
        const ssize_t got = ::pread(fd, chunk.data(), size, end - static_cast<off_t>(size));
        if (got != static_cast<ssize_t>(size)) {
            break;
        }
        found = pageEndIn({chunk.data(), size});
        end -= static_cast<off_t>(size);
    }
    ::close(fd);
    return found.value_or(true);
}

// A pipe without a reader, or a device in use, may be ready a moment later.
bool mayBecomeReady(int error) {
    return error == ENXIO || error == EBUSY || error == EAGAIN || error == EINTR;
}

// Opened without waiting on a reader, which may never come. A spool that is not there is
// created, but never through a link: a link whose device is gone (a printer unplugged)
// would otherwise take the list into a new plain file without a word.
int openOnce(const std::filesystem::path& target) {
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(target.c_str(), flags);
    if (fd >= 0 || errno != ENOENT) {
        return fd;
    }
    return ::open(target.c_str(), flags | O_CREAT | O_NOFOLLOW, 0644);
}

int openPrinter(const std::filesystem::path& target) {
    const auto deadline = std::chrono::steady_clock::now() + SpoolPrinter::readyWait;
    for (;;) {
        const int fd = openOnce(target);
        if (fd >= 0) {
            // Once open, the printer is written at its own pace.
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
                ::close(fd);
                notReady();
            }
            return fd;
        }
        if (!mayBecomeReady(errno) || std::chrono::steady_clock::now() >= deadline) {
            notReady();
        }
        std::this_thread::sleep_for(retryPause);
    }
}

// While held, a reader that goes away makes the write fail with EPIPE, a printer fault,
// instead of ending the program by a signal with no word said. A signal that the write
// raised is taken back before the mask is restored; one that was pending before is left.
class BrokenPipeHeld {
public:
    BrokenPipeHeld() {
        ::sigemptyset(&pipe_);
        ::sigaddset(&pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
        pendingBefore_ = pending();
    }
    ~BrokenPipeHeld() {
        if (!pendingBefore_ && pending()) {
            const timespec noWait{};
            (void)::sigtimedwait(&pipe_, nullptr, &noWait);
        }
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
    static bool pending() {
        sigset_t now;
        ::sigemptyset(&now);
        ::sigpending(&now);
        return ::sigismember(&now, SIGPIPE) == 1;
    }
    sigset_t pipe_{};
    sigset_t before_{};
    bool pendingBefore_ = false;
};

// Whether a reader holds the pipe; with none, the writing end of a pipe polls as an error.
bool hasReader(int fd) {
    pollfd end{fd, POLLOUT, 0};
    return ::poll(&end, 1, 0) >= 0 && (end.revents & POLLERR) == 0;
}

// A reader that leaves a pipe may hand it on to the next one (a loop of readers, one for
// each list): what it left unread waits in the pipe while it is held open for writing.
void awaitReader(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + SpoolPrinter::readyWait;
    while (!hasReader(fd)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            printerFault();
        }
        std::this_thread::sleep_for(retryPause);
    }
}

int unread(int fd) {
    int left = 0;
    return ::ioctl(fd, FIONREAD, &left) == 0 ? left : 0;
}

// Returns once the reader has taken every byte written, for once the pipe is closed what
// no reader has taken is gone without a word. A reader that takes nothing for `readyWait`
// is a fault, as a device that stops taking paper.
void drain(int fd) {
    auto deadline = std::chrono::steady_clock::now() + SpoolPrinter::readyWait;
    for (int left = unread(fd); left > 0;) {
        awaitReader(fd);
        std::this_thread::sleep_for(drainPause);
        const int now = unread(fd);
        if (now < left) {
            deadline = std::chrono::steady_clock::now() + SpoolPrinter::readyWait;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            printerFault();
        }
        left = now;
    }
}

// False when the printer takes no more. A pipe whose reader left waits for the next one.
bool writeAll(int fd, std::string_view bytes, bool pipe) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno == EPIPE && pipe) {
            awaitReader(fd);
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

const std::filesystem::path& SpoolPrinter::target() {
    if (target_.empty()) {
        target_ = Directory(directory_).pathOf("LPT1");
    }
    return target_;
}

bool endsAtPageEnd(std::string_view printed) {
    return pageEndIn(printed).value_or(true);
}

// A spool that is not there yet is empty.
void SpoolPrinter::beginList() {
    if (lists_++ > 0) {
        return;
    }
    listSent_ = false;
    struct stat seen {};
    if (::stat(target().c_str(), &seen) == 0) {
        listStart_ = spoolLength(seen);
    } else if (errno == ENOENT) {
        listStart_ = 0;
    }
}

void SpoolPrinter::endList() {
    if (--lists_ > 0) {
        return;
    }
    listStart_.reset();
    listSent_ = false;
    release();
}

// What a pipe's reader has taken, or a device has printed, stays printed: closing them has
// nothing left to report.
void SpoolPrinter::release() {
    if (held_ >= 0) {
        (void)::close(held_);
        held_ = -1;
    }
}

// Where a failed write takes the spool back to: the start of the list under way, or of this
// send. A spool emptied or replaced since the list began is never lengthened by it.
std::optional<off_t> SpoolPrinter::takenBackTo(int fd) const {
    const auto length = spoolLength(fd);
    return length && listStart_ ? std::min(*length, *listStart_) : length;
}

// The first send of a list, and each send outside one, begins a list.
bool SpoolPrinter::startsNewSheet() {
    const bool begins = !listSent_;
    listSent_ = lists_ > 0;
    return begins;
}

void SpoolPrinter::send(std::string_view bytes) {
    if (held_ < 0) {
        const int fd = openPrinter(target());
        if (spoolLength(fd)) {
            spool(fd, bytes);
            return;
        }
        held_ = fd;
    }
    print(held_, bytes);
}

void SpoolPrinter::spool(int fd, std::string_view bytes) {
    const std::optional<off_t> start = takenBackTo(fd);
    const auto length = spoolLength(fd);
    const bool formFeed = startsNewSheet() && length && !spoolEndsAtPageEnd(target_, *length);
    if ((formFeed && !writeAll(fd, "\f", false)) || !writeAll(fd, bytes, false)) {
        if (start) {
            (void)::ftruncate(fd, *start);
        }
        ::close(fd);
        printerFault();
    }
    // The last of the output may only fail to arrive when the spool is closed.
    if (::close(fd) != 0) {
        if (start) {
            (void)::truncate(target_.c_str(), *start);
        }
        printerFault();
    }
}

void SpoolPrinter::print(int fd, std::string_view bytes) {
    try {
        const BrokenPipeHeld held;
        const bool pipe = isPipe(fd);
        if (!writeAll(fd, bytes, pipe)) {
            printerFault();
        }
        if (pipe) {
            drain(fd);
        }
    } catch (...) {
        release();
        throw;
    }
    if (lists_ == 0) {
        release();
    }
}

void PaperPrinter::beginList() {
    if (lists_++ == 0) {
        listStart_ = paper_.size();
        listSent_ = false;
    }
}

void PaperPrinter::endList() {
    if (--lists_ == 0) {
        listStart_.reset();
        listSent_ = false;
    }
}

void PaperPrinter::send(std::string_view bytes) {
    if (failures_ > 0) {
        --failures_;
        notReady();
    }
    std::string sending = !listSent_ && !endsAtPageEnd(paper_) ? "\f" : "";
    sending += bytes;
    listSent_ = lists_ > 0;
    if (room_ && sending.size() > *room_) {
        room_.reset();
        paper_.resize(listStart_.value_or(paper_.size()));
        printerFault();
    }
    if (room_) {
        *room_ -= sending.size();
    }
    paper_ += sending;
}

}  // namespace swiss

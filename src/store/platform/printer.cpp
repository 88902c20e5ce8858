#include "store/platform/printer.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <thread>

#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

constexpr auto retryPause = std::chrono::milliseconds(50);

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

}  // namespace

const std::filesystem::path& SpoolPrinter::target() {
    if (target_.empty()) {
        target_ = Directory(directory_).pathOf("LPT1");
    }
    return target_;
}

// A spool that is not there yet is empty.
void SpoolPrinter::beginList() {
    struct stat seen {};
    if (::stat(target().c_str(), &seen) == 0) {
        listStart_ = spoolLength(seen);
    } else if (errno == ENOENT) {
        listStart_ = 0;
    }
}

// Where a failed write takes the spool back to: the start of the list under way, or of this
// send. A spool emptied or replaced since the list began is never lengthened by it.
std::optional<off_t> SpoolPrinter::takenBackTo(int fd) const {
    struct stat seen {};
    const auto length = ::fstat(fd, &seen) == 0 ? spoolLength(seen) : std::nullopt;
    return length && listStart_ ? std::min(*length, *listStart_) : length;
}

void SpoolPrinter::send(std::string_view bytes) {
    const int fd = openPrinter(target());
    const std::optional<off_t> start = takenBackTo(fd);
    const BrokenPipeHeld held;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (start) {
                (void)::ftruncate(fd, *start);
            }
            ::close(fd);
            printerFault();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // The last of the output may only fail to arrive when the spool is closed.
    if (::close(fd) != 0) {
        if (start) {
            (void)::truncate(target_.c_str(), *start);
        }
        printerFault();
    }
}

void PaperPrinter::send(std::string_view bytes) {
    if (failures_ > 0) {
        --failures_;
        notReady();
    }
    if (room_ && bytes.size() > *room_) {
        room_.reset();
        paper_.resize(listStart_.value_or(paper_.size()));
        printerFault();
    }
    if (room_) {
        *room_ -= bytes.size();
    }
    paper_ += bytes;
}

}  // namespace swiss

#include "store/platform/printer.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"

namespace swiss {

void SpoolPrinter::send(std::string_view bytes) {
    if (target_.empty()) {
        target_ = Directory(directory_).pathOf("LPT1");
    }
    const int fd = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw RunTimeError(ErrorCode::PrinterNotReady, "LPT1", "printer not ready");
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::close(fd);
            throw RunTimeError(ErrorCode::PrinterFault, "LPT1", "printer fault");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // The last of the output may only fail to arrive when the spool is closed.
    if (::close(fd) != 0) {
        throw RunTimeError(ErrorCode::PrinterFault, "LPT1", "printer fault");
    }
}

void PaperPrinter::send(std::string_view bytes) {
    if (failures_ > 0) {
        --failures_;
        throw RunTimeError(ErrorCode::PrinterNotReady, "LPT1", "printer not ready");
    }
    paper_ += bytes;
}

}  // namespace swiss

#include "store/platform/launch.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

// The descriptors open on the folder at this moment.
std::vector<int> descriptorsOf(const struct stat& folder) {
    std::vector<int> found;
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (descriptors == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        struct stat seen {};
        if (end != entry->d_name && *end == '\0' && fd != ::dirfd(descriptors) &&
            ::fstat(static_cast<int>(fd), &seen) == 0 && S_ISDIR(seen.st_mode) && seen.st_dev == folder.st_dev &&
            seen.st_ino == folder.st_ino) {
            found.push_back(static_cast<int>(fd));
        }
    }
    ::closedir(descriptors);
    return found;
}

bool lockOn(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

bool holdFolder(const std::filesystem::path& folder, const std::function<void()>& meanwhile) {
    struct stat here {};
    if (::stat(folder.c_str(), &here) != 0) {
        return true;  // what is wrong with the folder, its first reading will say
    }
    // Listed before this program opens its own: only a descriptor it was started with can
    // be its chain's. Its own, looked at after another chain ended, would take the lock and
    // then be closed with it, leaving the folder open to a third program.
    const std::vector<int> inherited = descriptorsOf(here);
    // Without close-on-exec: the descriptor, and with it the lock, passes to the next program.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return true;
    }
    if (lockOn(fd)) {
        return true;  // kept open until the chain ends
    }
    const bool taken = errno == EWOULDBLOCK;
    if (meanwhile) {
        meanwhile();
    }
    ::close(fd);
    return !taken || std::any_of(inherited.begin(), inherited.end(), lockOn);
}

std::filesystem::path programFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

void startProgram(std::string_view name) {
    const std::string program(name);
    const std::string path = (programFolder() / program).string();
    if (::access(path.c_str(), X_OK) == 0) {
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};  // NOLINT: execv's signature
        ::execv(path.c_str(), arguments);
    }
    failOnFile(ErrorCode::FileNotFound, program, "program not found");
}

}  // namespace swiss

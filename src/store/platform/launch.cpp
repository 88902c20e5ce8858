#include "store/platform/launch.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

// Whether one of the descriptors this process was started with is the folder's and holds
// its lock: the program was started by another of the same chain.
bool inheritsLock(const struct stat& folder) {
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (descriptors == nullptr) {
        return false;
    }
    bool held = false;
    while (const dirent* entry = held ? nullptr : ::readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        struct stat seen {};
        held = end != entry->d_name && *end == '\0' && fd != ::dirfd(descriptors) &&
               ::fstat(static_cast<int>(fd), &seen) == 0 && S_ISDIR(seen.st_mode) && seen.st_dev == folder.st_dev &&
               seen.st_ino == folder.st_ino && ::flock(static_cast<int>(fd), LOCK_EX | LOCK_NB) == 0;
    }
    ::closedir(descriptors);
    return held;
}

}  // namespace

bool holdFolder(const std::filesystem::path& folder) {
    // Without close-on-exec: the descriptor, and with it the lock, passes to the next program.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return true;  // what is wrong with the folder, its first reading will say
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;  // kept open until the chain ends
    }
    const bool taken = errno == EWOULDBLOCK;
    struct stat here {};
    const bool ours = taken && ::fstat(fd, &here) == 0 && inheritsLock(here);
    ::close(fd);
    return !taken || ours;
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

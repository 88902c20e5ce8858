// Preloaded into the programs by the crash tests: it counts the operations that change the
// tournament folder and, at the chosen one, kills the process or fails the call as a full or
// failing disk would. The count lives in a file outside the folder, so that it runs on
// through a whole chain of programs that start one another.
//
//   SWISS_FAULT_FOLDER   the tournament folder (absolute); nothing elsewhere is counted
//   SWISS_FAULT_COUNTER  the count file, outside the folder
//   SWISS_FAULT_AT       the operation to stop at (1, 2, ...); 0 or unset: only count
//   SWISS_FAULT_KIND     "kill" (SIGKILL before the operation) or "error" (it fails)
//   SWISS_FAULT_LOG      optional: one line per operation (its number, what it does, the
//                        file, the program), to tell where a fault struck
//   SWISS_FAULT_BEFORE   optional: the program whose start is killed instead, to see the
//                        folder as one program of a chain hands it to the next
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int trackedFds = 4096;

struct State {
    bool active = false;
    char folder[PATH_MAX] = {};
    char counter[PATH_MAX] = {};
    char log[PATH_MAX] = {};
    long faultAt = 0;
    bool kill = false;
    long done = 0;
    char before[64] = {};
    bool inFolder[trackedFds] = {};
    bool writable[trackedFds] = {};
    char names[trackedFds][64] = {};  // what each descriptor in the folder was opened as
};

State state;

long readCount() {
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, state.counter, O_RDONLY | O_CLOEXEC));
    if (fd < 0) {
        return 0;
    }
    char text[32] = {};
    const long got = syscall(SYS_read, fd, text, sizeof text - 1);
    syscall(SYS_close, fd);
    return got > 0 ? std::strtol(text, nullptr, 10) : 0;
}

void writeText(const char* path, const char* text, int flags) {
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (fd >= 0) {
        syscall(SYS_write, fd, text, std::strlen(text));
        syscall(SYS_close, fd);
    }
}

__attribute__((constructor)) void start() {
    const char* folder = std::getenv("SWISS_FAULT_FOLDER");
    const char* counter = std::getenv("SWISS_FAULT_COUNTER");
    if (folder == nullptr || counter == nullptr || realpath(folder, state.folder) == nullptr) {
        return;
    }
    std::snprintf(state.counter, sizeof state.counter, "%s", counter);
    if (const char* log = std::getenv("SWISS_FAULT_LOG")) {
        std::snprintf(state.log, sizeof state.log, "%s", log);
    }
    if (const char* at = std::getenv("SWISS_FAULT_AT")) {
        state.faultAt = std::strtol(at, nullptr, 10);
    }
    if (const char* before = std::getenv("SWISS_FAULT_BEFORE")) {
        std::snprintf(state.before, sizeof state.before, "%s", before);
    }
    const char* kind = std::getenv("SWISS_FAULT_KIND");
    state.kill = kind != nullptr && std::strcmp(kind, "kill") == 0;
    state.done = readCount();
    state.active = true;
}

// Whether the path names the folder itself or an entry right inside it.
bool inFolder(const char* path) {
    if (!state.active || path == nullptr) {
        return false;
    }
    char whole[2 * PATH_MAX + 2];
    if (path[0] == '/') {
        std::snprintf(whole, sizeof whole, "%s", path);
    } else {
        char here[PATH_MAX];
        if (getcwd(here, sizeof here) == nullptr) {
            return false;
        }
        std::snprintf(whole, sizeof whole, "%s/%s", here, path);
    }
    char resolved[PATH_MAX];
    if (realpath(whole, resolved) != nullptr && std::strcmp(resolved, state.folder) == 0) {
        return true;
    }
    char* slash = std::strrchr(whole, '/');
    if (slash == nullptr) {
        return false;
    }
    *slash = '\0';
    return realpath(whole[0] == '\0' ? "/" : whole, resolved) != nullptr && std::strcmp(resolved, state.folder) == 0;
}

bool tracked(int fd) {
    return state.active && fd >= 0 && fd < trackedFds && state.inFolder[fd];
}

void track(int fd, bool in, const char* path = nullptr) {
    if (fd >= 0 && fd < trackedFds) {
        state.inFolder[fd] = in;
        const char* slash = path == nullptr ? nullptr : std::strrchr(path, '/');
        std::snprintf(state.names[fd], sizeof state.names[fd], "%s",
                      path == nullptr ? "" : (slash == nullptr ? path : slash + 1));
    }
}

// Counts one operation; true when this one is to fail. A kill never returns.
bool strikes(const char* what, const char* name) {
    ++state.done;
    char text[32];
    std::snprintf(text, sizeof text, "%ld\n", state.done);
    writeText(state.counter, text, O_TRUNC);
    if (state.log[0] != '\0') {
        char line[PATH_MAX + 64];
        std::snprintf(line, sizeof line, "%ld %s %s %s\n", state.done, what, name == nullptr ? "" : name,
                      program_invocation_short_name);
        writeText(state.log, line, O_APPEND);
    }
    if (state.faultAt == 0 || state.done != state.faultAt) {
        return false;
    }
    if (state.kill) {
        syscall(SYS_kill, getpid(), SIGKILL);
    }
    return true;
}

int fail(int error) {
    errno = error;
    return -1;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool changes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

int opened(int fd, const char* path, int flags) {
    track(fd, inFolder(path), path);
    if (fd >= 0 && fd < trackedFds) {
        state.writable[fd] = changes(flags);
    }
    return fd;
}

const char* fdName(int fd) {
    return fd >= 0 && fd < trackedFds ? state.names[fd] : "";
}

using Open = int (*)(const char*, int, ...);
using FileOpen = FILE* (*)(const char*, const char*);

bool takesMode(int flags) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0;
}

int openCounted(Open real, const char* path, int flags, mode_t mode) {
    if (changes(flags) && inFolder(path) && strikes("open", path)) {
        return fail(ENOSPC);
    }
    return opened(real(path, flags, mode), path, flags);
}

// Only the opening of a stream is seen: its writes go to the C library's inner calls.
FILE* fileOpenCounted(FileOpen real, const char* path, const char* mode) {
    if (std::strpbrk(mode, "wa+") != nullptr && inFolder(path) && strikes("fopen", path)) {
        errno = ENOSPC;
        return nullptr;
    }
    return real(path, mode);
}

}  // namespace

// The interposed functions keep the C library's signatures, under names of their own.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = takesMode(flags) ? static_cast<mode_t>(va_arg(rest, int)) : 0;  // NOLINT: started above
    va_end(rest);
    static const auto real = next<Open>("open");
    return openCounted(real, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = takesMode(flags) ? static_cast<mode_t>(va_arg(rest, int)) : 0;  // NOLINT: started above
    va_end(rest);
    static const auto real = next<Open>("open64");
    return openCounted(real, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = next<FileOpen>("fopen");
    return fileOpenCounted(real, path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = next<FileOpen>("fopen64");
    return fileOpenCounted(real, path, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (tracked(fd) && strikes("write", fdName(fd))) {
        return fail(ENOSPC);
    }
    return real(fd, data, size);
}

int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    if (tracked(fd) && strikes("fsync", fdName(fd))) {
        return fail(EIO);
    }
    return real(fd);
}

int fdatasync(int fd) {
    static auto real = next<int (*)(int)>("fdatasync");
    if (tracked(fd) && strikes("fdatasync", fdName(fd))) {
        return fail(EIO);
    }
    return real(fd);
}

int ftruncate(int fd, off_t length) {
    static auto real = next<int (*)(int, off_t)>("ftruncate");
    if (tracked(fd) && strikes("ftruncate", fdName(fd))) {
        return fail(EIO);
    }
    return real(fd, length);
}

int close(int fd) {
    static auto real = next<int (*)(int)>("close");
    // Closing what was only read loses nothing; closing what was written may report the
    // write that failed.
    const bool counted = tracked(fd) && state.writable[fd];
    char name[64];
    std::snprintf(name, sizeof name, "%s", fdName(fd));
    track(fd, false);
    const int closed = real(fd);
    if (counted && strikes("close", name)) {
        return fail(EIO);
    }
    return closed;
}

int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    if ((inFolder(from) || inFolder(to)) && strikes("rename", to)) {
        return fail(ENOSPC);
    }
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD && (inFolder(from) || inFolder(to)) && strikes("rename", to)) {
        return fail(ENOSPC);
    }
    return real(fromDir, from, toDir, to);
}

int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    if (inFolder(path) && strikes("unlink", path)) {
        return fail(EIO);
    }
    return real(path);
}

int unlinkat(int dir, const char* path, int flags) {
    static auto real = next<int (*)(int, const char*, int)>("unlinkat");
    if (dir == AT_FDCWD && inFolder(path) && strikes("unlink", path)) {
        return fail(EIO);
    }
    return real(dir, path, flags);
}

int remove(const char* path) {
    static auto real = next<int (*)(const char*)>("remove");
    if (inFolder(path) && strikes("remove", path)) {
        return fail(EIO);
    }
    return real(path);
}

int execv(const char* path, char* const arguments[]) {
    static auto real = next<int (*)(const char*, char* const[])>("execv");
    const char* slash = std::strrchr(path, '/');
    if (state.active && state.before[0] != '\0' &&
        std::strcmp(slash == nullptr ? path : slash + 1, state.before) == 0) {
        syscall(SYS_kill, getpid(), SIGKILL);
    }
    return real(path, arguments);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

// Starts one chain of the suite's programs as a process of its own and reports what the
// chain used. A process forked from a large one inherits the parent's resident size as its
// first peak; this small program forks the chain from itself, so the peak the kernel
// reports is the programs' own.
//   fresh_start PROGRAM REPORT   writes "status peak-KiB processor-microseconds" to REPORT
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        return 127;
    }
    // An alarm is not handed on to a forked child: take it over, so it still bounds the chain.
    const unsigned secondsLeft = ::alarm(0);
    const pid_t child = ::fork();
    if (child < 0) {
        return 127;
    }
    if (child == 0) {
        ::alarm(secondsLeft);
        const char* name = std::strrchr(argv[1], '/');
        char* const arguments[] = {const_cast<char*>(name == nullptr ? argv[1] : name + 1), nullptr};  // NOLINT
        ::execv(argv[1], arguments);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long micros =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::FILE* report = std::fopen(argv[2], "w");  // NOLINT: a plain C file keeps this program small
    if (report == nullptr) {
        return 127;
    }
    std::fprintf(report, "%d %ld %ld\n", exitStatus, usage.ru_maxrss, micros);  // NOLINT
    std::fclose(report);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

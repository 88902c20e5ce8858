#include "engines/trial/suite_run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace swiss::engines::trial {
namespace {

// The keyboard is a file, not a pipe: the programs read it byte by byte as they need it, and
// a long script must not block on a full pipe while the programs write their screens.
std::filesystem::path writeTyped(const std::filesystem::path& folder, std::string_view typed) {
    std::filesystem::path input = folder / ".typed";
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(typed.data(), static_cast<std::streamsize>(typed.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + input.string());
    }
    return input;
}

// The report file of the launcher, beside the keyboard file.
std::filesystem::path reportOf(const std::filesystem::path& folder) {
    return folder / ".usage";
}

[[noreturn]] void startChild(const std::filesystem::path& program, const std::filesystem::path& folder,
                             const std::filesystem::path& input, int output, unsigned secondsAllowed,
                             const std::filesystem::path& launcher) {
    const int keyboard = ::open(input.c_str(), O_RDONLY);
    if (keyboard < 0 || ::chdir(folder.c_str()) != 0) {
        ::_exit(127);
    }
    ::dup2(keyboard, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::close(keyboard);
    ::close(output);
    const std::string name = program.filename().string();
    // The alarm outlives the programs' starts of one another, so it bounds the whole chain.
    ::alarm(secondsAllowed);
    if (!launcher.empty()) {
        const std::string report = reportOf(folder).string();
        char* const through[] = {const_cast<char*>("fresh_start"), const_cast<char*>(program.c_str()),  // NOLINT
                                 const_cast<char*>(report.c_str()), nullptr};                           // NOLINT
        ::execv(launcher.c_str(), through);
        ::_exit(127);
    }
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};  // NOLINT: execv's signature
    ::execv(program.c_str(), arguments);
    ::_exit(127);
}

// What the launcher saw of the chain in place of what the kernel says of the launcher.
void takeReport(SuiteRun& run, const std::filesystem::path& report) {
    std::ifstream in(report);
    int status = -1;
    long peak = 0;
    long micros = 0;
    if (in >> status >> peak >> micros) {
        run.status = status;
        run.peakKiB = peak;
        run.cpuMilliseconds = static_cast<double>(micros) / 1e3;
    } else {
        run.status = -1;  // the launcher itself was ended
    }
    in.close();
    std::filesystem::remove(report);
}

}  // namespace

SuiteRun runSuite(const std::filesystem::path& programs, const std::filesystem::path& folder, std::string_view program,
                  std::string_view typed, unsigned secondsAllowed, const std::filesystem::path& launcher) {
    const std::filesystem::path input = writeTyped(folder, typed);
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("no pipe");
    }
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        ::close(pipe[0]);
        startChild(programs / std::string(program), folder, input, pipe[1], secondsAllowed, launcher);
    }
    ::close(pipe[1]);
    SuiteRun run;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(pipe[0], buffer.data(), buffer.size());
        if (got > 0) {
            run.screen.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    if (!launcher.empty()) {
        takeReport(run, reportOf(folder));
    }
    std::filesystem::remove(input);
    return run;
}

}  // namespace swiss::engines::trial

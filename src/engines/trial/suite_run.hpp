#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace swiss::engines::trial {

// What a run of the real programs left: the exit status of the last program of the chain
// (-1 when a signal ended it), everything it wrote to the screen, how long the chain took
// from the first start to the last exit, the processor time its programs used (which a
// loaded machine changes far less), and the largest resident size any program of the chain
// reached (the kernel keeps the peak across the programs' starts of one another).
struct SuiteRun {
    int status = -1;
    std::string screen;
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    long peakKiB = 0;
};

// Starts `program` from `programs` in `folder` with `typed` as the keyboard, and waits for
// the chain of programs to end; the chain ends when the typed lines run out. With a limit,
// a chain still running after that many seconds is ended by a signal. With the small
// launcher `fresh_start`, the peak and the processor time are the programs' alone; without
// it the peak is at least the caller's own resident size, which a fork hands on.
SuiteRun runSuite(const std::filesystem::path& programs, const std::filesystem::path& folder, std::string_view program,
                  std::string_view typed, unsigned secondsAllowed = 0, const std::filesystem::path& launcher = {});

}  // namespace swiss::engines::trial

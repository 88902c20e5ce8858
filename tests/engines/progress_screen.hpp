#pragma once

#include <chrono>
#include <string>

#include "engines/frame/progress.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::testing {

// A clock that never moves: the rate limit then draws only a search's first pair test, so
// any later figure on the screen was drawn because it had to be.
inline engines::ProgressClock frozenClock() {
    return [] { return std::chrono::steady_clock::time_point{}; };
}

// Whether a row of the screen begins with the count as the progress prints it, in column 5.
inline bool countShown(const ScreenConsole& console, double count) {
    const std::string start = std::string(4, ' ') + numberString(count);
    for (int row = 1; row <= ScreenConsole::rows; ++row) {
        const std::string line = console.row(row);
        if (line.rfind(start, 0) == 0 && (line.size() == start.size() || line[start.size()] == ' ')) {
            return true;
        }
    }
    return false;
}

}  // namespace swiss::testing

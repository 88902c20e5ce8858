#pragma once

#include <string>
#include <vector>

#include "store/records/player_files.hpp"

namespace swiss {

class Slot;

// The names of VEREIN (`clubNamesFile`): club c in record c, for c = 1 to the club count of
// the control record.
class ClubNames {
public:
    // Records 1..clubCount; error 53 naming the file when it is missing, 62 when it holds
    // fewer (with no clubs a missing file reads as empty).
    static ClubNames read(const Slot& slot, int clubCount);

    // A player's club code names a club only from 1 to the club count; 0 (no club), a
    // negative code and one above the count give nullptr.
    [[nodiscard]] const std::string* find(long code) const;

private:
    std::vector<std::string> names_;
};

}  // namespace swiss

#pragma once

#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::prepare {

// What the starting list is made from, per player 1..N (index 0 for player 1).
struct Entrants {
    std::vector<long> ratings;
    std::vector<int> titleCodes;
    std::vector<std::string> names;
    std::vector<long> status;  // 0 takes part
};

// Who becomes player i of the starting list (his old number, from 1): the players who take
// part, by rating with the title bonus, equal ones by name.
std::vector<int> startingOrder(const Entrants& entrants);

// Before round 1: renumbers every per-player file into the starting list, drops the players
// who do not take part, zeroes the derived columns and gives everyone an empty game
// history. A discarded pairing of round 1 and the results typed for it follow their
// players. Everything is read first, and all of it, the control record included, lands as
// one commit; a missing or short column is a run-time error before anything is written.
void buildStartingList(Slot& slot, ControlRecord& control);

}  // namespace swiss::prepare

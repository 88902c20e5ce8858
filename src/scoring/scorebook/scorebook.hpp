#pragma once

#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::scoring {

// How far the tournament reaches, as the scoring programs rely on it: every player number
// fits its three characters and every posted round has its place in a game history.
struct TournamentSize {
    int players = 0;  // N
    int rounds = 0;   // R, the rounds posted
};

// Error 13 naming the control record when N is outside 0..999 or R outside 0..17.
TournamentSize checkedSize(const ControlRecord& control, const Slot& slot);

}  // namespace swiss::scoring

#pragma once

#include "store/records/control_record.hpp"

namespace swiss::scoring {

// How far the tournament reaches, as the scoring programs rely on it: every player number
// fits its three characters and every posted round has its place in a game history.
struct TournamentSize {
    int players = 0;  // N
    int rounds = 0;   // R, the rounds posted
};

// The control record's reader has refused N outside 0..999 and R outside 0..17.
TournamentSize sizeOf(const ControlRecord& control);

}  // namespace swiss::scoring

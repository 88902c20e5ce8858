#pragma once

#include <vector>

#include "standings/tiebreaks/games.hpp"
#include "store/dialogue/programs.hpp"
#include "store/records/control_record.hpp"
#include "store/records/standings_file.hpp"

namespace swiss::standings {

// What the standings are computed from, by player number (element 0 the missing opponent).
struct StandingsSources {
    int rounds = 0;  // R, the posted rounds
    PlayerTable decided;
    PlayerTable adjusted;
    // The rest only where the order needs it.
    std::vector<GameHistory> histories;
    PlayerTable wins;
    PlayerTable fideRatings;
    PlayerTable nationalRatings;
};

// Which of the further sources an order needs; before round 2 none.
struct Needs {
    bool histories = false;
    bool wins = false;
    bool fideRatings = false;
    bool nationalRatings = false;
};
Needs needsOf(const TieBreakOrder& order, int rounds);

// The standings from rank 1 down, for an order as the standings compute it
// (`TieBreakOrder::asComputed`).
std::vector<StandingsRecord> computeStandings(const TieBreakOrder& order, const StandingsSources& sources);

// The output that follows by the hand-over code: the standings list for anything not named.
Program successorOf(HandOver selector);

}  // namespace swiss::standings

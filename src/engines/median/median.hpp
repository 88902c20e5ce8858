#pragma once

#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/frame/progress.hpp"

namespace swiss::engines::median {

// A way to reach the same boards sooner: after a try has taken its first pair back, a
// branch whose free players cannot all be paired, where no club refusal can happen, and
// whose pairings would all have too few pairs to be rated better, is skipped. The boards
// are those of the plain search.
struct Shortcuts {
    bool matchingBound = true;
    // The bound counts only the pairs the branch can still make: a position that the search
    // passed over is taken, if at all, by a later one, never by another passed over. So the
    // bound holds early too, and every branch is worth looking at, however many are free.
    bool passedOverBound = true;

    static Shortcuts none() { return {false, false}; }
};

struct MedianInputs {
    Field field;
    OpponentHistory history;
    std::vector<int> pairingOrder;  // every player of the tournament, best placed first
    int activePlayers = 0;          // as the control record counts them
    int clubRuleBoard = 256;
    int relaxationSwitch = 0;
};

// What a search did, for tests and benchmarks.
struct SearchCounts {
    long pairTests = 0;
    long branchesSkipped = 0;
};

struct MedianRun {
    Shortcuts shortcuts;
    PairingProgress* progress = nullptr;  // none: nothing is shown
    SearchCounts* counts = nullptr;       // none: nothing is counted
};

// Pairs round R+1 (R = the history's rounds): the bye first, the score groups above the
// median from the top, those below it from the bottom, then the median group with every
// floater left. The boards in the order they are written: the top part's, the median
// group's, then the bottom part's from the last committed back to the bye. A round that
// cannot be completed gives the boards that could be made.
std::vector<Board> pairMedianRound(const MedianInputs& inputs, const MedianRun& run);

}  // namespace swiss::engines::median

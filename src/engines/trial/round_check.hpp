#pragma once

#include <string>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::engines::trial {

// What must hold of every round whatever the system decides: nobody seated twice, no
// inactive player paired, no second meeting, one bye at most and on the last board.
struct RoundCheck {
    std::vector<std::string> faults;
    bool complete = true;  // every active player has a board
};

RoundCheck checkRound(const TrialTournament& tournament, const std::vector<Board>& boards);

}  // namespace swiss::engines::trial

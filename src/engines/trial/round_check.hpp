#pragma once

#include <string>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines::trial {

// What must hold of every round whatever the system decides: nobody seated twice, no
// inactive player paired, no second meeting, one bye at most and on the last board.
struct RoundCheck {
    std::vector<std::string> faults;
    bool complete = true;  // every active player has a board
};

// Every round of a tournament played out by an engine, and what the checks found in them.
struct PlayedOut {
    std::vector<std::vector<Board>> rounds;
    int incompleteRounds = 0;  // rounds that left an active player without a board
    std::vector<std::string> faults;

    // Checks the tournament's next round on these boards and keeps them; returns them for
    // the round to be played.
    const std::vector<Board>& check(const TrialTournament& tournament, std::vector<Board> boards);
};

// Round `round` on these boards, after the rounds that `history` holds.
RoundCheck checkRound(const Field& field, const OpponentHistory& history, int round, const std::vector<Board>& boards);
RoundCheck checkRound(const TrialTournament& tournament, const std::vector<Board>& boards);
// The pairing of the next round as a slot holds it in PAIRS, judged by its own files.
RoundCheck checkPairedRound(const Slot& slot);

}  // namespace swiss::engines::trial

/*
 * Judges a round's boards against the players' statuses and their earlier games, and collects the
 * breaches as text instead of stopping at the first. One check does the work; the other two forms
 * fetch its data from a trial tournament or from a slot's files, and both take the round after the
 * posted ones. PlayedOut applies it round after round and adds up what it finds.
 */
#include "engines/trial/round_check.hpp"

#include <array>
#include <set>

#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"

namespace swiss::engines::trial {

RoundCheck checkRound(const Field& field, const OpponentHistory& history, int round, const std::vector<Board>& boards) {
    const std::string prefix = "round " + std::to_string(round) + ": ";
    RoundCheck check;
    std::set<int> seated;
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const Board& board = boards[k];
        for (const int player : {board.white, board.black}) {
            if (player == 0) {
                continue;
            }
            // An unknown number must not reach the field lookup below, and it does not count as
            // seated.
            if (!field.holds(player)) {
                check.faults.push_back(prefix + "no player " + std::to_string(player));
                continue;
            }
            // The set holds a player once, so a double seating does not raise the count compared
            // at the end.
            if (!seated.insert(player).second) {
                check.faults.push_back(prefix + "player " + std::to_string(player) + " seated twice");
            }
            if (field[player].status != 0) {
                check.faults.push_back(prefix + "inactive player " + std::to_string(player) + " paired");
            }
        }
        // Allowing a bye only at the last index also limits the round to one: of 5 boards, only k
        // = 4 may have it.
        if (board.black == 0 && k + 1 != boards.size()) {
            check.faults.push_back(prefix + "a bye before the last board");
        }
        // The history is asked from both sides, so a game it holds for only one of the two players
        // is found as well.
        if (board.black != 0 && field.holds(board.white) && field.holds(board.black) &&
            (history.met(board.white, board.black) || history.met(board.black, board.white))) {
            check.faults.push_back(prefix + "rematch of " + std::to_string(board.white) + " and " +
                                   std::to_string(board.black));
        }
    }
    int active = 0;
    for (int player = 1; player <= field.playerCount(); ++player) {
        active += field[player].status == 0 ? 1 : 0;
    }
    check.complete = static_cast<int>(seated.size()) == active;
    return check;
}

RoundCheck checkRound(const TrialTournament& tournament, const std::vector<Board>& boards) {
    return checkRound(tournament.field(), tournament.history(), tournament.postedRounds() + 1, boards);
}

RoundCheck checkPairedRound(const Slot& slot) {
    const ControlRecord control = readControlRecord(slot);
    const int round = control.postedRounds + 1;
    // The check looks at no other player value, so no other column is read.
    constexpr std::array<Column, 1> status = {Column::Status};
    const Field field = readField(slot, control.playerCount, status);
    std::vector<Board> boards;
    for (const BoardRecord& board : readBoards(slot, pairsFile, control, round)) {
        boards.push_back({board.white, board.black});
    }
    return checkRound(field, OpponentHistory::read(slot, control.playerCount, control.postedRounds), round, boards);
}

const std::vector<Board>& PlayedOut::check(const TrialTournament& tournament, std::vector<Board> boards) {
    RoundCheck found = checkRound(tournament, boards);
    faults.insert(faults.end(), found.faults.begin(), found.faults.end());
    incompleteRounds += found.complete ? 0 : 1;
    rounds.push_back(std::move(boards));
    // The reference points into rounds, so the next call may invalidate it when the vector grows.
    return rounds.back();
}

}  // namespace swiss::engines::trial

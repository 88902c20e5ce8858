#include "engines/trial/round_check.hpp"

#include <set>

namespace swiss::engines::trial {

RoundCheck checkRound(const TrialTournament& tournament, const std::vector<Board>& boards) {
    const Field& field = tournament.field();
    const OpponentHistory history = tournament.history();
    const std::string round = "round " + std::to_string(tournament.postedRounds() + 1) + ": ";
    RoundCheck check;
    std::set<int> seated;
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const Board& board = boards[k];
        for (const int player : {board.white, board.black}) {
            if (player == 0) {
                continue;
            }
            if (!seated.insert(player).second) {
                check.faults.push_back(round + "player " + std::to_string(player) + " seated twice");
            }
            if (field[player].status != 0) {
                check.faults.push_back(round + "inactive player " + std::to_string(player) + " paired");
            }
        }
        if (board.black == 0 && k + 1 != boards.size()) {
            check.faults.push_back(round + "a bye before the last board");
        }
        if (board.black != 0 && (history.met(board.white, board.black) || history.met(board.black, board.white))) {
            check.faults.push_back(round + "rematch of " + std::to_string(board.white) + " and " +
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

}  // namespace swiss::engines::trial

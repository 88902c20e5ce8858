#include "seeded_play.hpp"

#include <set>

#include "prepare/lineup/order_lists.hpp"

namespace swiss::engines::median::testing {
namespace {

std::vector<int> pairingOrderOf(const Field& field) {
    prepare::PairingOrderInputs order;
    for (int p = 1; p <= field.playerCount(); ++p) {
        order.scores.push_back(field[p].pairingScore);
        order.ratings.push_back(field[p].rating);
        order.titleCodes.push_back(0);
        order.names.emplace_back("Player " + std::to_string(1000 + p));
    }
    return prepare::pairingOrder(order);
}

int activeCount(const Field& field) {
    int active = 0;
    for (int p = 1; p <= field.playerCount(); ++p) {
        active += field[p].status == 0 ? 1 : 0;
    }
    return active;
}

void checkRound(const trial::TrialTournament& t, const std::vector<Board>& boards, PlayedOut& out) {
    const Field& field = t.field();
    const OpponentHistory history = t.history();
    const std::string round = "round " + std::to_string(t.postedRounds() + 1) + ": ";
    std::set<int> seated;
    int byes = 0;
    for (const Board& board : boards) {
        byes += board.black == 0 ? 1 : 0;
        for (const int player : {board.white, board.black}) {
            if (player == 0) {
                continue;
            }
            if (!seated.insert(player).second) {
                out.faults.push_back(round + "player " + std::to_string(player) + " seated twice");
            }
            if (field[player].status != 0) {
                out.faults.push_back(round + "inactive player " + std::to_string(player) + " paired");
            }
        }
        if (board.black != 0 && history.met(board.white, board.black)) {
            out.faults.push_back(round + "rematch of " + std::to_string(board.white) + " and " +
                                 std::to_string(board.black));
        }
    }
    if (byes > 1 || (byes == 1 && boards.back().black != 0)) {
        out.faults.push_back(round + "the bye is not the one last board");
    }
    if (static_cast<int>(seated.size()) != activeCount(field)) {
        ++out.incompleteRounds;
    }
}

}  // namespace

MedianInputs inputsOf(const trial::TrialTournament& t, const Setting& setting) {
    return {t.field(),         t.history(), pairingOrderOf(t.field()), activeCount(t.field()), setting.clubRuleBoard,
            setting.relaxation};
}

PlayedOut playOut(const Setting& setting, const Shortcuts& shortcuts, SearchCounts* counts) {
    trial::TrialTournament t(setting.plan);
    PlayedOut out;
    for (int r = 0; r < setting.rounds; ++r) {
        const MedianInputs inputs = inputsOf(t, setting);
        std::vector<Board> boards = pairMedianRound(inputs, {shortcuts, nullptr, counts});
        checkRound(t, boards, out);
        t.play(boards);
        out.rounds.push_back(std::move(boards));
    }
    return out;
}

}  // namespace swiss::engines::median::testing

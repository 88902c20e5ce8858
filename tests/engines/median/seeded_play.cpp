#include "seeded_play.hpp"
#include "engines/trial/round_check.hpp"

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

// Collects the faults of a round and counts it when it leaves an active player out.
void checkRound(const trial::TrialTournament& t, const std::vector<Board>& boards, PlayedOut& out) {
    trial::RoundCheck check = trial::checkRound(t, boards);
    out.faults.insert(out.faults.end(), check.faults.begin(), check.faults.end());
    out.incompleteRounds += check.complete ? 0 : 1;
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

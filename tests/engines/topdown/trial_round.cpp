#include "trial_round.hpp"

#include "prepare/lineup/order_lists.hpp"

namespace swiss::engines::topdown::testing {

TopDownInputs nextRound(const trial::TrialTournament& t, const Setting& s) {
    const Field& field = t.field();
    prepare::PairingOrderInputs order;
    int active = 0;
    for (int p = 1; p <= field.playerCount(); ++p) {
        order.scores.push_back(field[p].pairingScore);
        order.ratings.push_back(field[p].rating);
        order.titleCodes.push_back(0);
        order.names.push_back("Player " + std::to_string(1000 + p));
        active += field[p].status == 0 ? 1 : 0;
    }
    std::vector<int> toPair;
    for (const int player : prepare::pairingOrder(order)) {
        if (field[player].status == 0) {
            toPair.push_back(player);
        }
    }
    return {field, t.history(), ColourTable::standard(), toPair, active, s.clubRuleBoard, s.relaxation, s.budget};
}

void Signature::add(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
        hash_ ^= (value >> (8 * byte)) & 0xFFU;
        hash_ *= 0x100000001B3ULL;
    }
}

}  // namespace swiss::engines::topdown::testing

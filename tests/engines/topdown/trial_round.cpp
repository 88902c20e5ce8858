/*
 * Turns a trial tournament's current state and a setting into the engine's inputs, and folds
 * values into a running hash for the behaviour signature.
 */
#include "trial_round.hpp"

namespace swiss::engines::topdown::testing {

TopDownInputs nextRound(const trial::TrialTournament& t, const Setting& s) {
    return {t.field(),    t.history(), ColourTable::standard(), t.playersToPair(), t.activeCount(), s.clubRuleBoard,
            s.relaxation, s.budget};
}

void Signature::add(std::uint64_t value) {
    // Bytes are taken by shifting, lowest first, so the hash does not depend on the machine's byte
    // order.
    for (int byte = 0; byte < 8; ++byte) {
        hash_ ^= (value >> (8 * byte)) & 0xFFU;
        hash_ *= 0x100000001B3ULL;
    }
}

}  // namespace swiss::engines::topdown::testing

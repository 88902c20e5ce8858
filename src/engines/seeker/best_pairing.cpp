/*
 * Puts a best pairing into its starting state, for a group's searches to improve on.
 */
#include "engines/seeker/best_pairing.hpp"

namespace swiss::engines::seeker {

void BestPairing::reset(const ScoreGroup& group) {
    constexpr float unbeatenCost = 1000000;
    constexpr int unbeatenSquares = 32000;
    pairs.clear();
    // A copy: a player erased from the group afterwards stays listed here.
    unpaired = group.players();
    cost = unbeatenCost;
    squareSum = unbeatenSquares;
}

}  // namespace swiss::engines::seeker

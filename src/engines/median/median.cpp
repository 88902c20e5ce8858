/*
 * Pairs the round with a temporary MedianRound, which lives for this one call.
 */
#include "engines/median/median.hpp"

#include "engines/median/median_round.hpp"

namespace swiss::engines::median {

std::vector<Board> pairMedianRound(const MedianInputs& inputs, const MedianRun& run) {
    return MedianRound(inputs, run).pair();
}

}  // namespace swiss::engines::median

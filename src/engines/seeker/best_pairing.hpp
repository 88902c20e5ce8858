#pragma once

#include <array>
#include <vector>

#include "engines/seeker/score_group.hpp"

namespace swiss::engines::seeker {

// One pair of a search path, by group position, with the position that made it.
struct SearchPair {
    int white = 0;
    int black = 0;
    bool makerIsWhite = false;

    [[nodiscard]] int maker() const { return makerIsWhite ? white : black; }
};

// What leaving a position unpaired costs, fixed for one search.
struct LeftoverCost {
    bool incomingFloater = false;
    bool partnerBelow = false;  // someone of the next score level may meet him
    int squareWeight = 0;       // (F - position)^2 for a floater position, else 0
};

// The weight of the k-th unpaired player (k = 1..16): 100 / (9 + k), rounded.
inline constexpr std::array<int, 16> leftoverWeights = {10, 9, 8, 8, 7, 7, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4};
// A pairing that leaves this many unpaired survives only when the last of them stands at
// the group's last position; one that leaves more never does.
inline constexpr int mostUnpaired = 16;

// What the k-th unpaired player adds to a pairing's cost.
inline int leftoverTerm(const LeftoverCost& cost, int k) {
    const int w = leftoverWeights[static_cast<std::size_t>(k) - 1];
    if (cost.incomingFloater) {
        return cost.partnerBelow ? 1000 + 10 * w : 1000000 + 10000 * w;
    }
    return cost.partnerBelow ? 0 : 1;
}

// The best pairing found for a group over all its search passes.
struct BestPairing {
    std::vector<SearchPair> pairs;
    std::vector<int> unpaired;  // players, in position order
    float cost = 0;
    int squareSum = 0;

    // No pairs, every member unpaired, and a cost any real pairing beats.
    void reset(const ScoreGroup& group);
    [[nodiscard]] int pairCount() const { return static_cast<int>(pairs.size()); }
};

}  // namespace swiss::engines::seeker

#pragma once

#include <vector>

#include "engines/median/score_group.hpp"

namespace swiss::engines::median {

// A pair of group positions; the maker is the one who looked for the partner.
struct PositionPair {
    int white = 0;
    int black = 0;
    int maker = 0;
};

// A position's partner in a pairing being built or kept.
namespace partner {
inline constexpr int free = -1;
inline constexpr int declaredUnpaired = 999;
}  // namespace partner

// The pairing of the group the rating liked best so far; it survives the passes, the
// float candidates and the relaxed restart.
struct BestPairing {
    static constexpr float unrated = 10000000.0F;
    static constexpr int unratedFloaterSum = 32000;

    std::vector<PositionPair> pairs;
    std::vector<int> partners;  // by position 1..n (element 0 unused)
    float cost = unrated;
    int floaterSquares = unratedFloaterSum;  // X1
    int floaterDepths = unratedFloaterSum;   // X2

    void reset();
    [[nodiscard]] int pairCount() const { return static_cast<int>(pairs.size()); }
    // Good enough to end the group's search.
    [[nodiscard]] bool goodEnough() const;
    // Another pass is due: more than one player unpaired, or too dear.
    [[nodiscard]] bool wantsAnotherPass(int groupSize) const;
};

// The pair counts of the pairings a branch of the search can reach, and how many pairs at
// most those that leave the last position over have (-1 when none can).
struct BranchReach {
    int fewestPairs = 0;
    int mostPairs = 0;
    int mostLeavingLast = -1;
};

// Rates the pairings the search reaches and keeps the best of the group: more pairs first,
// then the cheaper leftover, then the incoming floaters paired higher up.
class Rating {
public:
    Rating(const ScoreGroup& group, const GroupSetting& setting, const MeetingRule& rule, BestPairing& best)
        : group_(group), setting_(setting), rule_(rule), best_(best) {}

    // `partners` by position: free, declared unpaired or the partner position.
    void rate(const std::vector<PositionPair>& pairs, const std::vector<int>& partners, bool relaxed);

    // Whether every pairing that a branch reaches from `partners` (free, declared unpaired
    // or paired, the float candidate left out) would be turned away and leave nothing of
    // itself: on its pairs, as leaving too many over, or, with as many pairs as the best, on
    // the leftover it cannot make cheaper and the floaters it cannot place better.
    [[nodiscard]] bool wouldTakeNothing(const BranchReach& reach, const std::vector<int>& partners, int candidate,
                                        bool relaxed) const;
    // With this many pairs a pairing leaves a full list over, which is rated only when it
    // reaches the last position; -1 when no pair count does or nothing is listed.
    [[nodiscard]] int pairsLeavingFullList() const;
    // How many players the last rating that got that far listed unpaired.
    [[nodiscard]] int listedUnpaired() const { return static_cast<int>(unpaired_.size()); }
    [[nodiscard]] const BestPairing& best() const { return best_; }

    // The most players a pairing may leave unpaired; one more and it is not rated at all.
    static constexpr int unpairedCapacity = 16;

private:
    // Lists the positions left unpaired; false when there are too many.
    bool listUnpaired(const std::vector<int>& partners);
    [[nodiscard]] bool leavesNoMark(int fewestPairs, int mostPairs) const;
    [[nodiscard]] bool alwaysOverfull(const BranchReach& reach, int fewestPairs) const;
    [[nodiscard]] float leftoverCost(bool relaxed) const;
    [[nodiscard]] float leftoverCostAtLeast(const std::vector<int>& partners, int candidate, bool relaxed) const;
    [[nodiscard]] bool floatersPlacedNoBetter(const std::vector<int>& partners, int candidate) const;
    [[nodiscard]] bool isIncoming(int player) const;
    [[nodiscard]] bool hasPoolPartner(int player, bool relaxed) const;
    void weighFloaters(const std::vector<int>& partners, int& squares, int& depths) const;
    void take(const std::vector<PositionPair>& pairs, const std::vector<int>& partners, float cost, int squares,
              int depths);

    const ScoreGroup& group_;
    const GroupSetting& setting_;
    const MeetingRule& rule_;
    BestPairing& best_;
    std::vector<int> unpaired_;  // positions
};

}  // namespace swiss::engines::median

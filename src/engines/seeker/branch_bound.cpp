#include "engines/seeker/branch_bound.hpp"

#include <optional>
#include <unordered_set>

#include "engines/frame/maximum_matching.hpp"
#include "engines/seeker/group_search.hpp"

namespace swiss::engines::seeker {
namespace {

// Sums of whole costs below this are exact in single precision, so the leftover bound can
// compare them with the best's.
constexpr double exactCosts = 16777216.0;

bool lower(double cost, long squares, double bestCost, long bestSquares) {
    return cost < bestCost || (cost == bestCost && squares < bestSquares);
}

}  // namespace

bool BranchBound::mayImprove(int makersFrom) {
    const Shortcuts& shortcuts = search_.setting().shortcuts;
    if (clubRefusalPossible(makersFrom)) {
        return true;
    }
    std::vector<int> freePositions;
    int givenUp = 0;
    for (int i = 1; i <= search_.size(); ++i) {
        if (search_.isFree(i)) {
            freePositions.push_back(i);
        } else if (search_.isGivenUp(i)) {
            ++givenUp;
        }
    }
    MaximumMatching matching(static_cast<int>(freePositions.size()));
    for (std::size_t a = 0; a < freePositions.size(); ++a) {
        for (std::size_t b = a + 1; b < freePositions.size(); ++b) {
            const int first = freePositions[a];
            const int second = freePositions[b];
            if ((first >= makersFrom && allowed(first, second)) || (second >= makersFrom && allowed(second, first))) {
                matching.addEdge(static_cast<int>(a), static_cast<int>(b));
            }
        }
    }
    const int mostPairs = search_.pairsMade() + matching.solve();
    const int leftFree = static_cast<int>(freePositions.size()) - 2 * matching.size();
    const BestPairing& best = search_.best();
    if (shortcuts.pairBound) {
        // An empty path is never rated, too many left over never kept.
        if (mostPairs < best.pairCount() || mostPairs == 0 || givenUp + leftFree > mostUnpaired) {
            return false;
        }
    }
    if (shortcuts.leftoverBound && mostPairs == best.pairCount() && givenUp + leftFree <= mostUnpaired &&
        static_cast<double>(best.cost) < exactCosts) {
        return cheaperLeftoverPossible(freePositions, matching.missable(), leftFree);
    }
    return true;
}

// While the club rule applies, two members of one club among the free players may be tested
// on a board it forbids.
bool BranchBound::clubRefusalPossible(int makersFrom) const {
    const SeekPairTest& test = search_.setting().test;
    if (!test.clubRuleApplies(search_.clubRefusals())) {
        return false;
    }
    const PairTestLimits& limits = test.limits();
    const int lastBoard = limits.committedBoards + search_.pairsMade() + search_.freeCount() / 2;
    if (lastBoard < limits.clubRuleBoard) {
        return false;
    }
    const ScoreGroup& group = search_.setting().group;
    const Field& field = search_.setting().field;
    std::unordered_set<int> clubs;
    std::unordered_set<int> makerClubs;
    for (int i = 1; i <= search_.size(); ++i) {
        if (!search_.isFree(i)) {
            continue;
        }
        const int club = field[group.player(i)].club;
        if (club <= 0) {
            continue;
        }
        const bool maker = i >= makersFrom;
        if ((maker && clubs.contains(club)) || makerClubs.contains(club)) {
            return true;
        }
        clubs.insert(club);
        if (maker) {
            makerClubs.insert(club);
        }
    }
    return false;
}

bool BranchBound::allowed(int maker, int candidate) {
    const int n = search_.size();
    if (allowed_.empty()) {
        allowed_.assign(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), -1);
    }
    std::int8_t& known = allowed_[static_cast<std::size_t>(maker) * static_cast<std::size_t>(n + 1) +
                                  static_cast<std::size_t>(candidate)];
    if (known < 0) {
        const ScoreGroup& group = search_.setting().group;
        known =
            search_.setting().test.testWithoutClubRule(group.player(maker), group.player(candidate)).accepted() ? 1 : 0;
    }
    return known == 1;
}

// Whether some choice of `leftFree` positions that a maximum matching can leave over,
// together with the positions given up, could cost less than the best. The choice is free
// among the positions that some maximum matching misses, which is at least as cheap as any
// leftover a real pairing leaves; costs depend on the rank among the unpaired, so the
// cheapest choice is found position by position.
bool BranchBound::cheaperLeftoverPossible(const std::vector<int>& freePositions, const std::vector<bool>& missable,
                                          int leftFree) const {
    const auto& leftover = search_.setting().leftover;
    std::vector<bool> optional(static_cast<std::size_t>(search_.size()) + 1, false);
    for (std::size_t i = 0; i < freePositions.size(); ++i) {
        optional[static_cast<std::size_t>(freePositions[i])] = missable[i];
    }
    std::vector<std::optional<Leftover>> cheapest(mostUnpaired + 1);
    cheapest[0] = Leftover{};
    int forced = 0;
    for (int i = 1; i <= search_.size(); ++i) {
        const bool mustLeave = search_.isGivenUp(i);
        if (!mustLeave && !optional[static_cast<std::size_t>(i)]) {
            continue;
        }
        forced += mustLeave ? 1 : 0;
        std::vector<std::optional<Leftover>> next(mostUnpaired + 1);
        for (int k = 0; k <= mostUnpaired; ++k) {
            const auto& so = cheapest[static_cast<std::size_t>(k)];
            if (!so) {
                continue;
            }
            if (!mustLeave) {
                auto& kept = next[static_cast<std::size_t>(k)];
                if (!kept || lower(so->cost, so->squares, kept->cost, kept->squares)) {
                    kept = so;
                }
            }
            if (k < mostUnpaired) {
                const LeftoverCost& cost = leftover[static_cast<std::size_t>(i)];
                const Leftover taken{so->cost + leftoverTerm(cost, k + 1), so->squares + cost.squareWeight};
                auto& left = next[static_cast<std::size_t>(k) + 1];
                if (!left || lower(taken.cost, taken.squares, left->cost, left->squares)) {
                    left = taken;
                }
            }
        }
        cheapest = std::move(next);
    }
    const int unpaired = forced + leftFree;
    if (unpaired > mostUnpaired) {
        return true;
    }
    const auto& result = cheapest[static_cast<std::size_t>(unpaired)];
    const BestPairing& best = search_.best();
    return result && lower(result->cost, result->squares, best.cost, best.squareSum);
}

}  // namespace swiss::engines::seeker

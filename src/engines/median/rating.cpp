#include "engines/median/rating.hpp"

#include <algorithm>

#include "store/text/numbers.hpp"

namespace swiss::engines::median {
namespace {

// The k-th player left unpaired weighs 100 / (9 + k), as a whole number.
int placeWeight(int k) {
    const float weight = 100.0F * (1.0F / static_cast<float>(9 + k));
    return static_cast<int>(roundHalfEven(weight));
}

bool isFree(int partnerEntry) {
    return partnerEntry == partner::free || partnerEntry == partner::declaredUnpaired;
}

}  // namespace

void BestPairing::reset() {
    pairs.clear();
    partners.clear();
    cost = unrated;
    floaterSquares = unratedFloaterSum;
    floaterDepths = unratedFloaterSum;
}

bool BestPairing::goodEnough() const {
    return cost < 0.8F && floaterSquares < 1 && floaterDepths < 1;
}

bool BestPairing::wantsAnotherPass(int groupSize) const {
    return 2 * pairCount() < groupSize - 1 || cost > 0.3F;
}

int Rating::pairsLeavingFullList() const {
    if (setting_.part == Part::Median) {
        return -1;
    }
    const int n = group_.size();
    return n >= unpairedCapacity && (n - unpairedCapacity) % 2 == 0 ? (n - unpairedCapacity) / 2 : -1;
}

bool Rating::wouldTakeNothing(const BranchReach& reach, const std::vector<int>& partners, int candidate,
                              bool relaxed) const {
    const int best = best_.pairCount();
    if (reach.mostPairs < best) {
        return true;
    }
    if (setting_.part == Part::Median) {
        return reach.mostPairs == best;
    }
    const int fewest = std::max(reach.fewestPairs, best);
    if (!leavesNoMark(fewest, reach.mostPairs)) {
        return false;
    }
    if (alwaysOverfull(reach, fewest)) {
        return true;
    }
    if (reach.mostPairs > best) {
        return false;
    }
    // Every pairing with as many pairs leaves as many over, so the list of those left over
    // ends up as long whichever of them is rated last.
    return !(leftoverCostAtLeast(partners, candidate, relaxed) < best_.cost) &&
           floatersPlacedNoBetter(partners, candidate);
}

// A rating that gets past the pair count marks the floater sums nought when no floaters
// came in, and lists who is left over; the end of a search reads whether fewer than two
// are. Ratings of `fewestPairs` to `mostPairs` pairs must leave both as they stand.
bool Rating::leavesNoMark(int fewestPairs, int mostPairs) const {
    if (setting_.weighedFloaters == 0 && (best_.floaterSquares != 0 || best_.floaterDepths != 0)) {
        return false;
    }
    const bool fewListed = listedUnpaired() < 2;
    const auto fewLeft = [&](int pairs) { return group_.size() - 2 * pairs < 2; };
    return fewLeft(fewestPairs) == fewListed && fewLeft(mostPairs) == fewListed;
}

// More left over than a full list, or a full list that does not reach the last position,
// is not rated: so every pairing of the branch from `fewestPairs` pairs on.
bool Rating::alwaysOverfull(const BranchReach& reach, int fewestPairs) const {
    if (group_.size() - 2 * reach.mostPairs < unpairedCapacity) {
        return false;
    }
    const int full = pairsLeavingFullList();
    return full < fewestPairs || full > reach.mostLeavingLast;
}

// What the players certainly left over cost at the least: each weighed as if listed last.
float Rating::leftoverCostAtLeast(const std::vector<int>& partners, int candidate, bool relaxed) const {
    const int w = placeWeight(unpairedCapacity);
    float cost = 0;
    for (int p = 1; p <= group_.size(); ++p) {
        if (p != candidate && partners[static_cast<std::size_t>(p)] != partner::declaredUnpaired) {
            continue;
        }
        const int player = group_.player(p);
        const bool partnered = hasPoolPartner(player, relaxed);
        if (isIncoming(player)) {
            cost += partnered ? static_cast<float>(1000 + 10 * w) : static_cast<float>(1000000 + 10000 * w);
        } else if (!partnered) {
            cost += 1;
        }
    }
    return cost;
}

// The floater sums can only grow from what the floaters certainly left over and those paired
// already give; a free floater may still be paired above the others and lower the depths.
bool Rating::floatersPlacedNoBetter(const std::vector<int>& partners, int candidate) const {
    const int f = setting_.weighedFloaters;
    if (f == 0) {
        return true;
    }
    int firstFree = 0;
    int secondFree = 0;
    for (int p = 1; p <= group_.size() && secondFree == 0; ++p) {
        if (p != candidate && partners[static_cast<std::size_t>(p)] == partner::free) {
            (firstFree == 0 ? firstFree : secondFree) = p;
        }
    }
    int squares = 0;
    int depths = 0;
    for (int position = 1; position <= f; ++position) {
        const int entry = partners[static_cast<std::size_t>(position)];
        if (position == candidate || entry == partner::declaredUnpaired) {
            squares += (f - position) * (f - position);
        } else if (entry != partner::free) {
            depths += entry - f - 1;
        } else {
            const int highest = position == firstFree ? secondFree : firstFree;
            depths += highest == 0 ? 0 : std::min(0, highest - f - 1);
        }
    }
    return squares > best_.floaterSquares || (squares == best_.floaterSquares && depths >= best_.floaterDepths);
}

void Rating::rate(const std::vector<PositionPair>& pairs, const std::vector<int>& partners, bool relaxed) {
    const int count = static_cast<int>(pairs.size());
    const bool median = setting_.part == Part::Median;
    if (count < best_.pairCount() || (median && count == best_.pairCount())) {
        return;
    }
    if (setting_.weighedFloaters == 0) {
        best_.floaterSquares = 0;
        best_.floaterDepths = 0;
    }
    unpaired_.clear();
    float cost = 0;
    if (!median) {
        if (!listUnpaired(partners)) {
            return;
        }
        if (unpaired_.empty()) {
            take(pairs, partners, cost, 0, 0);
            return;
        }
        cost = leftoverCost(relaxed);
        if (count == best_.pairCount() && cost > best_.cost) {
            return;
        }
    }
    int squares = 0;
    int depths = 0;
    weighFloaters(partners, squares, depths);
    if (count == best_.pairCount() && !(cost < best_.cost)) {
        if (squares > best_.floaterSquares || (squares == best_.floaterSquares && depths >= best_.floaterDepths)) {
            return;
        }
    }
    take(pairs, partners, cost, squares, depths);
}

bool Rating::listUnpaired(const std::vector<int>& partners) {
    const int n = group_.size();
    for (int p = 1; p <= n; ++p) {
        if (!isFree(partners[static_cast<std::size_t>(p)])) {
            continue;
        }
        unpaired_.push_back(p);
        // The list is full; a full list is only whole when it reaches the last position.
        if (static_cast<int>(unpaired_.size()) == unpairedCapacity && p != n) {
            return false;
        }
    }
    return true;
}

// An incoming floater left over costs dearly, the more the higher he is listed; dearer still
// when nobody of the next group could take him. Any other player left over costs little.
float Rating::leftoverCost(bool relaxed) const {
    float cost = 0;
    int k = 0;
    for (const int position : unpaired_) {
        ++k;
        const int player = group_.player(position);
        const bool partnered = hasPoolPartner(player, relaxed);
        const int w = placeWeight(k);
        if (isIncoming(player)) {
            cost += partnered ? static_cast<float>(1000 + 10 * w) : static_cast<float>(1000000 + 10000 * w);
        } else if (!partnered) {
            cost += 1;
        }
    }
    return cost;
}

bool Rating::isIncoming(int player) const {
    return std::ranges::find(setting_.incoming, player) != setting_.incoming.end();
}

// Somebody of the next group could take him: so it counts when that group is empty or big.
bool Rating::hasPoolPartner(int player, bool relaxed) const {
    const auto& pool = setting_.pool;
    return pool.empty() || static_cast<int>(pool.size()) > 2 * setting_.rounds ||
           meetsAnyone(rule_, player, pool, relaxed);
}

// The first F positions, from the last of them up: one left over adds the square of his
// distance from position F, one paired adds how far below them his partner sits.
void Rating::weighFloaters(const std::vector<int>& partners, int& squares, int& depths) const {
    const int f = setting_.weighedFloaters;
    for (int position = f; position >= 1; --position) {
        const int entry = partners[static_cast<std::size_t>(position)];
        if (isFree(entry)) {
            squares += (f - position) * (f - position);
        } else {
            depths += entry - f - 1;
        }
    }
}

void Rating::take(const std::vector<PositionPair>& pairs, const std::vector<int>& partners, float cost, int squares,
                  int depths) {
    best_.pairs = pairs;
    best_.partners = partners;
    best_.cost = cost;
    best_.floaterSquares = squares;
    best_.floaterDepths = depths;
}

}  // namespace swiss::engines::median

#include <algorithm>

#include "engines/frame/maximum_matching.hpp"
#include "engines/topdown/group_search.hpp"

namespace swiss::engines::topdown {
namespace {

bool blackWish(int state, int variant) {
    return state == 2 || state == 4 || (state == 6 && variant != 4);
}
bool whiteWish(int state, int variant) {
    return state == 1 || state == 3 || (state == 5 && variant != 4);
}

}  // namespace

bool GroupSearch::onlyCompleteCounts() const {
    return state_.shortcuts.completability && !state_.fallbackAllowed && state_.best.pairCount() == 0 &&
           state_.promptSuppressed(n_) && state_.repairLevel >= 1;
}

int GroupSearch::conflictsLeft() const {
    const ColourBudget& budget = test_.budget();
    return budget.bothBlack > 0 ? budget.bothBlack - test_.bothBlackUsed() : budget.bothWhite - test_.bothWhiteUsed();
}

bool GroupSearch::conflictsRationed() const {
    return test_.largeGroup() && conflictsLeft() > 0;
}

// What the pair test, conflict budget aside, says of every two positions; it does not change
// within a search that only a complete candidate can end.
void GroupSearch::judgeAllPairs() {
    if (!judged_.empty()) {
        return;
    }
    const auto size = static_cast<std::size_t>(n_) + 1;
    judged_.assign(size * size, refusedPair);
    for (int a = 1; a <= n_; ++a) {
        for (int b = a + 1; b <= n_; ++b) {
            if (a <= floaters_ && b <= floaters_) {
                continue;
            }
            const PairOutcome outcome = test_.judge(a, b, static_cast<int>(candidate_.pairs.size()));
            if (outcome.verdict == PairVerdict::Accepted) {
                judged_[static_cast<std::size_t>(a) * size + static_cast<std::size_t>(b)] =
                    static_cast<std::uint8_t>(outcome.pair.value);
            }
        }
    }
}

// Whether the free positions can still all be paired (one left over when their number is
// odd) by pairs the pair test would accept now, floater against floater aside.
bool GroupSearch::completable() {
    judgeAllPairs();
    std::vector<int> free;
    for (int position = candidate_.free.firstFrom(1, n_); position != 0;
         position = candidate_.free.firstFrom(position + 1, n_)) {
        free.push_back(position);
    }
    const int count = static_cast<int>(free.size());
    const int variant = state_.attempt + (state_.rounds % 2 == 0 ? 1 : 2);
    // In a large group the conflicts of one colour are rationed: those who wish that colour
    // beyond the ration must meet somebody who does not.
    const bool blackRation = test_.budget().bothBlack > 0;
    const int ration = conflictsLeft();
    const bool rationed = conflictsRationed();
    std::vector<bool> wishes(free.size(), false);
    int wishing = 0;
    if (rationed) {
        for (std::size_t i = 0; i < free.size(); ++i) {
            const int s = colourState(state_.values(state_.playerAt(free[i])));
            wishes[i] = blackRation ? blackWish(s, variant) : whiteWish(s, variant);
            wishing += wishes[i] ? 1 : 0;
        }
    }
    const bool mixedOnly = rationed && 2 * wishing - 2 * ration == count;
    const auto size = static_cast<std::size_t>(n_) + 1;
    MaximumMatching all(count);
    MaximumMatching mixed(count);
    for (int i = 0; i < count; ++i) {
        const auto row = static_cast<std::size_t>(free[static_cast<std::size_t>(i)]) * size;
        for (int j = i + 1; j < count; ++j) {
            const std::uint8_t value = judged_[row + static_cast<std::size_t>(free[static_cast<std::size_t>(j)])];
            if (value == refusedPair || !test_.withinBudget(value)) {
                continue;
            }
            const bool oneWishes = wishes[static_cast<std::size_t>(i)] != wishes[static_cast<std::size_t>(j)];
            if (oneWishes) {
                mixed.addEdge(i, j);
            }
            if (!mixedOnly || oneWishes ||
                (wishes[static_cast<std::size_t>(i)] && wishes[static_cast<std::size_t>(j)])) {
                all.addEdge(i, j);
                if (mates_[static_cast<std::size_t>(free[static_cast<std::size_t>(i)])] ==
                    free[static_cast<std::size_t>(j)]) {
                    all.seed(i, j);
                }
            }
        }
    }
    if (all.solve() < count / 2) {
        return false;
    }
    matesCurrent_ = true;
    for (int i = 0; i < count; ++i) {
        const int mate = all.mate(i);
        mates_[static_cast<std::size_t>(free[static_cast<std::size_t>(i)])] =
            mate == MaximumMatching::unmatched ? 0 : free[static_cast<std::size_t>(mate)];
    }
    return !rationed || mixed.solve() >= wishing - 2 * ration;
}

// Gives the free position its first partner in its order that leaves the rest completable.
bool GroupSearch::giveCompletingPartner(int p) {
    while (findPartner(p)) {
        // The last completion already pairs him so: the rest is paired by it too.
        const int partner = candidate_.pairs.back().other(p);
        if (matesCurrent_ && !conflictsRationed() && mates_[static_cast<std::size_t>(p)] == partner) {
            return true;
        }
        if (completable()) {
            return true;
        }
        const Pair pair = candidate_.removeLast();
        test_.takenBack(pair);
    }
    return false;
}

void GroupSearch::buildFirstComplete() {
    if (state_.counts != nullptr) {
        ++state_.counts->candidatesBuilt;
    }
    while (!candidate_.pairs.empty()) {
        test_.takenBack(candidate_.removeLast());
    }
    for (int position = 1; position <= n_; ++position) {
        if (candidate_.partnerOf(position) == declaredUnpaired) {
            candidate_.setFree(position);
        }
    }
    cursors_.assign(n_);
    spent_ = spentAtFirst_;
    matesCurrent_ = false;
    lastUnpaired_ = 0;
    for (p_ = 1; p_ <= n_ && candidate_.freeCount > 1; ++p_) {
        if (!candidate_.isFree(p_) || giveCompletingPartner(p_)) {
            continue;
        }
        if (p_ == lastUnpaired_ + 1) {
            candidate_.declareUnpaired(p_);
            lastUnpaired_ = p_;
            matesCurrent_ = false;
        }
    }
    p_ = std::min(p_, n_);
}

}  // namespace swiss::engines::topdown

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

bool GroupSearch::wishesRationedColour(int position) const {
    const int variant = state_.attempt + (state_.rounds % 2 == 0 ? 1 : 2);
    const int s = colourState(state_.values(state_.playerAt(position)));
    return test_.budget().bothBlack > 0 ? blackWish(s, variant) : whiteWish(s, variant);
}

// One of the search's graphs over the positions, built when first needed. Each is fixed for
// the search: the pair test's verdicts do not change in it, nor does the conflict budget while
// it is rationed or while it is not.
MaximumMatching& GroupSearch::graph(Graph kind) {
    std::optional<MaximumMatching>& kept = graphs_[static_cast<std::size_t>(kind)];
    if (kept) {
        return *kept;
    }
    judgeAllPairs();
    std::vector<bool> wishes(static_cast<std::size_t>(n_) + 1, false);
    if (kind != Graph::Unrationed) {
        for (int position = 1; position <= n_; ++position) {
            wishes[static_cast<std::size_t>(position)] = wishesRationedColour(position);
        }
    }
    kept.emplace(n_ + 1);
    MaximumMatching& g = *kept;
    const auto size = static_cast<std::size_t>(n_) + 1;
    for (int a = 1; a <= n_; ++a) {
        if (kind != Graph::Mixed) {
            g.addEdge(0, a);
        }
        const bool aWishes = wishes[static_cast<std::size_t>(a)];
        for (int b = a + 1; b <= n_; ++b) {
            const std::uint8_t value = judged_[static_cast<std::size_t>(a) * size + static_cast<std::size_t>(b)];
            const bool allowed = kind == Graph::Unrationed ? test_.withinBudget(value) : test_.withinRation(value);
            if (value == refusedPair || !allowed) {
                continue;
            }
            const bool bWishes = wishes[static_cast<std::size_t>(b)];
            const bool wanted = kind == Graph::Mixed     ? aWishes != bWishes
                                : kind == Graph::Wishing ? aWishes || bWishes
                                                         : true;
            if (wanted) {
                g.addEdge(a, b);
            }
        }
    }
    return g;
}

void GroupSearch::followFreePositions(MaximumMatching& g, int alsoPresent, bool standIn, int enough) {
    for (int position = 1; position <= n_; ++position) {
        const bool wanted = candidate_.isFree(position) || position == alsoPresent;
        if (wanted != g.present(position)) {
            wanted ? g.restore(position) : g.drop(position);
        }
    }
    standIn ? g.restore(0) : g.drop(0);
    g.solve(enough);
}

// Whether the free positions can still all be paired (one left over when their number is
// odd) by pairs the pair test would accept now, floater against floater aside. The stand-in
// vertex takes the one left over.
bool GroupSearch::completable() {
    if (!conflictsRationed()) {
        MaximumMatching& all = graph(Graph::Unrationed);
        followFreePositions(all, 0, candidate_.freeCount % 2 != 0);
        return all.perfect();
    }
    // In a large group the conflicts of one colour are rationed: those who wish that colour
    // beyond the ration must meet somebody who does not.
    int wishing = 0;
    for (int position = candidate_.free.firstFrom(1, n_); position != 0;
         position = candidate_.free.firstFrom(position + 1, n_)) {
        wishing += wishesRationedColour(position) ? 1 : 0;
    }
    const int ration = conflictsLeft();
    const bool mixedOnly = 2 * wishing - 2 * ration == candidate_.freeCount;
    MaximumMatching& all = graph(mixedOnly ? Graph::Wishing : Graph::Rationed);
    followFreePositions(all, 0, candidate_.freeCount % 2 != 0);
    if (!all.perfect()) {
        return false;
    }
    MaximumMatching& mixed = graph(Graph::Mixed);
    followFreePositions(mixed, 0, false, wishing - 2 * ration);
    return mixed.size() >= wishing - 2 * ration;
}

// With the maker's pair to `partner` just made and the rest not completable: every position
// that could take the partner's place and leave the rest completable in the graph. They are
// those that some maximum matching of the free positions and the partner leaves over, when it
// leaves over only one.
std::vector<bool> GroupSearch::completingPartners(int partner, Graph kind) {
    MaximumMatching& g = graph(kind);
    followFreePositions(g, partner, candidate_.freeCount % 2 != 0);
    if (g.presentVertices() - 2 * g.size() != 1) {
        std::vector<bool> nobody(static_cast<std::size_t>(n_) + 1, false);
        return nobody;
    }
    return g.missable();
}

// Gives the free position its first partner in its order that leaves the rest completable.
bool GroupSearch::giveCompletingPartner(int p) {
    // One look at the rest tells which of the maker's partners can leave it completable. While
    // the conflicts are rationed it is judged with every conflict of the rationed colour
    // allowed, which holds all the graphs that the test may use: the partners it passes are
    // tested in full.
    const Graph widest = conflictsRationed() ? Graph::Rationed : Graph::Unrationed;
    std::vector<bool> completing;
    while (findPartner(p)) {
        const int partner = candidate_.pairs.back().other(p);
        if ((completing.empty() || completing[static_cast<std::size_t>(partner)]) && completable()) {
            return true;
        }
        if (completing.empty()) {
            completing = completingPartners(partner, widest);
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
    lastUnpaired_ = 0;
    for (p_ = 1; p_ <= n_ && candidate_.freeCount > 1; ++p_) {
        if (!candidate_.isFree(p_) || giveCompletingPartner(p_)) {
            continue;
        }
        if (p_ == lastUnpaired_ + 1) {
            candidate_.declareUnpaired(p_);
            lastUnpaired_ = p_;
        }
    }
    p_ = std::min(p_, n_);
}

}  // namespace swiss::engines::topdown

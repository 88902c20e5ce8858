#include "engines/median/try_search.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace swiss::engines::median {
namespace {

// Where each category looks for a partner, phase by phase: the category, from its first
// member when positive, from its last when negative.
constexpr std::array<std::array<int, 8>, Categories::count> partnerOrder = {{
    {6, 8, 5, 7, -4, -3, 2, 1},
    {5, 7, 6, 8, -3, -4, 1, 2},
    {-8, -6, -7, -5, -2, -1, 4, 3},
    {-7, -5, -8, -6, -1, -2, 3, 4},
    {8, -6, 7, -5, 2, 1, -4, -3},
    {7, -5, 8, -6, 1, 2, -3, -4},
    {6, -8, 5, -7, -4, -3, 2, 1},
    {5, -7, 6, -8, -3, -4, 1, 2},
}};
constexpr int exhausted = 9;

// Without knowing who was passed over, the bound rarely holds early in a search: a branch is
// then looked at only with this many free, and where a pair was just made only near the end.
constexpr int mostFreeToBound = 64;
constexpr int mostFreeToBoundOnArrival = 16;

}  // namespace

TrySearch::TrySearch(const ScoreGroup& group, const std::vector<int>& order, const Categories& categories,
                     PairTest& test, Rating& rating, const Shortcuts& shortcuts, SearchCounts& counts,
                     std::optional<BranchGraph>& graph)
    : order_(order),
      categories_(categories),
      test_(test),
      rating_(rating),
      shortcuts_(shortcuts),
      counts_(counts),
      n_(group.size()),
      indexOf_(static_cast<std::size_t>(n_) + 1, 0),
      phase_(static_cast<std::size_t>(n_) + 2, 1),
      counter_(static_cast<std::size_t>(n_) + 2, 0),
      partners_(static_cast<std::size_t>(n_) + 1, partner::free),
      graph_(graph) {
    for (int i = 1; i <= n_; ++i) {
        indexOf_[static_cast<std::size_t>(positionAt(i))] = i;
    }
}

bool TrySearch::run(int candidate) {
    candidate_ = candidate;
    freeCount_ = candidate == 0 ? n_ : n_ - 1;
    if (candidate != 0 && positionAt(1) == candidate) {
        index_ = 2;
        lastDeclared_ = 1;
    }
    Halt halt = step();
    for (;;) {
        Next next = Next::Step;
        switch (halt) {
            case Halt::Arrived:
                next = shortcuts_.passedOverBound || freeCount_ <= mostFreeToBoundOnArrival ? Next::Resume : Next::Step;
                break;
            case Halt::Exhausted:
                next = onExhausted();
                break;
            case Halt::End:
                next = Next::Finish;
                break;
            case Halt::Stuck:
                next = onStuck();
                break;
        }
        while (next == Next::Resume) {
            next = branchIsHopeless() ? skipBranch() : Next::Step;
        }
        switch (next) {
            case Next::Step:
            case Next::Resume:
                halt = step();
                break;
            case Next::Finish:
                return finish();
            case Next::TryOver:
                return false;
        }
    }
}

TrySearch::Halt TrySearch::step() {
    for (;;) {
        const int p = positionAt(index_);
        int& counter = counterAt(index_);
        int& phase = phaseAt(index_);
        ++counter;
        const int from =
            partnerOrder[static_cast<std::size_t>(categories_.of(p)) - 1][static_cast<std::size_t>(phase) - 1];
        const std::vector<int>& members = categories_.members(std::abs(from));
        const int size = static_cast<int>(members.size());
        if (counter > size) {
            counter = 0;
            if (++phase == exhausted) {
                return Halt::Exhausted;
            }
            continue;
        }
        if (isFree(p)) {
            const int q = members[static_cast<std::size_t>(from > 0 ? counter - 1 : size - counter)];
            if (q == p || !isFree(q) || q == candidate_) {
                continue;
            }
            const PairOutcome outcome = test_.test(p, q, static_cast<int>(pairs_.size()));
            if (outcome.verdict != PairVerdict::Accepted) {
                continue;
            }
            pair(p, outcome);
        }
        return advance();
    }
}

void TrySearch::pair(int maker, const PairOutcome& outcome) {
    pairs_.push_back({outcome.white, outcome.black, maker});
    partnerOf(outcome.white) = outcome.black;
    partnerOf(outcome.black) = outcome.white;
    freeCount_ -= 2;
}

TrySearch::Halt TrySearch::advance() {
    for (;;) {
        ++index_;
        if (index_ > n_) {
            return stuckAfterLastDeclared() ? Halt::Stuck : Halt::End;
        }
        phaseAt(index_) = 1;
        counterAt(index_) = 0;
        const int p = positionAt(index_);
        if (isFree(p) && p != candidate_) {
            return Halt::Arrived;
        }
    }
}

bool TrySearch::stuckAfterLastDeclared() const {
    for (int i = lastDeclared_ + 1; i <= n_; ++i) {
        if (isFree(positionAt(i)) && phase_[static_cast<std::size_t>(i)] == exhausted) {
            return true;
        }
    }
    return false;
}

TrySearch::Next TrySearch::onExhausted() {
    if (wouldDeclareUnpaired()) {
        return declareUnpaired();
    }
    for (int i = 1; i <= n_; ++i) {
        const int p = positionAt(i);
        if (p != candidate_ && isFree(p) && phaseAt(i) < exhausted) {
            index_ = i;
            return Next::Step;
        }
    }
    return onStuck();
}

// A position that runs out of partners right after the last one declared unpaired (or
// right after the float candidate that follows it) is left unpaired itself.
bool TrySearch::wouldDeclareUnpaired() const {
    if (index_ <= lastDeclared_ + 1) {
        return true;
    }
    return index_ == lastDeclared_ + 2 && candidate_ != 0 && positionAt(index_ - 1) == candidate_ &&
           candidate_ > lastDeclared_;
}

TrySearch::Next TrySearch::declareUnpaired() {
    partnerOf(positionAt(index_)) = partner::declaredUnpaired;
    lastDeclared_ = index_;
    --freeCount_;
    if (index_ < n_ - 1 && freeCount_ >= 2) {
        resetAfter(index_);
        ++index_;
        if (positionAt(index_) == candidate_) {
            ++index_;
        }
        return Next::Step;
    }
    return Next::Finish;
}

TrySearch::Next TrySearch::onStuck() {
    rating_.rate(pairs_, partners_, test_.relaxed());
    if (pairs_.empty()) {
        return Next::TryOver;
    }
    return takeBackLast();
}

TrySearch::Next TrySearch::takeBackLast() {
    const PositionPair last = pairs_.back();
    pairs_.pop_back();
    partnerOf(last.white) = partner::free;
    partnerOf(last.black) = partner::free;
    freeCount_ += 2;
    index_ = indexOf_[static_cast<std::size_t>(last.maker)];
    resetAfter(index_);
    tookBack_ = true;
    return Next::Resume;
}

bool TrySearch::finish() {
    rating_.rate(pairs_, partners_, test_.relaxed());
    return rating_.listedUnpaired() < 2 && rating_.best().goodEnough();
}

void TrySearch::resetAfter(int index) {
    for (int i = index + 1; i <= n_; ++i) {
        phaseAt(i) = 1;
        counterAt(i) = 0;
    }
}

// Nothing the branch could reach would be rated: its free players cannot all be paired, so
// it ends no search and only comes back, no club refusal can change its course, and even
// their most pairs would leave the pairing below the best or too many over to be rated. The branch is what follows from
// here until the last pair made before it comes back; after a try's first take-back it is
// looked at where a maker goes on after a pair came back and where a pair was just made.
//
// Nobody is declared unpaired inside a branch (that happens only right after the last one
// declared, which is the current index or none). A free position visited before the current
// index ran out of partners when its turn came and is stepped again only when a pair made
// before it comes back, which ends the branch. So every pair the branch makes has a maker at
// the current index or later, and two positions passed over are never paired together, nor
// tested together for the club rule.
bool TrySearch::branchIsHopeless() {
    if (!shortcuts_.matchingBound || !tookBack_) {
        return false;
    }
    if (!shortcuts_.passedOverBound && freeCount_ > mostFreeToBound) {
        return false;
    }
    const int current = static_cast<int>(pairs_.size());
    const auto takesNothing = [&](int mostPairs, int mostLeavingLast) {
        return rating_.wouldTakeNothing({current, mostPairs, mostLeavingLast}, partners_, candidate_, test_.relaxed());
    };
    const BranchPlayers branch = branchPlayers();
    const int size = static_cast<int>(branch.free.size());
    const auto mostLeavingLast = [&](int mostPairs) {
        if (n_ == candidate_ || partnerOf(n_) == partner::declaredUnpaired) {
            return mostPairs;
        }
        if (partnerOf(n_) != partner::free) {
            return -1;
        }
        // Only a full list that reaches the last position is rated, so it matters how many
        // pairs leave him over when that many could be made.
        const int full = rating_.pairsLeavingFullList();
        if (full <= current || full > mostPairs) {
            return mostPairs;
        }
        return current + mostBranchPairs(branch, n_, 0);
    };
    if (!takesNothing(current, mostLeavingLast(current))) {
        return false;
    }
    // Odd, or more passed over than not: no complete pairing, and at most this many pairs.
    const int mostShort = std::min((size - 1) / 2, branch.ahead);
    if ((size % 2 == 1 || size - branch.ahead > branch.ahead) &&
        takesNothing(current + mostShort, mostLeavingLast(current + mostShort)) &&
        !clubRefusalPossible(branch, mostShort)) {
        return true;
    }
    const int most = mostBranchPairs(branch, 0, 0);
    return 2 * most < size && takesNothing(current + most, mostLeavingLast(current + most)) &&
           !clubRefusalPossible(branch, most);
}

TrySearch::BranchPlayers TrySearch::branchPlayers() const {
    BranchPlayers branch;
    for (int p = 1; p <= n_; ++p) {
        if (isFree(p) && p != candidate_) {
            const bool passed = shortcuts_.passedOverBound && indexOf_[static_cast<std::size_t>(p)] < index_;
            branch.free.push_back(p);
            branch.passedOver.push_back(passed);
            branch.ahead += passed ? 0 : 1;
        }
    }
    return branch;
}

BranchGraph::BranchGraph(int groupSize)
    : matching(groupSize + 1), joined(static_cast<std::size_t>(groupSize) + 1, false) {
    for (int v = 0; v <= groupSize; ++v) {
        matching.drop(v);
    }
}

// What the pair test may accept is fixed while the test is, so the graph is kept from branch
// to branch: each drops and restores the positions that changed since the last, and the
// matching is mended around them rather than found afresh. A position's pairs go in when it
// is first free in a branch looked at; many never are.
int TrySearch::mostBranchPairs(const BranchPlayers& branch, int skipA, int skipB) {
    if (!graph_) {
        graph_.emplace(n_);
    }
    MaximumMatching& graph = graph_->matching;
    std::vector<bool>& joined = graph_->joined;
    std::size_t next = 0;
    for (int p = 1; p <= n_; ++p) {
        const bool inBranch = next < branch.free.size() && branch.free[next] == p;
        const bool passedOver = inBranch && branch.passedOver[next];
        next += inBranch ? 1 : 0;
        const bool wanted = inBranch && p != skipA && p != skipB;
        if (wanted && !joined[static_cast<std::size_t>(p)]) {
            for (int q = 1; q <= n_; ++q) {
                if (joined[static_cast<std::size_t>(q)] && test_.mayPair(std::min(p, q), std::max(p, q))) {
                    graph.addEdge(p, q);
                }
            }
            joined[static_cast<std::size_t>(p)] = true;
        }
        if (wanted != graph.present(p)) {
            wanted ? graph.restore(p) : graph.drop(p);
        }
        if (passedOver != graph.keptApart(p)) {
            graph.keepApart(p, passedOver);
        }
    }
    return graph.solve();
}

// Two of one club are tested on a covered board only when both are still free once enough
// pairs stand, so the others must be able to make up the difference.
bool TrySearch::clubRefusalPossible(const BranchPlayers& branch, int freePairs) {
    const int current = static_cast<int>(pairs_.size());
    if (!test_.clubRuleLive(test_.boardNumber(current + freePairs))) {
        return false;
    }
    const int missing = test_.pairsBeforeClubRule() - current;
    const std::vector<int>& free = branch.free;
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            // Two passed over are never tested against each other.
            if (!test_.sameClub(free[a], free[b]) || (branch.passedOver[a] && branch.passedOver[b])) {
                continue;
            }
            // Two players out take two pairs at most from the others' pairs, and never add one.
            if (missing <= freePairs - 2) {
                return true;
            }
            if (missing > freePairs) {
                return false;
            }
            if (mostBranchPairs(branch, free[a], free[b]) >= missing) {
                return true;
            }
        }
    }
    return false;
}

TrySearch::Next TrySearch::skipBranch() {
    ++counts_.branchesSkipped;
    if (wouldDeclareUnpaired()) {
        return declareUnpaired();
    }
    if (pairs_.empty()) {
        return Next::TryOver;
    }
    return takeBackLast();
}

}  // namespace swiss::engines::median

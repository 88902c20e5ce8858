/*
 * Searches once more over the two halves stored in the best pairing: upper entry p_ walks down the
 * lower list, accepted pairs are stacked, and when the list ends the candidate is rated and the
 * newest pair may be taken back. run() has to free the entries of both halves before the first
 * step, since all other positions stay out. p_, lastUnpaired_ and counter_ go by 1-based upper
 * index while the candidate works in group positions, so the steps translate between the two.
 */
#include <algorithm>

#include "engines/topdown/group_search.hpp"

namespace swiss::engines::topdown {
namespace {

std::vector<int> playersAt(const RoundState& state, const std::vector<int>& upper, const std::vector<int>& lower) {
    std::vector<int> players;
    players.reserve(upper.size() + lower.size());
    for (const int position : upper) {
        players.push_back(state.playerAt(position));
    }
    for (const int position : lower) {
        players.push_back(state.playerAt(position));
    }
    return players;
}

}  // namespace

// The halves are copied because a rating may replace the best pairing while the search runs.
// searched_ needs both halves filled in first and test_ needs searched_, which the order of the
// members in the class provides.
HalvesSearch::HalvesSearch(RoundState& state)
    : state_(state),
      upper_(state.best.upper),
      lower_(state.best.lower),
      searched_(static_cast<int>(upper_.size() + lower_.size())),
      test_(state, searched_) {}

void HalvesSearch::run() {
    state_.searchStopped = false;
    state_.promptStopped = false;
    if (state_.best.pairCount() == 0 && state_.attempt == 1) {
        return;
    }
    if (searched_ <= 1) {
        return;
    }
    test_.start(playersAt(state_, upper_, lower_));
    // Positions in neither half stay out of this search and count as left over.
    candidate_.reset(state_.size(), false);
    for (const int position : upper_) {
        candidate_.setFree(position);
    }
    for (const int position : lower_) {
        candidate_.setFree(position);
    }
    counter_.assign(upper_.size() + 1, 0);
    memo_.clear(state_.size());
    p_ = 1;
    lastUnpaired_ = 0;
    Next next = Next::Step;
    while (next != Next::Done) {
        switch (next) {
            case Next::Step:
                next = step();
                break;
            case Next::Exhausted:
                next = afterExhausted();
                break;
            case Next::ListEnded:
                next = afterListEnded();
                break;
            case Next::Done:
                break;
        }
    }
}

HalvesSearch::Next HalvesSearch::step() {
    const int lowerLength = static_cast<int>(lower_.size());
    const int upperLength = static_cast<int>(upper_.size());
    for (;;) {
        int& counter = counter_[static_cast<std::size_t>(p_)];
        ++counter;
        // A counter one past the length marks the entry as spent, which anyUpperEntryLeft() reads.
        // With 3 lower entries and a pair accepted at 2, taking it back leads on to 3 and then to
        // 4, which is exhausted.
        if (counter > lowerLength) {
            return Next::Exhausted;
        }
        const int maker = upper_[static_cast<std::size_t>(p_) - 1];
        if (candidate_.isFree(maker)) {
            const int q = lower_[static_cast<std::size_t>(counter) - 1];
            if (q == maker || !candidate_.isFree(q)) {
                continue;
            }
            const PairOutcome outcome = test_.test(maker, q, static_cast<int>(candidate_.pairs.size()));
            if (outcome.verdict != PairVerdict::Accepted) {
                continue;
            }
            candidate_.add(outcome.pair);
        }
        ++p_;
        if (p_ > upperLength || candidate_.freeCount < 2) {
            return Next::ListEnded;
        }
        counter_[static_cast<std::size_t>(p_)] = 0;
    }
}

HalvesSearch::Next HalvesSearch::afterExhausted() {
    const int upperLength = static_cast<int>(upper_.size());
    if (p_ == lastUnpaired_ + 1) {
        candidate_.declareUnpaired(upper_[static_cast<std::size_t>(p_) - 1]);
        lastUnpaired_ = p_;
        if (candidate_.freeCount < 2 || p_ == upperLength) {
            return Next::ListEnded;
        }
        ++p_;
        // Index p_ is cleared as well, since this entry starts from the top; takeBackLast() clears
        // from p_ + 1 so that the maker goes on from its count.
        std::fill(counter_.begin() + p_, counter_.end(), 0);
        return Next::Step;
    }
    // Some free upper entry, not necessarily a later one, still has lower entries to try, so this
    // one is left free and the next takes its turn.
    if (anyUpperEntryLeft()) {
        ++p_;
        if (p_ > upperLength) {
            return Next::ListEnded;
        }
        counter_[static_cast<std::size_t>(p_)] = 0;
        return Next::Step;
    }
    rate();
    if (state_.searchStopped && state_.attempt == 1) {
        return Next::Done;
    }
    return takeBackLast() ? Next::Step : Next::Done;
}

HalvesSearch::Next HalvesSearch::afterListEnded() {
    rate();
    if (state_.searchStopped) {
        return Next::Done;
    }
    // With 5 upper entries the search goes on while at most 3 are declared unpaired; at 4 only the
    // last could still make a pair, and the search ends with this rating.
    if (lastUnpaired_ < static_cast<int>(upper_.size()) - 1 && !candidate_.pairs.empty()) {
        return takeBackLast() ? Next::Step : Next::Done;
    }
    return Next::Done;
}

bool HalvesSearch::anyUpperEntryLeft() const {
    const auto lowerLength = static_cast<int>(lower_.size());
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        if (candidate_.isFree(upper_[i]) && counter_[i + 1] <= lowerLength) {
            return true;
        }
    }
    return false;
}

// The index is 1-based to match p_ and counter_: the first upper entry gives 1.
int HalvesSearch::upperIndexOf(int position) const {
    const auto found = std::find(upper_.begin(), upper_.end(), position);
    return static_cast<int>(found - upper_.begin()) + 1;
}

bool HalvesSearch::takeBackLast() {
    if (candidate_.pairs.empty()) {
        return false;
    }
    const Pair pair = candidate_.removeLast();
    test_.takenBack(pair);
    p_ = upperIndexOf(pair.maker);
    std::fill(counter_.begin() + p_ + 1, counter_.end(), 0);
    return true;
}

void HalvesSearch::rate() {
    rateCandidate(state_, candidate_, test_, {true, searched_, &memo_});
    askWhetherToStop(state_, test_);
}

}  // namespace swiss::engines::topdown

/*
 * Searches one group depth-first: position p_ takes the next acceptable partner from its ordered
 * lists, the pair is stacked, and the next position has its turn. When the positions run out or
 * nobody free has attempts left, the candidate is rated, the newest pair is taken back and its
 * maker goes on from its stored cursor. run() drives this as a state machine, after start() has
 * built the classes, cursors and spent set that the steps read. Bit sets let the search jump over
 * taken positions, with 0 as the answer for none.
 */
#include "engines/topdown/group_search.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace swiss::engines::topdown {
namespace {

constexpr double fallbackAfterTests = 10000;

}  // namespace

// Position n needs bit n, hence the extra word: 64 positions take 64 / 64 + 1 = 2 words. Filling
// with ones also sets bit 0 and bits beyond the last position, so Candidate clears bit 0 and the
// lookups check what they find against their bound.
void FreePositions::assign(int positions, bool free) {
    words_.assign(static_cast<std::size_t>(positions) / wordBits + 1, free ? ~std::uint64_t{0} : 0);
}

void FreePositions::set(int position, bool free) {
    const auto at = static_cast<std::size_t>(position);
    const std::uint64_t bit = std::uint64_t{1} << (at % wordBits);
    if (free) {
        words_[at / wordBits] |= bit;
    } else {
        words_[at / wordBits] &= ~bit;
    }
}

int FreePositions::firstFrom(int from, int to) const {
    if (from > to) {
        return 0;
    }
    auto at = static_cast<std::size_t>(from);
    const auto end = static_cast<std::size_t>(to);
    // The mask drops the positions below from: for 70 the word is 1 and the shift 6, so bits 0 to
    // 5, positions 64 to 69, are cleared.
    std::uint64_t word = words_[at / wordBits] & (~std::uint64_t{0} << (at % wordBits));
    std::size_t index = at / wordBits;
    for (;;) {
        if (word != 0) {
            const std::size_t found = index * wordBits + static_cast<std::size_t>(std::countr_zero(word));
            return found <= end ? static_cast<int>(found) : 0;
        }
        if (++index > end / wordBits) {
            return 0;
        }
        word = words_[index];
    }
}

int FreePositions::lastFrom(int from, int to) const {
    if (from < to || from < 0) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(from);
    const auto end = static_cast<std::size_t>(to);
    // For from = 70 the shift is 64 - 1 - 6 = 57, and ~0 >> 57 keeps bits 0 to 6, positions 64 to
    // 70.
    const std::size_t shift = wordBits - 1 - at % wordBits;
    std::uint64_t word = words_[at / wordBits] & (~std::uint64_t{0} >> shift);
    std::size_t index = at / wordBits;
    for (;;) {
        if (word != 0) {
            const std::size_t found =
                index * wordBits + wordBits - 1 - static_cast<std::size_t>(std::countl_zero(word));
            return found >= end ? static_cast<int>(found) : 0;
        }
        if (index == 0 || --index < end / wordBits) {
            return 0;
        }
        word = words_[index];
    }
}

void SearchCursors::assign(int positions) {
    cursors_.assign(static_cast<std::size_t>(positions) + 1, Cursor{});
    resets_.clear();
    mark_ = 0;
}

// The new reset reaches every later position, so entries with the same or a higher after are
// covered by it and dropped. With resets after 3, 5 and 8, a reset after 5 leaves 3 and 5; after
// and mark both keep rising, as the binary search in fresh() needs.
void SearchCursors::resetAfter(int position) {
    ++mark_;
    while (!resets_.empty() && resets_.back().after >= position) {
        resets_.pop_back();
    }
    resets_.push_back({position, mark_});
}

SearchCursors::Cursor& SearchCursors::fresh(int position) {
    Cursor& c = cursors_[static_cast<std::size_t>(position)];
    // The newest reset that reaches this position is the last one after a lower position.
    const auto beyond =
        std::lower_bound(resets_.begin(), resets_.end(), position, [](const Reset& r, int p) { return r.after < p; });
    // Of the resets that reach this position, this one has the highest mark, so one comparison
    // with seen tells whether any came since the cursor was last used. A reset after 5 leaves
    // position 5 alone and reaches 6.
    if (beyond != resets_.begin() && std::prev(beyond)->mark > c.seen) {
        c.counter = 0;
        c.attempt = 1;
    }
    c.seen = mark_;
    return c;
}

int FreePositions::firstFrom(int from, int to, const FreePositions& other, bool inOther) const {
    if (from > to) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(from);
    const auto end = static_cast<std::size_t>(to);
    const auto word = [&](std::size_t index) {
        return words_[index] & (inOther ? other.words_[index] : ~other.words_[index]);
    };
    std::size_t index = at / wordBits;
    std::uint64_t bits = word(index) & (~std::uint64_t{0} << (at % wordBits));
    for (;;) {
        if (bits != 0) {
            const std::size_t found = index * wordBits + static_cast<std::size_t>(std::countr_zero(bits));
            return found <= end ? static_cast<int>(found) : 0;
        }
        if (++index > end / wordBits) {
            return 0;
        }
        bits = word(index);
    }
}

void FreePositions::copyAfter(int position, const FreePositions& other) {
    const auto first = static_cast<std::size_t>(position) + 1;
    std::size_t index = first / wordBits;
    const std::uint64_t later = ~std::uint64_t{0} << (first % wordBits);
    words_[index] = (words_[index] & ~later) | (other.words_[index] & later);
    for (++index; index < words_.size(); ++index) {
        words_[index] = other.words_[index];
    }
}

void FreePositions::addFrom(int from, int to, const FreePositions& other) {
    if (from > to) {
        return;
    }
    const auto first = static_cast<std::size_t>(from);
    const auto last = static_cast<std::size_t>(to);
    for (std::size_t index = first / wordBits; index <= last / wordBits; ++index) {
        std::uint64_t range = ~std::uint64_t{0};
        if (index == first / wordBits) {
            range &= ~std::uint64_t{0} << (first % wordBits);
        }
        if (index == last / wordBits) {
            range &= ~std::uint64_t{0} >> (wordBits - 1 - last % wordBits);
        }
        words_[index] |= other.words_[index] & range;
    }
}

void Candidate::reset(int positions, bool allFree) {
    pairs.clear();
    partners.assign(static_cast<std::size_t>(positions) + 1, allFree ? freePosition : declaredUnpaired);
    free.assign(positions, allFree);
    free.set(0, false);
    open.assign(positions, true);
    open.set(0, false);
    freeCount = allFree ? positions : 0;
}

// The position must not be free already, as freeCount goes up on each call without a look at the
// set.
void Candidate::setFree(int position) {
    partners[static_cast<std::size_t>(position)] = freePosition;
    free.set(position, true);
    open.set(position, true);
    ++freeCount;
}

// The position stays in open, which sets it apart from a paired one, and taking pairs back does
// not free it again.
void Candidate::declareUnpaired(int position) {
    partners[static_cast<std::size_t>(position)] = declaredUnpaired;
    free.set(position, false);
    --freeCount;
}

void Candidate::add(const Pair& pair) {
    pairs.push_back(pair);
    partners[static_cast<std::size_t>(pair.white)] = pair.black;
    partners[static_cast<std::size_t>(pair.black)] = pair.white;
    free.set(pair.white, false);
    free.set(pair.black, false);
    open.set(pair.white, false);
    open.set(pair.black, false);
    freeCount -= 2;
}

Pair Candidate::removeLast() {
    const Pair pair = pairs.back();
    pairs.pop_back();
    setFree(pair.white);
    setFree(pair.black);
    return pair;
}

GroupSearch::GroupSearch(RoundState& state)
    : state_(state), n_(state.size()), floaters_(state.floaterCount()), test_(state, state.size()) {}

void GroupSearch::run() {
    state_.searchStopped = false;
    state_.searchEnded = false;
    start();
    if (n_ <= 1) {
        return;
    }
    Next next = beginning();
    while (next != Next::Done) {
        switch (next) {
            case Next::Step:
                switch (step()) {
                    case StepResult::Exhausted:
                        next = afterExhausted();
                        break;
                    case StepResult::Complete:
                        next = Next::RateComplete;
                        break;
                    case StepResult::End:
                        next = Next::FinalRating;
                        break;
                }
                break;
            case Next::RateComplete:
                next = afterComplete();
                break;
            case Next::FinalRating:
                next = finalRating();
                break;
            case Next::Done:
                break;
        }
    }
}

// Runs at the beginning and again from afterComplete() when the partner order falls back, so the
// cursors, spent sets, graphs and test count are all set up anew here.
void GroupSearch::start() {
    candidate_.reset(n_, true);
    candidate_.floaterPairTakenBack = false;
    state_.baseRating = 1;
    state_.totalRating = 1;
    test_.clearCount();
    if (n_ <= 1) {
        return;
    }
    buildClasses();
    memo_.clear(n_);
    if (state_.progress != nullptr) {
        state_.progress->groupStarted(n_, state_.threshold);
    }
    test_.start(state_.group);
    cursors_.assign(n_);
    for (std::optional<MaximumMatching>& g : graphs_) {
        g.reset();
    }
    spentAtFirst_.assign(n_, false);
    for (int position = 1; position <= n_; ++position) {
        // A class whose first attempt is already 0 has no list to look in, so its positions begin
        // as spent and nextMaker() passes over them.
        spentAtFirst_.set(position, state_.order.at(1, classOf_[static_cast<std::size_t>(position)]) == 0);
    }
    spent_ = spentAtFirst_;
    p_ = 1;
    lastUnpaired_ = 0;
}

void GroupSearch::buildClasses() {
    classOf_.assign(static_cast<std::size_t>(n_) + 1, 0);
    classLists_.assign(4, {});
    // With 10 positions and 2 floaters upperEnd is 2 + 5 = 7: positions 1 and 2 are floaters, 3 to
    // 7 upper, 8 to 10 lower. With 7 floaters the sum of 12 is cut to 10 and the lower class stays
    // empty.
    const int upperEnd = std::min(n_, floaters_ + n_ / 2);
    for (int position = 1; position <= n_; ++position) {
        const int positionClass = position <= floaters_ ? floaterClass : position <= upperEnd ? upperClass : lowerClass;
        classOf_[static_cast<std::size_t>(position)] = positionClass;
        classLists_[static_cast<std::size_t>(positionClass)].push_back(position);
    }
}

// Position p keeps its own cursor and goes on with its next candidate; the later ones start over,
// because what they tried was tried against an earlier choice of p.
void GroupSearch::resetAfter(int p) {
    cursors_.resetAfter(p);
    spent_.copyAfter(p, spentAtFirst_);
}

// The position tries its next candidate in the partner order; false when it has none left.
// Entries that are taken, or the position itself, are passed over without a pair test.
bool GroupSearch::findPartner(int p) {
    const std::pair<int, int> cursor = cursors_.read(p);
    int counter = cursor.first;
    int attempt = cursor.second;
    const auto orderNow = [&] { return state_.order.at(attempt, classOf_[static_cast<std::size_t>(p)]); };
    const auto keep = [&](bool spent) {
        cursors_.set(p, counter, attempt);
        setSpent(p, spent);
    };
    for (;;) {
        ++counter;
        // The size of v names the class list and its sign the direction, front to back when
        // positive; 0 closes the order.
        const int v = orderNow();
        if (v == 0) {
            keep(true);
            return false;
        }
        const std::vector<int>& list = classLists_[static_cast<std::size_t>(std::abs(v))];
        const int length = static_cast<int>(list.size());
        // An empty list ends here too, since counter is at least 1, so front() and back() below
        // always have an entry.
        if (counter > length) {
            counter = 0;
            ++attempt;
            if (orderNow() == 0) {
                keep(true);
                return false;
            }
            continue;
        }
        // A class list holds consecutive positions.
        const int first = list.front();
        const int last = list.back();
        // For a list of 8 to 10 read backwards, counter 1 gives 10; if 10 is taken, lastFrom()
        // finds 9 and the counter is then set to 10 - 9 + 1 = 2.
        int q = v > 0 ? first + counter - 1 : last - counter + 1;
        while (q != 0 && (q == p || !candidate_.isFree(q))) {
            q = v > 0 ? candidate_.free.firstFrom(q + 1, last) : candidate_.free.lastFrom(q - 1, first);
        }
        if (q == 0) {
            // Nobody is left in this direction, so the counter is put at the end and the next turn
            // moves on to the following attempt.
            counter = length;
            continue;
        }
        counter = v > 0 ? q - first + 1 : last - q + 1;
        const PairOutcome outcome = test_.test(p, q, static_cast<int>(candidate_.pairs.size()));
        if (outcome.verdict != PairVerdict::Accepted) {
            continue;
        }
        // The cursor is stored at the accepted entry, so that after the pair is taken back the
        // search continues with the one behind it.
        keep(false);
        candidate_.add(outcome.pair);
        return true;
    }
}

GroupSearch::StepResult GroupSearch::step() {
    for (;;) {
        if (candidate_.isFree(p_) && !findPartner(p_)) {
            return StepResult::Exhausted;
        }
        ++p_;
        if (p_ > n_ || candidate_.freeCount <= 1) {
            return listEnded();
        }
        cursors_.set(p_, 0, 1);
        setSpent(p_, spentAtFirst_.test(p_));
    }
}

// The makers have all had their turn: a candidate that can be rated as complete, or the end.
GroupSearch::StepResult GroupSearch::listEnded() {
    if (candidate_.freeCount < 2) {
        return StepResult::Complete;
    }
    // At least two positions are still free. If one of them behind the last declared unpaired is
    // spent, the candidate goes to afterComplete(), which can take pairs back; if none is,
    // finalRating() closes the search unless the shortcut is due.
    const bool spentLeft = candidate_.free.firstFrom(lastUnpaired_ + 1, n_, spent_, true) != 0;
    return spentLeft ? StepResult::Complete : StepResult::End;
}

GroupSearch::Next GroupSearch::afterExhausted() {
    // lastUnpaired_ climbs one at a time here, so p_ is the first position not yet given up. With
    // its candidates gone it stays without a partner, and the search starts afresh from the next
    // one.
    if (p_ == lastUnpaired_ + 1) {
        candidate_.declareUnpaired(p_);
        lastUnpaired_ = p_;
        if (p_ >= n_ - 1 || candidate_.freeCount < 2) {
            return Next::FinalRating;
        }
        ++p_;
        cursors_.set(p_, 0, 1);
        setSpent(p_, spentAtFirst_.test(p_));
        resetAfter(p_);
        return Next::Step;
    }
    const int maker = nextMaker();
    if (maker != 0) {
        p_ = maker;
        return Next::Step;
    }
    return Next::RateComplete;
}

// Whether every list the class looks in, at any attempt, holds nobody free but the position
// itself: then trying it makes no pair test and spends it, wherever its counter stands.
bool GroupSearch::nobodyToTry(int positionClass, int position) const {
    for (int attempt = 1;; ++attempt) {
        const int v = state_.order.at(attempt, positionClass);
        if (v == 0) {
            return true;
        }
        const std::vector<int>& list = classLists_[static_cast<std::size_t>(std::abs(v))];
        if (list.empty()) {
            continue;
        }
        int other = candidate_.free.firstFrom(list.front(), list.back());
        if (other == position) {
            other = candidate_.free.firstFrom(position + 1, list.back());
        }
        if (other != 0) {
            return false;
        }
    }
}

// The next position to go on from: the first free one with attempts left. Runs of free
// positions that have nobody left to try are spent at once, as trying them one by one
// would, so that a search over many floaters with few partners does not walk them all.
int GroupSearch::nextMaker() {
    int from = 1;
    for (;;) {
        const int maker = candidate_.free.firstFrom(from, n_, spent_, false);
        if (maker == 0 || maker == lastUnpaired_ + 1) {
            return maker;
        }
        const int positionClass = classOf_[static_cast<std::size_t>(maker)];
        if (!nobodyToTry(positionClass, maker)) {
            return maker;
        }
        // The position after the last one left unpaired is tried on its own: exhausted, it is
        // declared unpaired.
        int end = classLists_[static_cast<std::size_t>(positionClass)].back();
        if (maker <= lastUnpaired_ && lastUnpaired_ < end) {
            end = lastUnpaired_;
        }
        // One answer serves the whole run, as positions of a class look in the same lists: had
        // another of them been free in a list searched, nobodyToTry() would have found it.
        spent_.addFrom(maker, end, candidate_.free);
        from = end + 1;
    }
}

GroupSearch::Next GroupSearch::afterComplete() {
    rate();
    if (stopped()) {
        return Next::Done;
    }
    // The count is looked at only after a rating, so it can be well past 10000 by then. start()
    // does not set fallbackAllowed again, so the restarted search does not come back into this
    // branch.
    if (test_.count() > fallbackAfterTests && state_.fallbackAllowed) {
        state_.order.fallBack();
        state_.fallbackAllowed = false;
        start();
        return beginning();
    }
    if (candidate_.pairs.empty()) {
        state_.searchEnded = true;
        state_.totalRating = totalRatingAtEnd(state_, candidate_.floaterPairTakenBack, n_);
        return Next::Done;
    }
    takeBackLast();
    return Next::Step;
}

GroupSearch::Next GroupSearch::finalRating() {
    // The first complete candidate is built in place of this one, and the search goes on
    // from there.
    if (shortcutDue()) {
        return afterComplete();
    }
    // No pair is taken back from here. searchEnded is set only when the rating did not stop the
    // search, so the two flags tell the endings apart.
    rate();
    if (!stopped()) {
        state_.searchEnded = true;
        state_.totalRating = totalRatingAtEnd(state_, candidate_.floaterPairTakenBack, n_);
    }
    return Next::Done;
}

void GroupSearch::takeBackLast() {
    const Pair pair = candidate_.removeLast();
    test_.takenBack(pair);
    // Floaters hold positions 1 to floaters_, so this catches a pair with at least one of them.
    // The flag stays up until start() clears it and goes into the total rating at the end.
    if (pair.white <= floaters_ || pair.black <= floaters_) {
        candidate_.floaterPairTakenBack = true;
    }
    p_ = pair.maker;
    resetAfter(p_);
}

// A search that can only take a complete candidate and has none to find ends at once.
GroupSearch::Next GroupSearch::beginning() {
    if (onlyCompleteCounts() && !completable()) {
        if (state_.counts != nullptr) {
            ++state_.counts->searchesCut;
        }
        state_.searchEnded = true;
        state_.totalRating = totalRatingAtEnd(state_, candidate_.floaterPairTakenBack, n_);
        return Next::Done;
    }
    return Next::Step;
}

void GroupSearch::rate() {
    // The candidate in hand is replaced before it is rated, which is why finalRating() checks for
    // the shortcut before rating anything itself.
    if (shortcutDue()) {
        buildFirstComplete();
    }
    rateCandidate(state_, candidate_, test_, {false, n_, &memo_});
    askWhetherToStop(state_, test_);
}

}  // namespace swiss::engines::topdown

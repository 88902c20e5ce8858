#include "engines/seeker/group_search.hpp"

#include <cstdlib>

#include "engines/frame/rules.hpp"

namespace swiss::engines::seeker {
namespace {

enum Category : int { WhiteFloater = 1, BlackFloater = 2, WhiteSeeker = 3, BlackSeeker = 4 };

// The candidates of each attempt by the maker's category: k > 0 the positions of category
// list k from its first to its last, k < 0 those of list -k from its last to its first, 0
// none left.
constexpr int partnerOrder[6][5] = {
    {0, 0, 0, 0, 0},
    {0, BlackSeeker, WhiteSeeker, BlackSeeker, WhiteSeeker},
    {0, WhiteSeeker, BlackSeeker, WhiteSeeker, BlackSeeker},
    {0, BlackFloater, WhiteFloater, BlackFloater, WhiteFloater},
    {0, -WhiteFloater, -BlackFloater, WhiteFloater, BlackFloater},
    {0, 0, 0, 0, 0},
};

// Below this a pairing leaves nobody costing anything and pairs all it can.
constexpr double freeOfCost = 0.3;

}  // namespace

GroupSearch::GroupSearch(const SearchSetting& setting, BestPairing& best)
    : setting_(setting),
      best_(best),
      bound_(*this),
      n_(setting.group.size()),
      positions_(static_cast<std::size_t>(n_) + 1) {}

void GroupSearch::run() {
    if (n_ <= 1) {
        return;
    }
    fixCategories();
    setting_.progress.groupStarted(n_, setting_.group.score);
    free_ = n_;
    p_ = 1;
    for (;;) {
        switch (step()) {
            case Step::EndReached:
                rate();
                return;
            case Step::OutOfCandidates:
                if (p_ <= lastGivenUp_ + 1) {
                    if (!giveUpAndGoOn()) {
                        rate();
                        return;
                    }
                    continue;
                }
                if (const auto next = firstFreeWithCandidatesLeft()) {
                    p_ = *next;
                    continue;
                }
                [[fallthrough]];
            case Step::RatePairing:
                rate();
                if (stop_ || pairs_.empty() || !resumeAfterTakeBack()) {
                    return;
                }
                continue;
        }
    }
}

void GroupSearch::fixCategories() {
    const ScoreGroup& group = setting_.group;
    for (int i = 1; i <= n_; ++i) {
        Position& position = at(i);
        if (i <= group.floaters) {
            const bool white = colourValue(setting_.field[group.player(i)]) < 0;
            position.category = white ? WhiteFloater : BlackFloater;
        } else {
            position.category = i <= group.floaters + group.whites ? WhiteSeeker : BlackSeeker;
        }
        auto& list = categoryLists_[static_cast<std::size_t>(position.category)];
        list.push_back(i);
        position.listIndex = static_cast<int>(list.size());
    }
}

int GroupSearch::partnerCategory(const Position& position) const {
    return partnerOrder[position.attempt][position.category];
}

// Extends the path from p: finds p a partner, then moves on to the next free position, until
// a pairing is to be rated or a position runs out of candidates.
GroupSearch::Step GroupSearch::step() {
    bool searching = isFree(p_);
    for (;;) {
        if (searching && !findPartner()) {
            return Step::OutOfCandidates;
        }
        ++p_;
        if (p_ > n_ || free_ <= 1) {
            if (free_ < 2 || someSkippedAfterGivenUp()) {
                return Step::RatePairing;
            }
            return Step::EndReached;
        }
        at(p_).attempt = 1;
        at(p_).counter = 0;
        searching = isFree(p_);
    }
}

// Tries p's candidates in order until one passes the pair test, and pairs them.
bool GroupSearch::findPartner() {
    while (const auto candidate = nextCandidate()) {
        if (*candidate == p_ || !isFree(*candidate)) {
            continue;
        }
        ++tests_;
        const auto outcome = setting_.test.test(setting_.group.player(p_), setting_.group.player(*candidate),
                                                pairsMade(), clubRefusals_);
        setting_.progress.pairTested();
        if (!outcome.accepted()) {
            continue;
        }
        makePair(*candidate, outcome.makerPlaysWhite);
        if (boundingOn() && !branchMayImprove(p_ + 1)) {
            takeBackLast();
            continue;
        }
        return true;
    }
    return false;
}

std::optional<int> GroupSearch::nextCandidate() {
    Position& position = at(p_);
    for (;;) {
        ++position.counter;
        const int k = partnerCategory(position);
        if (k == 0) {
            return std::nullopt;
        }
        const auto& list = categoryLists_[static_cast<std::size_t>(std::abs(k))];
        const int count = static_cast<int>(list.size());
        if (position.counter > count) {
            position.counter = 0;
            if (position.attempt < attemptCount) {
                ++position.attempt;
            }
            continue;
        }
        int entry = k > 0 ? position.counter : count - position.counter + 1;
        // A white seeker looking among the white seekers tries those after him first.
        if (position.category == WhiteSeeker && k == WhiteSeeker) {
            entry = position.counter + (p_ - setting_.group.floaters);
            if (entry > count) {
                entry -= count;
            }
        }
        return list[static_cast<std::size_t>(entry) - 1];
    }
}

void GroupSearch::makePair(int candidate, bool makerPlaysWhite) {
    const SearchPair pair = makerPlaysWhite ? SearchPair{p_, candidate, true} : SearchPair{candidate, p_, false};
    pairs_.push_back(pair);
    at(p_).partner = candidate;
    at(candidate).partner = p_;
    free_ -= 2;
}

// The last pair comes off; its maker goes on with his next candidate.
void GroupSearch::takeBackLast() {
    const SearchPair pair = pairs_.back();
    pairs_.pop_back();
    at(pair.white).partner = freePosition;
    at(pair.black).partner = freePosition;
    free_ += 2;
    p_ = pair.maker();
    restartAfter(p_);
}

// After a rated pairing. While the rest of the branch above cannot beat the best, it is left
// at once; false when that leaves the whole search.
bool GroupSearch::resumeAfterTakeBack() {
    takeBackLast();
    while (boundingOn() && !branchMayImprove(p_)) {
        if (pairs_.empty()) {
            return false;
        }
        takeBackLast();
    }
    return true;
}

bool GroupSearch::giveUpAndGoOn() {
    at(p_).partner = givenUpPosition;
    --free_;
    lastGivenUp_ = p_;
    if (p_ >= n_ - 1 || free_ < 2) {
        return false;
    }
    ++p_;
    at(p_).attempt = 1;
    at(p_).counter = 0;
    restartAfter(p_);
    return true;
}

void GroupSearch::restartAfter(int position) {
    for (int i = position + 1; i <= n_; ++i) {
        at(i).attempt = 1;
        at(i).counter = 0;
    }
}

std::optional<int> GroupSearch::firstFreeWithCandidatesLeft() const {
    for (int i = 1; i <= n_; ++i) {
        if (isFree(i) && partnerCategory(at(i)) != 0) {
            return i;
        }
    }
    return std::nullopt;
}

bool GroupSearch::someSkippedAfterGivenUp() const {
    for (int i = lastGivenUp_ + 1; i <= n_; ++i) {
        if (isFree(i) && partnerCategory(at(i)) == 0) {
            return true;
        }
    }
    return false;
}

// Rates the pairing on the path and keeps it when it beats the best: more pairs, or as many
// at a lower cost, or the same cost with later floaters left over.
void GroupSearch::rate() {
    stop_ = false;
    if (pairs_.empty() || pairs_.size() < best_.pairs.size()) {
        return;
    }
    std::vector<int> unpaired;
    float cost = 0;
    int squares = 0;
    for (int i = 1; i <= n_; ++i) {
        if (isFree(i) || isGivenUp(i)) {
            unpaired.push_back(i);
            const auto& leftover = setting_.leftover[static_cast<std::size_t>(i)];
            cost += static_cast<float>(leftoverTerm(leftover, static_cast<int>(unpaired.size())));
            squares += leftover.squareWeight;
            if (static_cast<int>(unpaired.size()) == mostUnpaired && i < n_) {
                return;
            }
        }
    }
    const bool better =
        pairs_.size() > best_.pairs.size() || cost < best_.cost || (cost == best_.cost && squares < best_.squareSum);
    if (!better) {
        return;
    }
    best_.pairs = pairs_;
    best_.unpaired.clear();
    for (const int i : unpaired) {
        best_.unpaired.push_back(setting_.group.player(i));
    }
    best_.cost = cost;
    best_.squareSum = squares;
    const int fullPairs = n_ / 2;
    stop_ = static_cast<double>(cost) - pairsMade() + fullPairs < freeOfCost;
}

bool GroupSearch::boundingOn() const {
    const Shortcuts& shortcuts = setting_.shortcuts;
    return (shortcuts.pairBound || shortcuts.leftoverBound) && tests_ >= shortcuts.testsBeforeBounding;
}

bool GroupSearch::branchMayImprove(int makersFrom) {
    return bound_.mayImprove(makersFrom);
}

}  // namespace swiss::engines::seeker

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engines/frame/maximum_matching.hpp"
#include "engines/topdown/pair_test.hpp"
#include "engines/topdown/round_state.hpp"

namespace swiss::engines::topdown {

// The free positions of a candidate as bits, so that a search passes over the taken ones
// at once.
class FreePositions {
public:
    void assign(int positions, bool free);
    void set(int position, bool free);
    [[nodiscard]] bool test(int position) const {
        const auto at = static_cast<std::size_t>(position);
        return ((words_[at / wordBits] >> (at % wordBits)) & 1U) != 0;
    }
    // The first free position from `from` up to `to`, or 0.
    [[nodiscard]] int firstFrom(int from, int to) const;
    // The last free position from `from` down to `to`, or 0.
    [[nodiscard]] int lastFrom(int from, int to) const;
    // The first position from `from` up to `to` that is in this set and, as `inOther` says,
    // in the other set or not, or 0.
    [[nodiscard]] int firstFrom(int from, int to, const FreePositions& other, bool inOther) const;
    // The positions after `position` as the other set has them.
    void copyAfter(int position, const FreePositions& other);
    // Adds the positions from `from` to `to` that the other set holds.
    void addFrom(int from, int to, const FreePositions& other);

private:
    static constexpr std::size_t wordBits = 64;
    std::vector<std::uint64_t> words_;
};

// The candidate a search is building: who sits with whom, and the pairs in the order they
// were made.
struct Candidate {
    std::vector<int> partners;  // by position, 1..n
    std::vector<Pair> pairs;
    FreePositions free;
    FreePositions open;  // free or declared unpaired: in no pair
    int freeCount = 0;
    bool floaterPairTakenBack = false;

    // Every position free, or every one out of the search.
    void reset(int positions, bool allFree);
    void setFree(int position);
    void declareUnpaired(int position);
    [[nodiscard]] bool isFree(int position) const { return free.test(position); }
    [[nodiscard]] int partnerOf(int position) const { return partners[static_cast<std::size_t>(position)]; }
    void add(const Pair& pair);
    Pair removeLast();
};

// Each position's candidate counter and attempt. Taking a pair back resets every later
// position; the reset is kept as a mark and applied when a position is next looked at, so
// that it costs nothing for the positions the search never comes back to.
class SearchCursors {
public:
    void assign(int positions);
    // The counter, then the attempt.
    [[nodiscard]] std::pair<int, int> read(int position) {
        const Cursor& c = fresh(position);
        return {c.counter, c.attempt};
    }
    // Overwrites what a reset would have changed, so no reset needs looking up.
    void set(int position, int counter, int attempt) {
        Cursor& c = cursors_[static_cast<std::size_t>(position)];
        c.counter = counter;
        c.attempt = attempt;
        c.seen = mark_;
    }
    void resetAfter(int position);

private:
    struct Cursor {
        int counter = 0;
        int attempt = 1;
        long seen = 0;
    };
    struct Reset {
        int after;
        long mark;
    };
    Cursor& fresh(int position);

    std::vector<Cursor> cursors_;
    std::vector<Reset> resets_;  // `after` rising, each newer than the one below it
    long mark_ = 0;
};

// What the ratings of one search look up again and again about its positions, kept as they
// are first found: the group, its floaters and the next group do not change while it runs.
class RatingMemo {
public:
    void clear(int positions);
    // Each gives the stored answer, or stores the one `find` gives.
    template <class Find>
    bool floater(int position, Find find) {
        return recall(floaters_, static_cast<std::size_t>(position), find);
    }
    template <class Find>
    bool partnerBelow(int position, Find find) {
        return recall(partnersBelow_, static_cast<std::size_t>(position), find);
    }
    template <class Find>
    bool mayMeet(int a, int b, Find find) {
        if (meetings_.empty()) {
            meetings_.assign(positions_ * positions_, unknown);
        }
        return recall(meetings_, static_cast<std::size_t>(a) * positions_ + static_cast<std::size_t>(b), find);
    }

private:
    static constexpr std::int8_t unknown = -1;
    template <class Find>
    static bool recall(std::vector<std::int8_t>& kept, std::size_t at, Find find) {
        if (kept[at] == unknown) {
            kept[at] = find() ? 1 : 0;
        }
        return kept[at] == 1;
    }
    std::size_t positions_ = 0;
    std::vector<std::int8_t> floaters_;
    std::vector<std::int8_t> partnersBelow_;
    std::vector<std::int8_t> meetings_;  // only for groups small enough to weigh passed-over players
};

// What the rating of a candidate needs to know about the search that made it.
struct RatingFrame {
    bool inHalves = false;
    int searched = 0;  // positions the search pairs: n, or both halves' length
    RatingMemo* memo = nullptr;
};

// Rates the current candidate against the best pairing, takes it when it is better and
// applies the stop rule; then the director may be asked whether to stop.
void rateCandidate(RoundState& state, const Candidate& candidate, const PairTest& test, const RatingFrame& frame);
// After a rating: the question, once the search has used its budget of pair tests.
void askWhetherToStop(RoundState& state, PairTest& test);
// The total rating a search gives when it has run out.
float totalRatingAtEnd(const RoundState& state, bool floaterPairTakenBack, int searched);

// One depth-first search of the whole group with the partner order, pass and attempt in
// force; it leaves its best pairing and how it ended in the round state.
class GroupSearch {
public:
    explicit GroupSearch(RoundState& state);
    void run();

private:
    enum class StepResult : std::uint8_t { Exhausted, Complete, End };
    enum class Next : std::uint8_t { Step, RateComplete, FinalRating, Done };

    void start();
    Next beginning();
    void buildClasses();
    StepResult step();
    bool findPartner(int p);
    StepResult listEnded();
    Next afterExhausted();
    int nextMaker();
    [[nodiscard]] bool nobodyToTry(int positionClass, int position) const;
    Next afterComplete();
    Next finalRating();
    void takeBackLast();
    void resetAfter(int p);
    void rate();
    // Where every position stands whose attempts are spent: it has no partner left to try.
    void setSpent(int position, bool spent) { spent_.set(position, spent); }
    [[nodiscard]] bool stopped() const { return state_.searchStopped; }

    // Where only a complete candidate can be taken and nobody is asked, the search goes
    // straight to the first complete candidate in its own order, or ends when there is none.
    [[nodiscard]] bool onlyCompleteCounts() const;
    [[nodiscard]] bool shortcutDue() const {
        return test_.count() >= state_.inputs.pairTestBudget && onlyCompleteCounts();
    }
    [[nodiscard]] bool completable();
    // In a large group the conflicts of one colour are rationed while some are left.
    [[nodiscard]] int conflictsLeft() const;
    [[nodiscard]] bool conflictsRationed() const;
    [[nodiscard]] bool wishesRationedColour(int position) const;
    enum class Graph : std::uint8_t { Unrationed, Rationed, Wishing, Mixed };
    MaximumMatching& graph(Graph kind);
    // Brings the graph's vertices in line with the free positions (and `alsoPresent`, unless
    // 0), the stand-in present as asked, and mends its matching up to `enough` pairs.
    void followFreePositions(MaximumMatching& g, int alsoPresent, bool standIn,
                             int enough = std::numeric_limits<int>::max());
    [[nodiscard]] std::vector<bool> completingPartners(int partner, Graph kind);
    void judgeAllPairs();
    void buildFirstComplete();
    bool giveCompletingPartner(int p);

    RoundState& state_;
    int n_;
    int floaters_;
    PairTest test_;
    Candidate candidate_;
    std::vector<int> classOf_;
    SearchCursors cursors_;
    FreePositions spent_;
    FreePositions spentAtFirst_;  // the classes without a first attempt
    // For the shortcut: the pair test's verdicts by two positions, and the graphs of the
    // pairs it accepts, whose matchings are mended as positions are taken and freed. Vertex 0
    // stands in for the player left over when an odd number are free.
    static constexpr std::uint8_t refusedPair = 255;
    std::vector<std::uint8_t> judged_;
    std::array<std::optional<MaximumMatching>, 4> graphs_;
    std::vector<std::vector<int>> classLists_;
    RatingMemo memo_;
    int p_ = 1;
    int lastUnpaired_ = 0;
};

// The search once more over the upper and the lower half that the best pairing suggests:
// every upper entry tries the lower entries in order.
class HalvesSearch {
public:
    explicit HalvesSearch(RoundState& state);
    void run();

private:
    enum class Next : std::uint8_t { Step, Exhausted, ListEnded, Done };

    Next step();
    Next afterExhausted();
    int nextMaker();
    [[nodiscard]] bool nobodyToTry(int positionClass, int position) const;
    Next afterListEnded();
    Next rateAndTakeBack();
    bool takeBackLast();
    void rate();
    [[nodiscard]] bool anyUpperEntryLeft() const;
    [[nodiscard]] int upperIndexOf(int position) const;

    RoundState& state_;
    std::vector<int> upper_;
    std::vector<int> lower_;
    int searched_;
    PairTest test_;
    Candidate candidate_;
    std::vector<int> counter_;  // by upper index, 1-based
    RatingMemo memo_;
    int p_ = 1;
    int lastUnpaired_ = 0;
};

}  // namespace swiss::engines::topdown

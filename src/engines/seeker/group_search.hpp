#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engines/frame/progress.hpp"
#include "engines/seeker/best_pairing.hpp"
#include "engines/seeker/branch_bound.hpp"
#include "engines/seeker/pair_test.hpp"
#include "engines/seeker/score_group.hpp"
#include "engines/seeker/seeker.hpp"

namespace swiss::engines::seeker {

// What one search of a group works with besides the group itself.
struct SearchSetting {
    const ScoreGroup& group;
    const Field& field;
    SeekPairTest test;
    std::vector<LeftoverCost> leftover;  // by position, element 0 unused
    Shortcuts shortcuts;
    PairingProgress& progress;
};

// One depth-first search of a score group. Every free position in turn takes the next
// allowed candidate from a fixed partner order by its category; a position out of
// candidates is given up (for the rest of the search) when nothing stands between it and
// the last one given up, else skipped (it stays free for later makers). Every pairing
// reached is rated and the best kept; then the last pair is taken back and its maker tries
// on. The search ends early at a pairing that costs nothing and pairs all it can.
class GroupSearch {
public:
    GroupSearch(const SearchSetting& setting, BestPairing& best);
    void run();

    // For the branch bound: the state of the path.
    [[nodiscard]] int size() const { return n_; }
    [[nodiscard]] bool isFree(int position) const { return at(position).partner == freePosition; }
    [[nodiscard]] bool isGivenUp(int position) const { return at(position).partner == givenUpPosition; }
    [[nodiscard]] int pairsMade() const { return static_cast<int>(pairs_.size()); }
    [[nodiscard]] int freeCount() const { return free_; }
    [[nodiscard]] int clubRefusals() const { return clubRefusals_; }
    [[nodiscard]] const SearchSetting& setting() const { return setting_; }
    [[nodiscard]] const BestPairing& best() const { return best_; }

private:
    enum class Step { OutOfCandidates, EndReached, RatePairing };
    static constexpr int freePosition = -1;
    static constexpr int givenUpPosition = 999;
    static constexpr int attemptCount = 5;

    struct Position {
        int partner = freePosition;
        int attempt = 1;
        int counter = 0;
        int category = 0;
        int listIndex = 0;  // in its category list, from 1
    };

    void fixCategories();
    [[nodiscard]] int partnerCategory(const Position& position) const;

    Step step();
    bool findPartner();
    std::optional<int> nextCandidate();
    void makePair(int candidate, bool makerPlaysWhite);
    void takeBackLast();
    bool resumeAfterTakeBack();
    bool giveUpAndGoOn();
    void restartAfter(int position);
    [[nodiscard]] std::optional<int> firstFreeWithCandidatesLeft() const;
    [[nodiscard]] bool someSkippedAfterGivenUp() const;

    void rate();
    [[nodiscard]] bool boundingOn() const;
    [[nodiscard]] bool branchMayImprove(int makersFrom);

    [[nodiscard]] Position& at(int position) { return positions_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] const Position& at(int position) const { return positions_[static_cast<std::size_t>(position)]; }

    const SearchSetting& setting_;
    BestPairing& best_;
    BranchBound bound_;
    int n_;
    std::vector<Position> positions_;
    std::array<std::vector<int>, 5> categoryLists_;  // 1..4
    std::vector<SearchPair> pairs_;
    int p_ = 1;
    int lastGivenUp_ = 0;
    int free_ = 0;
    int clubRefusals_ = 0;
    long tests_ = 0;
    bool stop_ = false;
};

}  // namespace swiss::engines::seeker

#pragma once

#include <array>
#include <vector>

#include "engines/median/median.hpp"
#include "engines/median/pair_test.hpp"
#include "engines/median/rating.hpp"
#include "engines/median/score_group.hpp"

namespace swiss::engines::median {

// The group split by place and colour wish: floaters at the top (categories 1, 2), floaters
// at the end (3, 4), the upper half S1 (5, 6) and the lower half S2 (7, 8); odd categories
// hold the players whose colour value is 0 or less. Each lists its positions ascending.
class Categories {
public:
    static constexpr int count = 8;

    Categories(const ScoreGroup& group, const Field& field, int upperHalfEnd);

    [[nodiscard]] const std::vector<int>& members(int category) const {
        return members_[static_cast<std::size_t>(category) - 1];
    }
    [[nodiscard]] int of(int position) const { return categoryOf_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] int upperHalfEnd() const { return upperHalfEnd_; }

    // For a try whose float candidate sits in the lower half, the last position of the upper
    // half joins the lower half at its front; `restore` puts it back at the end of its own.
    void lendUpperHalfEnd();
    void restore();

private:
    std::vector<int>& list(int category) { return members_[static_cast<std::size_t>(category) - 1]; }

    std::array<std::vector<int>, count> members_;
    std::vector<int> categoryOf_;  // by position
    int upperHalfEnd_;
    bool lent_ = false;
};

// The order in which the search gives the positions their partners: in the median group the
// floaters from above, then those from below from the lowest-placed up, then the rest.
std::vector<int> visitOrder(const ScoreGroup& group, Part part);

// Where the upper half ends: half the group shifted by the floaters at its two ends, the
// whole group when floaters make up half of it, and one more in an odd group.
int upperHalfEnd(const ScoreGroup& group);

// Who may be left out of an odd group, in the order they are tried.
std::vector<int> floatCandidates(const ScoreGroup& group, const GroupSetting& setting, const Categories& categories,
                                 const MeetingRule& rule, bool relaxed);

// One pass over a group: every float candidate in turn, and with the relaxation switch on
// once more with absolute colours ignored, until a pairing is good enough.
class GroupPairing {
public:
    GroupPairing(const ScoreGroup& group, const GroupSetting& setting, GroupTools tools, const Shortcuts& shortcuts,
                 BestPairing& best)
        : group_(group), setting_(setting), tools_(tools), shortcuts_(shortcuts), best_(best) {}

    // Returns whether the pass ended relaxed.
    bool run(Pass pass);

private:
    // Returns whether a try was good enough to end the group.
    bool pairAsCategorised(PairTest& test, Rating& rating);

    const ScoreGroup& group_;
    const GroupSetting& setting_;
    GroupTools tools_;
    const Shortcuts& shortcuts_;
    BestPairing& best_;
};

}  // namespace swiss::engines::median

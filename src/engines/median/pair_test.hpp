#pragma once

#include <cstdint>
#include <vector>

#include "engines/median/score_group.hpp"

namespace swiss::engines::median {

enum class PairVerdict : std::uint8_t {
    Accepted,
    ClubRule,
    MetBefore,
    FloatRule,
    BothMustHaveBlack,
    BothMustHaveWhite,
};

struct PairOutcome {
    PairVerdict verdict = PairVerdict::Accepted;
    int white = 0;  // positions, when accepted
    int black = 0;
};

// Whether two positions of a group may be paired in the pass in force, and who gets White.
class PairTest {
public:
    PairTest(const ScoreGroup& group, const GroupSetting& setting, GroupTools tools, Pass pass)
        : group_(group), setting_(setting), tools_(tools), pass_(pass) {}

    // The group's relaxed restart drops the club rule and the absolute colours.
    void relax(bool relaxed) {
        relaxed_ = relaxed;
        mayPairKnown_.clear();
    }
    [[nodiscard]] bool relaxed() const { return relaxed_; }
    [[nodiscard]] Pass pass() const { return pass_; }

    // `maker` looks for a partner and `candidate` is offered; `pairsSoFar` of the group
    // stand before this one.
    PairOutcome test(int maker, int candidate, int pairsSoFar);
    // The same verdict without counting a test, without the club rule and without a
    // refusal being noted: what the bounds of the search may assume of two positions. It
    // holds for the whole pass, so it is worked out once.
    [[nodiscard]] bool mayPair(int a, int b);

    // The place in the commit order that the next pair would take.
    [[nodiscard]] int boardNumber(int pairsSoFar) const { return pairsSoFar + setting_.committedBoards + 1; }
    // How many pairs the group must have made before the club rule covers the next board.
    [[nodiscard]] int pairsBeforeClubRule() const { return setting_.clubRuleBoard - setting_.committedBoards - 1; }
    // Whether the club rule can refuse a pair on a board numbered up to `board`.
    [[nodiscard]] bool clubRuleLive(int board) const;
    [[nodiscard]] bool sameClub(int a, int b) const;

private:
    [[nodiscard]] const PlayerValues& values(int position) const {
        return tools_.rule.field()[group_.player(position)];
    }
    [[nodiscard]] bool floatRuleRefuses(int a, int b) const;
    [[nodiscard]] bool mayPairAfresh(int a, int b) const;
    [[nodiscard]] PairOutcome colours(int maker, int candidate) const;
    [[nodiscard]] PairOutcome byColourValue(int maker, int candidate) const;

    const ScoreGroup& group_;
    const GroupSetting& setting_;
    GroupTools tools_;
    Pass pass_;
    bool relaxed_ = false;
    int clubRefusals_ = 0;
    // By pair of positions: 0 not yet known, 1 may pair, 2 may not.
    std::vector<std::uint8_t> mayPairKnown_;
};

}  // namespace swiss::engines::median

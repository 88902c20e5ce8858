#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engines/median/group_pairing.hpp"
#include "engines/median/pair_test.hpp"
#include "engines/median/rating.hpp"

namespace swiss::engines::median {
namespace {

// A group of players 1..n at position p = player p, after two rounds against outsiders.
struct GroupBench {
    static constexpr int outsider = 40;

    explicit GroupBench(int n, Part part = Part::Top)
        : field(outsider), history(outsider, 2), rule(field, history), group{{}, 0, 0} {
        for (int p = 1; p <= n; ++p) {
            group.players.push_back(p);
            field[p].pairingScore = 4;
            history.setOpponent(p, 1, outsider - p);
            history.setOpponent(p, 2, outsider - p - 1);
        }
        setting.part = part;
        setting.threshold = part == Part::Median ? 2 : part == Part::Top ? 4 : 0;
        setting.rounds = 2;
    }

    PairTest test(Pass pass = Pass::First) { return PairTest(group, setting, {rule, progress, counts}, pass); }

    Field field;
    OpponentHistory history;
    MeetingRule rule;
    ScoreGroup group;
    GroupSetting setting;
    SilentProgress progress;
    SearchCounts counts;
};

struct ColourCase {
    int makerDifference, makerRun, candidateDifference, candidateRun;
    PairVerdict verdict;
    int white;  // position, when accepted
};

// Maker at position 1, candidate at position 2.
TEST(MedianPairTest, AbsoluteColoursThenColourValues) {
    const std::vector<ColourCase> cases = {
        {2, 0, 0, 2, PairVerdict::BothMustHaveBlack, 0},
        {-2, 0, 0, -2, PairVerdict::BothMustHaveWhite, 0},
        {2, 0, -2, 0, PairVerdict::Accepted, 2},
        {0, 2, 0, 0, PairVerdict::Accepted, 2},
        {0, -2, 0, 0, PairVerdict::Accepted, 1},
        {0, 0, 2, 0, PairVerdict::Accepted, 1},
        {0, 0, 0, -2, PairVerdict::Accepted, 2},
        {1, 0, 0, 0, PairVerdict::Accepted, 2},
        {0, -1, 0, 0, PairVerdict::Accepted, 1},
        {1, -1, 1, -1, PairVerdict::Accepted, 2},
        {-1, 1, -1, 1, PairVerdict::Accepted, 1},
        {0, 0, 0, 0, PairVerdict::Accepted, 1},
        // The maker's own duty decides first, though it contradicts itself.
        {2, -2, 2, 0, PairVerdict::BothMustHaveBlack, 0},
        {2, -2, -2, 0, PairVerdict::Accepted, 2},
    };
    for (const ColourCase& c : cases) {
        GroupBench bench(2);
        bench.field[1].colourDifference = c.makerDifference;
        bench.field[1].colourRun = c.makerRun;
        bench.field[2].colourDifference = c.candidateDifference;
        bench.field[2].colourRun = c.candidateRun;
        PairTest test = bench.test();
        const PairOutcome outcome = test.test(1, 2, 0);
        EXPECT_EQ(outcome.verdict, c.verdict) << c.makerDifference << " " << c.makerRun;
        if (c.verdict == PairVerdict::Accepted) {
            EXPECT_EQ(outcome.white, c.white) << c.makerDifference << " " << c.makerRun;
        }
    }
}

TEST(MedianPairTest, RelaxedGroupsLetEqualDutiesMeetAndTheColourValueDecides) {
    GroupBench bench(2);
    bench.field[1].colourDifference = 2;
    bench.field[2].colourDifference = 2;
    bench.field[2].colourRun = 1;
    PairTest test = bench.test();
    test.relax(true);
    const PairOutcome outcome = test.test(1, 2, 0);
    EXPECT_EQ(outcome.verdict, PairVerdict::Accepted);
    EXPECT_EQ(outcome.white, 1);
}

TEST(MedianPairTest, TheSmallerTieBreakValueGetsWhiteBetweenEqualColourValues) {
    GroupBench bench(2);
    bench.field[1].colourTieBreak = 3.5F;
    bench.field[2].colourTieBreak = 1.5F;
    EXPECT_EQ(bench.test().test(1, 2, 0).white, 2);
}

TEST(MedianPairTest, MetBeforeIsRefusedEvenRelaxed) {
    GroupBench bench(2);
    bench.history.setOpponent(2, 1, 1);
    PairTest test = bench.test(Pass::Third);
    test.relax(true);
    EXPECT_EQ(test.test(1, 2, 0).verdict, PairVerdict::MetBefore);
}

TEST(MedianPairTest, ClubRuleOnlyInTheFirstPassFromItsBoardOn) {
    GroupBench bench(2);
    bench.field[1].club = 3;
    bench.field[2].club = 3;
    bench.setting.clubRuleBoard = 4;
    bench.setting.committedBoards = 2;
    EXPECT_EQ(bench.test().test(1, 2, 0).verdict, PairVerdict::Accepted);
    EXPECT_EQ(bench.test().test(1, 2, 1).verdict, PairVerdict::ClubRule);
    EXPECT_EQ(bench.test(Pass::Second).test(1, 2, 1).verdict, PairVerdict::Accepted);
}

TEST(MedianPairTest, TheClubRuleGivesWayAfterFiftyRefusals) {
    GroupBench bench(2);
    bench.field[1].club = 3;
    bench.field[2].club = 3;
    bench.setting.clubRuleBoard = 1;
    PairTest test = bench.test();
    for (int k = 0; k < 51; ++k) {
        ASSERT_EQ(test.test(1, 2, 0).verdict, PairVerdict::ClubRule);
    }
    EXPECT_EQ(test.test(1, 2, 0).verdict, PairVerdict::Accepted);
}

struct FloatCase {
    Part part;
    int higherScore, lowerScore;
    int higherState, lowerState;
    bool refused;
};

// Player 1 holds the higher score. Float states 5, 6, 8 floated up last round; 2, 3, 7 down.
TEST(MedianPairTest, NobodyFloatsTheSameWayTwice) {
    const std::vector<FloatCase> cases = {
        {Part::Top, 6, 4, 0, 5, true},     {Part::Top, 6, 4, 2, 0, false},    {Part::Top, 6, 4, 0, 4, false},
        {Part::Bottom, 1, 0, 3, 0, true},  {Part::Bottom, 1, 0, 0, 8, false}, {Part::Median, 3, 2, 0, 6, true},
        {Part::Median, 2, 1, 0, 6, false}, {Part::Median, 2, 1, 7, 0, true},  {Part::Median, 3, 1, 7, 0, false},
        {Part::Top, 4, 4, 0, 5, false},
    };
    for (const FloatCase& c : cases) {
        GroupBench bench(2, c.part);
        bench.field[1].pairingScore = c.higherScore;
        bench.field[1].floatState = c.higherState;
        bench.field[2].pairingScore = c.lowerScore;
        bench.field[2].floatState = c.lowerState;
        const PairVerdict expected = c.refused ? PairVerdict::FloatRule : PairVerdict::Accepted;
        EXPECT_EQ(bench.test().test(1, 2, 0).verdict, expected) << c.higherScore << " " << c.lowerScore;
        EXPECT_EQ(bench.test(Pass::Third).test(1, 2, 0).verdict, PairVerdict::Accepted);
        bench.setting.repairing = true;
        EXPECT_EQ(bench.test().test(1, 2, 0).verdict, PairVerdict::Accepted);
    }
}

TEST(MedianGroupShape, UpperHalfEndMovesWithTheFloaters) {
    const auto h = [](int n, int a, int b) {
        return upperHalfEnd(ScoreGroup{std::vector<int>(static_cast<std::size_t>(n), 1), a, b});
    };
    EXPECT_EQ(h(10, 0, 0), 5);
    EXPECT_EQ(h(11, 0, 0), 6);
    EXPECT_EQ(h(10, 2, 0), 7);
    EXPECT_EQ(h(10, 1, 3), 3);
    EXPECT_EQ(h(10, 3, 2), 10);
    EXPECT_EQ(h(7, 0, 4), 7);
}

TEST(MedianGroupShape, TheMedianGroupVisitsFloatersFromAboveThenFromBelowUpwards) {
    const ScoreGroup group{std::vector<int>(7, 1), 2, 2};
    EXPECT_EQ(visitOrder(group, Part::Median), (std::vector<int>{1, 2, 7, 6, 3, 4, 5}));
    EXPECT_EQ(visitOrder(group, Part::Top), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(MedianGroupShape, TheLastOfTheUpperHalfIsLentToTheLowerHalfForOneTry) {
    GroupBench bench(7);
    Categories categories(bench.group, bench.field, upperHalfEnd(bench.group));
    EXPECT_EQ(categories.members(5), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(categories.members(7), (std::vector<int>{5, 6, 7}));
    categories.lendUpperHalfEnd();
    EXPECT_EQ(categories.members(5), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(categories.members(7), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(categories.of(4), 7);
    categories.restore();
    EXPECT_EQ(categories.members(5), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(categories.of(4), 5);
}

TEST(MedianFloatCandidates, EqualColourPartsOfferTheBlackSideFromTheLowerHalfUp) {
    GroupBench bench(5, Part::Median);
    bench.group.topFloaters = 1;
    // Colour part 2 (a positive colour value): positions 1, 3 and 5; part 1: 2 and 4.
    bench.field[2].colourDifference = -1;
    bench.field[4].colourDifference = -1;
    for (const int p : {1, 3, 5}) {
        bench.field[p].colourDifference = 1;
    }
    // n = 5, a = 1: the upper half ends at position 4, so S2 holds 5 alone.
    const Categories categories(bench.group, bench.field, upperHalfEnd(bench.group));
    EXPECT_EQ(floatCandidates(bench.group, bench.setting, categories, bench.rule, false),
              (std::vector<int>{5, 3, 1, 4, 2}));
}

TEST(MedianFloatCandidates, RepeatedFloatsAndIncomingFloatersComeLast) {
    GroupBench bench(5, Part::Top);
    bench.group.topFloaters = 2;
    bench.field[4].floatState = 3;  // floated down last round
    const Categories categories(bench.group, bench.field, upperHalfEnd(bench.group));
    EXPECT_EQ(floatCandidates(bench.group, bench.setting, categories, bench.rule, false),
              (std::vector<int>{5, 3, 4, 2, 1}));
}

TEST(MedianFloatCandidates, WhoCannotMeetTheSmallPoolBelowWaitsLonger) {
    GroupBench bench(3, Part::Top);
    bench.setting.pool = {20};
    bench.history.setOpponent(3, 1, 20);
    const Categories categories(bench.group, bench.field, upperHalfEnd(bench.group));
    EXPECT_EQ(floatCandidates(bench.group, bench.setting, categories, bench.rule, false), (std::vector<int>{2, 1, 3}));
}

// Six incoming floaters left over, each able to meet the pool: 1000 + 10 w apiece, with w
// falling 10, 9, 8, 8, 7, 7 down the list.
TEST(MedianRating, LeftoverFloatersWeighByTheirPlace) {
    GroupBench bench(6, Part::Top);
    bench.setting.incoming = {1, 2, 3, 4, 5, 6};
    bench.setting.weighedFloaters = 6;
    bench.setting.pool = {30};
    BestPairing best;
    Rating rating(bench.group, bench.setting, bench.rule, best);
    const std::vector<int> nobodyPaired(7, partner::free);
    rating.rate({}, nobodyPaired, false);
    EXPECT_FLOAT_EQ(best.cost, 6490.0F);
    EXPECT_EQ(rating.listedUnpaired(), 6);
    EXPECT_EQ(best.floaterSquares, 25 + 16 + 9 + 4 + 1);
}

// The first incoming floater left over adds the square of his distance from the last one;
// two paired with the two positions just below them add a depth of 1, so the pairing, though
// it leaves only the fifth player over at no cost, does not end the group.
TEST(MedianRating, IncomingFloatersWeighByWhereTheyArePaired) {
    GroupBench bench(5, Part::Top);
    bench.setting.incoming = {1, 2};
    bench.setting.weighedFloaters = 2;
    BestPairing best;
    Rating rating(bench.group, bench.setting, bench.rule, best);
    rating.rate({{2, 3, 2}}, {partner::free, partner::free, 3, 2, partner::declaredUnpaired, partner::free}, false);
    EXPECT_EQ(best.floaterSquares, 1);
    EXPECT_EQ(best.floaterDepths, 0);
    rating.rate({{1, 4, 1}, {2, 3, 2}}, {partner::free, 4, 3, 2, 1, partner::free}, false);
    EXPECT_EQ(best.pairCount(), 2);
    EXPECT_FLOAT_EQ(best.cost, 0.0F);
    EXPECT_EQ(best.floaterSquares, 0);
    EXPECT_EQ(best.floaterDepths, 1);
    EXPECT_FALSE(best.goodEnough());
}

TEST(MedianRating, TheMedianGroupTakesOnlyMorePairs) {
    GroupBench bench(4, Part::Median);
    BestPairing best;
    Rating rating(bench.group, bench.setting, bench.rule, best);
    rating.rate({}, std::vector<int>(5, partner::free), false);
    EXPECT_EQ(best.cost, BestPairing::unrated);
    rating.rate({{1, 2, 1}}, {partner::free, 2, 1, partner::free, partner::free}, false);
    ASSERT_EQ(best.pairCount(), 1);
    rating.rate({{3, 4, 3}}, {partner::free, partner::free, partner::free, 4, 3}, false);
    EXPECT_EQ(best.pairs.front().white, 1);
    EXPECT_EQ(rating.listedUnpaired(), 0);
}

// Sixteen left over is the most a pairing may leave, and only when the last is the last
// position of the group.
TEST(MedianRating, ASixteenthLeftoverBeforeTheEndIsNotRated) {
    GroupBench bench(18, Part::Top);
    BestPairing best;
    Rating rating(bench.group, bench.setting, bench.rule, best);
    std::vector<int> partners(19, partner::free);
    partners[1] = 2;
    partners[2] = 1;
    rating.rate({{1, 2, 1}}, partners, false);
    EXPECT_EQ(best.pairCount(), 1);
    partners[1] = partners[2] = partner::free;
    partners[17] = 18;
    partners[18] = 17;
    best.reset();
    rating.rate({{17, 18, 17}}, partners, false);
    EXPECT_EQ(best.pairCount(), 0);
}

// Players who must all have Black cannot meet each other, so a group of them with a few free
// of colour duties leaves too many over for most of its pairings to be rated at all; with the
// last position paired even a full list is too many. Where no branch can reach a pairing that
// is rated the search skips it, and the group ends with the pairing of the plain search, none
// at all when every pairing leaves too many over.
TEST(MedianSearch, PairingsLeavingTooManyOverAreSkippedWithTheSameBest) {
    const std::vector<std::vector<int>> freeOfDuty = {{1, 2}, {3, 19}, {2, 20}, {4, 9, 20}};
    for (const std::vector<int>& free : freeOfDuty) {
        GroupBench bench(20, Part::Top);
        for (int p = 1; p <= 20; ++p) {
            bench.field[p].colourDifference = std::ranges::find(free, p) == free.end() ? 2 : 0;
        }
        BestPairing plain;
        BestPairing bounded;
        SearchCounts plainCounts;
        SearchCounts boundedCounts;
        GroupPairing(bench.group, bench.setting, {bench.rule, bench.progress, plainCounts}, Shortcuts::none(), plain)
            .run(Pass::First);
        GroupPairing(bench.group, bench.setting, {bench.rule, bench.progress, boundedCounts}, Shortcuts{}, bounded)
            .run(Pass::First);
        EXPECT_EQ(bounded.pairs.size(), plain.pairs.size()) << free.back();
        EXPECT_EQ(bounded.partners, plain.partners) << free.back();
        EXPECT_GT(boundedCounts.branchesSkipped, 0) << free.back();
        EXPECT_LT(boundedCounts.pairTests * 100, plainCounts.pairTests) << free.back();
    }
}

}  // namespace
}  // namespace swiss::engines::median

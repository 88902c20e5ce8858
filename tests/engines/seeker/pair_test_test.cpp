/*
 * Checks which verdict SeekPairTest gives a maker and a candidate, and who of them gets White. One
 * parameterised body runs a table of cases, building a three-player field and a history from each
 * row. Two further tests change the field or the history by hand, for the colour tie-breaks and
 * for players who have met.
 */
#include "engines/seeker/pair_test.hpp"

#include <gtest/gtest.h>

namespace swiss::engines::seeker {
namespace {

using Verdict = SeekPairTest::Verdict;

// Player 1 makes the pair, player 2 is the candidate; player 3 is who 1 met before.
struct PairCase {
    const char* what;
    PlayerValues maker;
    PlayerValues candidate;
    PairTestLimits limits;
    // Pairs already made when this one is tried; added to the committed boards they tell which
    // board it would take.
    int pairsMade;
    // The count handed in, not the one expected afterwards.
    int clubRefusals;
    Verdict verdict;
    // Compared only when the pair is accepted, so the false in refused rows says nothing about
    // colours.
    bool makerPlaysWhite;
};

// Club, ratings and tie-break keep their defaults, so two players built here differ only in the
// values passed.
PlayerValues player(int score, int difference, int run, int upFloats = 0) {
    PlayerValues v;
    v.pairingScore = score;
    v.colourDifference = difference;
    v.colourRun = run;
    v.upFloats = upFloats;
    return v;
}

PlayerValues inClub(PlayerValues v, int club) {
    v.club = club;
    return v;
}

// The parameters stand in another order than the members they fill: groupScore comes late here but
// second in the result. A clubBoard of 256 is out of reach for these few boards, so the club rule
// stays off unless a case lowers it. The mode's numbers are the pass, the bottom stage and the
// relaxation.
PairTestLimits limits(int rounds, int committed = 0, int clubBoard = 256, SearchMode mode = {1, 0, 0},
                      int groupScore = 4, int lateLimit = 30) {
    return {rounds, groupScore, committed, clubBoard, lateLimit, mode};
}

class SeekPairTestCases : public ::testing::TestWithParam<PairCase> {};

TEST_P(SeekPairTestCases, Decide) {
    const PairCase& c = GetParam();
    Field field(3);
    field[1] = c.maker;
    field[2] = c.candidate;
    OpponentHistory history(3, c.limits.rounds);
    // Player 1 has a past opponent, but not the candidate, so no case may end in MetBefore.
    history.setOpponent(1, 1, 3);
    const SeekPairTest test(field, history, c.limits);
    // A copy, because the test raises the count it is given and the case itself is const.
    int refusals = c.clubRefusals;
    const auto outcome = test.test(1, 2, c.pairsMade, refusals);
    EXPECT_EQ(outcome.verdict, c.verdict) << c.what;
    if (outcome.accepted()) {
        EXPECT_EQ(outcome.makerPlaysWhite, c.makerPlaysWhite) << c.what;
    }
    // Only a club refusal counts: a row starting at 16 and accepted must still stand at 16.
    EXPECT_EQ(refusals, c.clubRefusals + (c.verdict == Verdict::ClubRule ? 1 : 0)) << c.what;
}

// With 3 boards committed and 1 pair made, the next pair is board 5, where a clubBoard of 5
// applies; with no pair made it is board 4 and passes. A colour difference of 2 or a run of 2 each
// forces Black, and the negative values force White. Relaxation needs a score above the rounds
// played: 4 after 3 rounds is accepted, 4 after 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeekPairTestCases,
    ::testing::Values(PairCase{"same club on the rule's board", inClub(player(4, 0, 1), 3), inClub(player(4, 1, 1), 3),
                               limits(4, 3, 5), 1, 0, Verdict::ClubRule, false},
                      PairCase{"same club a board earlier", inClub(player(4, 0, 1), 3), inClub(player(4, 1, 1), 3),
                               limits(4, 3, 5), 0, 0, Verdict::Accepted, true},
                      PairCase{"no club is no common club", player(4, 0, 1), player(4, 1, 1), limits(4, 3, 1), 0, 0,
                               Verdict::Accepted, true},
                      PairCase{"after sixteen refusals the club rule rests", inClub(player(4, 0, 1), 3),
                               inClub(player(4, 1, 1), 3), limits(4, 3, 1), 0, 16, Verdict::Accepted, true},
                      PairCase{"the second pass drops the club rule", inClub(player(4, 0, 1), 3),
                               inClub(player(4, 1, 1), 3), limits(4, 3, 1, {2, 0, 0}), 0, 0, Verdict::Accepted, true},
                      PairCase{"up-floated last round", player(4, 0, 1), player(3, 1, 1, 11), limits(4), 0, 0,
                               Verdict::FloatRule, false},
                      PairCase{"equal scores know no float rule", player(3, 0, 1, 11), player(3, 1, 1, 11), limits(4),
                               0, 0, Verdict::Accepted, true},
                      PairCase{"31 up-floats refuse from round 9 in the pairing", player(4, 0, 1), player(3, 1, 1, 31),
                               limits(9), 0, 0, Verdict::FloatRule, false},
                      PairCase{"31 up-floats pass in the listing", player(4, 0, 1), player(3, 1, 1, 30),
                               limits(9, 0, 256, {1, 0, 0}, 4, 40), 0, 0, Verdict::Accepted, true},
                      PairCase{"the second pass drops the float rule", player(4, 0, 1), player(3, 1, 1, 11),
                               limits(4, 0, 256, {2, 0, 0}), 0, 0, Verdict::Accepted, true},
                      PairCase{"both must play Black", player(4, 2, 1), player(4, 0, 2), limits(4), 0, 0,
                               Verdict::BothMustPlayBlack, false},
                      PairCase{"relaxed above the round's score", player(4, 2, 1), player(4, 0, 2),
                               limits(3, 0, 256, {2, 0, 1}), 0, 0, Verdict::Accepted, false},
                      PairCase{"relaxed, but not above the round's score", player(4, 2, 1), player(4, 0, 2),
                               limits(4, 0, 256, {2, 0, 1}), 0, 0, Verdict::BothMustPlayBlack, false},
                      PairCase{"the fourth bottom stage drops absolute colours", player(4, -2, -1), player(4, 0, -2),
                               limits(4, 0, 256, {2, 4, 0}), 0, 0, Verdict::Accepted, true},
                      PairCase{"Black and White at once counts as Black", player(4, 2, -2), player(4, -2, 0), limits(4),
                               0, 0, Verdict::Accepted, false},
                      PairCase{"the candidate must play Black", player(4, 1, 1), player(4, 2, 1), limits(4), 0, 0,
                               Verdict::Accepted, true},
                      PairCase{"the smaller colour value takes White", player(4, 1, 1), player(4, -1, -1), limits(4), 0,
                               0, Verdict::Accepted, false}));

TEST(SeekPairTest, ColourTieBreaksAfterTheColourValue) {
    Field field(3);
    field[1] = player(4, 1, 1);
    field[2] = player(4, 1, 1);
    const OpponentHistory history(3, 2);
    // Built once, before the values below are set; the expectations hold only if it sees later
    // changes to the field.
    const SeekPairTest test(field, history, limits(2));
    int refusals = 0;
    field[1].colourTieBreak = 1;
    field[2].colourTieBreak = 2;
    EXPECT_TRUE(test.test(1, 2, 0, refusals).makerPlaysWhite) << "the smaller tie-break value";
    // Level tie-breaks (1 and 1) pass the decision on to the opponents' averages, where 1600 takes
    // White over 1500.
    field[2].colourTieBreak = 1;
    field[1].opponentsRating = 1500;
    field[2].opponentsRating = 1600;
    EXPECT_FALSE(test.test(1, 2, 0, refusals).makerPlaysWhite) << "the higher opponents' average";
    // Now the averages are level too and only the numbers differ. Player 2 gets White whether he
    // is the candidate or the maker, so the result does not hang on the order of the arguments.
    field[1].opponentsRating = 1600;
    EXPECT_FALSE(test.test(1, 2, 0, refusals).makerPlaysWhite) << "the higher number";
    EXPECT_TRUE(test.test(2, 1, 0, refusals).makerPlaysWhite) << "the higher number";
}

TEST(SeekPairTest, PlayersWhoMetAreRefusedWhicheverHistorySaysSo) {
    Field field(3);
    OpponentHistory history(3, 2);
    // Only player 2's history names the other; player 1's stays empty, so looking at one side
    // alone would miss the meeting in one of the two calls.
    history.setOpponent(2, 2, 1);
    // Second pass, a late bottom stage and relaxed colours: even with all three set, a rematch is
    // refused.
    const SeekPairTest test(field, history, limits(2, 0, 256, {2, 5, 1}));
    int refusals = 0;
    EXPECT_EQ(test.test(1, 2, 0, refusals).verdict, Verdict::MetBefore);
    EXPECT_EQ(test.test(2, 1, 0, refusals).verdict, Verdict::MetBefore);
}

}  // namespace
}  // namespace swiss::engines::seeker

/*
 * Checks the rules that decide whether two players may be paired: colour duties, earlier meetings
 * and the club rule. The helper colours() builds a player from the two colour figures alone, and a
 * parameterised test runs MeetingRule over a table of such pairs.
 */
#include "engines/frame/rules.hpp"

#include <gtest/gtest.h>

namespace swiss::engines {
namespace {

// Positive figures mean a surplus or run of Whites, negative ones of Blacks; the other values keep
// their defaults.
PlayerValues colours(int difference, int run) {
    PlayerValues v;
    v.colourDifference = difference;
    v.colourRun = run;
    return v;
}

TEST(EngineRules, ColourValueAndAbsoluteColours) {
    // Both results fit five times the difference plus the run: -5 - 1 = -6 and 5 - 1 = 4.
    EXPECT_EQ(colourValue(colours(-1, -1)), -6);
    EXPECT_EQ(colourValue(colours(1, -1)), 4);
    // Either figure reaching 2 or -2 creates a duty by itself, whatever the sign of the other;
    // figures of 1 create none.
    EXPECT_TRUE(mustPlayBlack(colours(2, -1)));
    EXPECT_TRUE(mustPlayBlack(colours(0, 2)));
    EXPECT_TRUE(mustPlayWhite(colours(-2, 1)));
    EXPECT_FALSE(mustPlayBlack(colours(1, 1)) || mustPlayWhite(colours(-1, -1)));
    // Both at once: two more Whites overall but two Blacks in a row.
    EXPECT_TRUE(mustPlayBlack(colours(2, -2)) && mustPlayWhite(colours(2, -2)));
}

// The two players become numbers 1 and 2 in the field; relaxed is passed on to mayMeet, and the
// last member is the answer expected.
struct MeetingCase {
    const char* what;
    PlayerValues a;
    PlayerValues b;
    int rounds;
    bool relaxed;
    bool mayMeet;
};

class MeetingRuleTest : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(MeetingRuleTest, Decides) {
    const MeetingCase& c = GetParam();
    Field field(4);
    field[1] = c.a;
    field[2] = c.b;
    OpponentHistory history(4, c.rounds);
    // Players 1 and 3 meet in every round, entered on both sides because each history speaks only
    // for its own player. Player 2 has no opponents, so colours alone decide between 1 and 2.
    for (int r = 1; r <= c.rounds; ++r) {
        history.setOpponent(1, r, 3);
        history.setOpponent(3, r, 1);
    }
    const MeetingRule rule(field, history);
    EXPECT_EQ(rule.mayMeet(1, 2, c.relaxed), c.mayMeet) << c.what;
    // Asked with relaxed set, since relaxing lifts the bar on equal colour duties but not the one
    // on a second meeting.
    EXPECT_FALSE(rule.mayMeet(1, 3, true)) << "players who met never meet again";
}

// In the last case the first player has both duties, and sharing White with the opponent is enough
// to refuse the pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingRuleTest,
    ::testing::Values(MeetingCase{"free colours", colours(0, 1), colours(1, 1), 2, false, true},
                      MeetingCase{"both must play Black", colours(2, 1), colours(0, 2), 2, false, false},
                      MeetingCase{"both must play White", colours(-2, -1), colours(0, -2), 3, false, false},
                      MeetingCase{"one of each", colours(2, 2), colours(-2, -2), 2, false, true},
                      MeetingCase{"relaxed", colours(2, 1), colours(0, 2), 2, true, true},
                      MeetingCase{"first round posted only", colours(1, 1), colours(1, 1), 1, false, true},
                      MeetingCase{"Black and White at once against White", colours(2, -2), colours(-2, -1), 2, false,
                                  false}));

TEST(EngineRules, ClubRuleFromItsBoardOn) {
    PlayerValues a;
    PlayerValues b;
    a.club = b.club = 3;
    // The third argument is the board and the fourth the first board under the rule, which is
    // itself included: 5 from 5 forbids, 4 does not.
    EXPECT_TRUE(clubRuleForbids(a, b, 5, 5));
    EXPECT_FALSE(clubRuleForbids(a, b, 4, 5));
    a.club = b.club = 0;
    EXPECT_FALSE(clubRuleForbids(a, b, 9, 1)) << "no club is no common club";
}

}  // namespace
}  // namespace swiss::engines

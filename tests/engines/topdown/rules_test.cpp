#include <gtest/gtest.h>

#include "engines/topdown/continue_question.hpp"
#include "engines/topdown/pair_test.hpp"
#include "engines/topdown/top_inputs.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::engines::topdown {
namespace {

TEST(ColourState, TheFirstRuleThatFits) {
    struct Case {
        int difference;
        int run;
        int state;
    };
    // Difference +2 with run -2 must have Black: the Black rule comes first.
    for (const Case& c : {Case{2, -2, 2},
                          {0, 2, 2},
                          {-2, 1, 1},
                          {-1, -2, 1},
                          {1, -1, 4},
                          {-1, 1, 3},
                          {0, 1, 6},
                          {0, -1, 5},
                          {0, 0, 7}}) {
        PlayerValues p;
        p.colourDifference = c.difference;
        p.colourRun = c.run;
        EXPECT_EQ(colourState(p), c.state) << c.difference << "/" << c.run;
    }
}

// A field of players with the given colour differences and runs, all at one score.
TopDownInputs fieldOf(const std::vector<std::pair<int, int>>& colours, int rounds) {
    const int n = static_cast<int>(colours.size());
    TopDownInputs inputs{Field(n), OpponentHistory(n, rounds), ColourTable::standard(), {}, n, 256, 0, 100000};
    for (int p = 1; p <= n; ++p) {
        inputs.field[p].colourDifference = colours[static_cast<std::size_t>(p) - 1].first;
        inputs.field[p].colourRun = colours[static_cast<std::size_t>(p) - 1].second;
        inputs.toPair.push_back(p);
        for (int r = 1; r <= rounds; ++r) {
            inputs.history.setOpponent(p, r, (p + r - 1) % n + 1);
        }
    }
    return inputs;
}

TEST(ColourBudget, CountsTheRunOnlyInAnEvenRound) {
    // Five due Black by their difference, one by his run, one due White.
    const TopDownInputs inputs = fieldOf({{1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 1}, {-1, -1}}, 2);
    const TopDownRun run;
    RoundState even(inputs, run);
    const ColourBudget evenBudget = colourBudget(even, inputs.toPair);
    EXPECT_EQ(evenBudget.bothBlack, 2);  // (6 - 1 - 0) \ 2
    EXPECT_EQ(evenBudget.bothWhite, 0);
    const TopDownInputs odd = fieldOf({{1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 1}, {-1, -1}}, 3);
    RoundState oddState(odd, run);
    EXPECT_EQ(colourBudget(oddState, odd.toPair).bothBlack, 1);  // (5 - 1 - 1) \ 2
}

TEST(PairTestBudget, ThousandsOfTestsOrFiveThousand) {
    EXPECT_EQ(pairTestBudget(0), 5000);
    EXPECT_EQ(pairTestBudget(100), 100000);
}

TEST(TopDownBye, GoesToTheLowestWithoutAnEarlierRoundOff) {
    // Seven players in round 2, all due Black; player 7 had a round without opponent.
    TopDownInputs inputs = fieldOf({{1, 1}, {-1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, -1}, {1, 1}}, 1);
    for (int p = 1; p <= 6; ++p) {
        inputs.history.setOpponent(p, 1, p % 2 == 1 ? p + 1 : p - 1);
    }
    inputs.history.setOpponent(7, 1, 0);
    const std::vector<Board> boards = pairTopDown(inputs, {});
    ASSERT_EQ(boards.size(), 4U);
    // The white-due slot is filled from the bottom by player 6, the black-due one by 5; at
    // equal scores the group decides: it holds fewer due White, so the one due Black.
    EXPECT_EQ(boards.back(), (Board{5, 0}));
}

TEST(ContinueQuestion, RepeatsUntilAKeyIsTyped) {
    swiss::testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    for (const char* typed : {"YN", "Q", "N", "J"}) {
        fixture.console.type(typed);
    }
    ScreenQuestion question(desk);
    EXPECT_FALSE(question.stopSearching({3, 7, 2}));
    const std::string shown = fixture.console.transcript() + fixture.console.screen();
    EXPECT_NE(shown.find(" 3  rule violations in the best pairing so far; it has  7 pairs"), std::string::npos);
    EXPECT_NE(shown.find("Colour conflicts allowed for in it:  2"), std::string::npos);
    EXPECT_EQ(fixture.console.linesLeft(), 1U);
    EXPECT_EQ(fixture.console.row(20), "");
}

}  // namespace
}  // namespace swiss::engines::topdown

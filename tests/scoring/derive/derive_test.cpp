/*
 * Checks the values and the pending list that derive computes from game histories, and then the
 * program that stores them. The first tests call derive directly with histories, ratings, a number
 * of rounds and decoded rule digits, so they need no files. The DeriveProgramTest fixture lays out
 * a control record, histories, ratings and the rebuild mark, runs deriveProgram and reads the
 * written files back. A successful run clears the mark, while damaged input leaves it standing.
 */
#include <gtest/gtest.h>

#include "scoring/derive/derivation.hpp"
#include "scoring/derive/derive.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/records/sequential.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::scoring {
namespace {

using testing::DeskFixture;

// A game history from its round entries, six characters each.
GameHistory history(std::string_view entries) {
    // The slash fills the one character before round 1, so the entry of round r starts at offset 1
    // + 6 * (r - 1).
    return GameHistory("/" + std::string(entries));
}

std::string repeated(std::string_view entry, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += entry;
    }
    return all;
}

struct Value {
    // A pointer to member lets a case name just the values it is about; the other fields go
    // unchecked.
    long PlayerValues::*field;
    long expected;
};

struct DeriveCase {
    std::string what;
    std::vector<std::string> histories;
    int rounds;
    int rules;
    // Counted from 1, like the opponent numbers inside the entries; the test subtracts 1 to index
    // the players.
    int player;
    std::vector<Value> values;
};

constexpr int noCredit = 1000;  // pending games credit nothing
// Scores are in half points, and these rules credit a pending game with 2 for White and 1 for
// Black. In the pending cases player 1 therefore reaches a pairing score of 2 + 2 = 4 and player 2
// one of 0 + 1 = 1.
constexpr int whiteTwoBlackOne = 1021;

// The adjusted score counts a round decided without play as a draw: the won forfeit has a decided
// score of 2 + 2 = 4 but an adjusted one of 2 + 1 = 3, and a lost forfeit still gives 1. Such
// rounds also stay out of the rating average, so the won forfeit case expects player 2's 1600 and
// no mean with player 3's 1701.
TEST(Derive, EachHistoryGivesItsValues) {
    using P = PlayerValues;
    // Player 1 loses eleven times to player 2. Both start round 1 at 0, which is level, so only
    // rounds 2 to 11 pair a lower score with a higher one. That makes ten up-floats for the loser,
    // while the winner floats down and keeps an up-float value of 0.
    const std::string lossesToTwo = "W-  2 " + repeated("S-  2 W-  2 ", 5);  // rounds 1..11
    // The colour tie-break is a binary number with one digit per round, 1 for White. W S W is 101,
    // or 5. A round without a colour is passed over and the others close up towards the high
    // digit, so W blank W is 110, or 6. Seventeen Whites give 2^17 - 1 = 131071. Run and
    // difference are negative for Black: W W S S S ends in a run of -3 and has a difference of 2 -
    // 3 = -1.
    const std::vector<DeriveCase> cases = {
        {"tie-break W S W", {"W+  2 S-  2 W=  2 ", "S-  1 W+  1 S=  1 "}, 3, noCredit, 1, {{&P::colourTieBreak, 5}}},
        {"tie-break W blank W",
         {"W+  2  + FF W=  2 ", "S-  1  - FF S=  1 "},
         3,
         noCredit,
         1,
         {{&P::colourTieBreak, 6}, {&P::colourRun, 2}, {&P::colourDifference, 2}}},
        {"tie-break 17 times W", {repeated("W+ FF ", 17)}, 17, noCredit, 1, {{&P::colourTieBreak, 131071}}},
        {"colour run turns",
         {"W+  2 W+  2 S+  2 S+  2 S+  2 "},
         5,
         noCredit,
         1,
         {{&P::colourRun, -3}, {&P::colourDifference, -1}}},
        {"pending White",
         {"W?  2 W+  2 ", "S?  1 S-  1 "},
         2,
         whiteTwoBlackOne,
         1,
         {{&P::pairingScore, 4},
          {&P::adjustedScore, 4},
          {&P::decidedScore, 2},
          {&P::pendingGames, 1},
          {&P::colourDifference, 2},
          {&P::colourTieBreak, 3},
          {&P::opponentsRating, 1600}}},
        {"pending Black",
         {"W?  2 W+  2 ", "S?  1 S-  1 "},
         2,
         whiteTwoBlackOne,
         2,
         {{&P::pairingScore, 1}, {&P::adjustedScore, 1}, {&P::decidedScore, 0}, {&P::pendingGames, 1}}},
        {"won forfeit",
         {"W+  2  +  3 ", "S-  1 W+  3 ", "S-  2  -  1 "},
         2,
         noCredit,
         1,
         {{&P::decidedScore, 4},
          {&P::wins, 2},
          {&P::adjustedScore, 3},
          {&P::colourDifference, 1},
          {&P::colourRun, 1},
          {&P::colourTieBreak, 2},
          {&P::opponentsRating, 1600}}},
        {"lost forfeit counts a draw adjusted",
         {" -  2 ", " +  1 "},
         1,
         noCredit,
         1,
         {{&P::adjustedScore, 1}, {&P::decidedScore, 0}, {&P::opponentsRating, 0}}},
        {"bye as White",
         {"W+ FF "},
         1,
         noCredit,
         1,
         {{&P::colourDifference, 1},
          {&P::colourRun, 1},
          {&P::colourTieBreak, 1},
          {&P::adjustedScore, 1},
          {&P::opponentsRating, 0},
          {&P::floatState, 2}}},
        {"bye as Black",
         {"S+ FF "},
         1,
         noCredit,
         1,
         {{&P::colourDifference, -1}, {&P::colourRun, -1}, {&P::colourTieBreak, 0}, {&P::decidedScore, 2}}},
        {"bye without colour",
         {"W+ FF  + FF "},
         2,
         noCredit,
         1,
         {{&P::colourDifference, 1}, {&P::colourTieBreak, 2}, {&P::adjustedScore, 2}, {&P::floatState, 3}}},
        {"no board counts a draw adjusted and a down-float",
         {"      "},
         1,
         noCredit,
         1,
         {{&P::adjustedScore, 1}, {&P::pairingScore, 0}, {&P::floatState, 2}, {&P::upFloats, 0}}},
        {"rating average truncates",
         {"W+  2 S+  3 ", "S-  1 ", "      W-  1 "},
         2,
         noCredit,
         1,
         {{&P::opponentsRating, 1650}}},
        {"round 1 against a real opponent is level",
         {"W+  2 ", "S-  1 "},
         1,
         noCredit,
         2,
         {{&P::floatState, 0}, {&P::upFloats, 0}}},
        {"ten up-floats in a row, then a down-float",
         {lossesToTwo + " + FF ", "S+  1 " + repeated("W+  1 S+  1 ", 5) + " + FF "},
         12,
         noCredit,
         1,
         {{&P::upFloats, 110}, {&P::floatState, 7}}},
        {"the leader floats down",
         {lossesToTwo, "S+  1 " + repeated("W+  1 S+  1 ", 5)},
         11,
         noCredit,
         2,
         {{&P::upFloats, 0}, {&P::floatState, 3}}},
        {"pending points count in the running score",
         {"W?  2 W-  3 ", "S?  1 S+  4 ", "S+  4 S+  1 ", "W-  3 W-  2 "},
         2,
         whiteTwoBlackOne,
         2,
         {{&P::floatState, 2}, {&P::upFloats, 0}}},
    };
    // Four players rated 1500, 1600, 1701 and 1800; those a case leaves out have empty histories.
    for (const DeriveCase& c : cases) {
        std::vector<GameHistory> histories;
        std::vector<long> ratings;
        for (std::size_t i = 0; i < 4; ++i) {
            histories.push_back(history(i < c.histories.size() ? c.histories[i] : ""));
            // The extra point for player 3 makes the mean of players 2 and 3 come out at 1650.5,
            // so the expected 1650 tells truncation from rounding up.
            ratings.push_back(1500 + 100 * static_cast<long>(i) + (i == 2 ? 1 : 0));
        }
        // In the last case the rules decide the float. Player 2 brings 1 credited half point from
        // the pending Black game into round 2 and meets player 4 with 0, hence a down-float;
        // without the credit both would stand level at 0.
        const Derivation derived = derive(histories, ratings, c.rounds, RuleDigits::decode(c.rules));
        const PlayerValues& values = derived.players.at(static_cast<std::size_t>(c.player - 1));
        for (const Value& v : c.values) {
            EXPECT_EQ(values.*(v.field), v.expected) << c.what;
        }
    }
}

TEST(Derive, PendingEntriesAreListedPlayerByPlayerAndRoundByRound) {
    std::vector<GameHistory> histories = {history("W?  2 W+  3 S?  3 "), history("S?  1 "), history("S-  1 W?  1 ")};
    // The fourth player has no games; the empty history keeps the number of histories equal to the
    // number of ratings.
    histories.push_back(history(""));
    const Derivation derived = derive(histories, {1500, 1500, 1500, 1500}, 3, RuleDigits::decode(noCredit));
    std::vector<long> codes;
    for (const PendingEntry& entry : derived.pending) {
        codes.push_back(entry.code());
    }
    // A code is round * 1000 + player, so player 1 in round 3 is 3001. It stands before 1002
    // because the list runs by player first and is not sorted by code.
    EXPECT_EQ(codes, (std::vector<long>{1001, 3001, 1002, 2003}));
}

TEST(Derive, ThePendingListHasRoomForEveryPendingEntry) {
    std::vector<GameHistory> histories;
    for (int p = 1; p <= 700; ++p) {
        // Odd numbers have White against the next player and even ones Black against the one
        // before, so 350 games give 700 pending entries.
        const bool white = p % 2 == 1;
        histories.push_back(history(RoundEntry::against(white ? 'W' : 'S', '?', white ? p + 1 : p - 1).text()));
    }
    const Derivation derived = derive(histories, std::vector<long>(700, 1500), 1, RuleDigits::decode(whiteTwoBlackOne));
    ASSERT_EQ(derived.pending.size(), 700U);
    EXPECT_EQ(derived.pending.back().code(), 1700);
    // Player 700 has Black, so the pending game is credited with 1.
    EXPECT_EQ(derived.players.back().pairingScore, 1);
}

TEST(Derive, RoundsBeyondThePostedOnesCountForNothing) {
    // Both round 2 entries are pending, but only one round is passed as posted, so neither may
    // reach the list.
    const Derivation derived = derive({history("W+  2 W?  2 "), history("S-  1 S?  1 ")}, {1500, 1500}, 1,
                                      RuleDigits::decode(whiteTwoBlackOne));
    EXPECT_TRUE(derived.pending.empty());
}

class DeriveProgramTest : public ::testing::Test {
protected:
    void lay(const std::vector<std::string>& entries, int rounds, int rules = whiteTwoBlackOne) {
        ControlRecord control;
        control.playerCount = static_cast<int>(entries.size());
        control.postedRounds = rounds;
        control.ruleDigits = rules;
        // This count and the tie-break value below are planted so that a test can see the first
        // replaced and the second preserved.
        control.pendingEntries = 7;
        control.tieBreaks = 4321;
        desk.setControl(control);
        std::string histories;
        std::vector<long> ratings;
        for (const auto& e : entries) {
            histories += history(e).record();
            ratings.push_back(1500);
        }
        desk.putFile("PLAYERS.TN1", histories);
        desk.putFile("BASIS26.TN1", numberLines(ratings));
        Commit mark(desk.files());
        rebuildMark.put(mark, desk.slot());
        mark.apply();
    }
    // Every line of the column, so that a line too many shows as well as a wrong value.
    std::vector<long> column(int number) {
        const std::string content = desk.file("BASIS" + std::to_string(number) + ".TN1");
        return readNumbers(content, "column", textLines(content).size());
    }
    DeskFixture desk;
};

TEST_F(DeriveProgramTest, WritesEveryColumnTheListAndTheCountAndClearsTheMark) {
    // An older list, so that the test shows it replaced and not extended.
    desk.putFile("HANGP.TN1", " 9009 \r\n");
    lay({"W+  2 S?  3 ", "S-  1 W+  3 ", "W?  4 S-  2 ", "S?  3 W+ FF "}, 2);
    EXPECT_EQ(desk.run(deriveProgram(), {}).successor, Program::MainDesk);
    // Pairing scores with pending credit: player 1 has 2 for the win plus 1 for the pending Black,
    // player 3 has 2 for the pending White plus 0. Column 19 holds the same scores without credit,
    // and column 20 the number of pending games.
    EXPECT_EQ(column(18), (std::vector<long>{3, 2, 2, 3}));
    EXPECT_EQ(column(19), (std::vector<long>{2, 2, 0, 2}));
    EXPECT_EQ(column(20), (std::vector<long>{1, 0, 1, 1}));
    // White then Black gives 1 and Black then White gives 2, so the later round has the higher
    // digit.
    EXPECT_EQ(desk.file("BASIS23.TN1"), " 1 \r\n 2 \r\n 1 \r\n 2 \r\n");
    for (const int number : {24, 27, 28, 29, 30, 31, 34}) {
        EXPECT_EQ(column(number).size(), 4U) << number;
    }
    EXPECT_EQ(desk.file("HANGP.TN1"), " 2001 \r\n 1003 \r\n 1004 \r\n");
    const ControlRecord control = desk.control();
    EXPECT_EQ(control.pendingEntries, 3);
    EXPECT_EQ(control.tieBreaks, 4321);
    EXPECT_FALSE(rebuildMark.standsIn(desk.slot()));
}

TEST_F(DeriveProgramTest, WithoutPendingEntriesAnOlderListStays) {
    desk.putFile("HANGP.TN1", " 9009 \r\n");
    lay({"W+  2 ", "S-  1 "}, 1);
    desk.run(deriveProgram(), {});
    // The old list is left on disk, so a reader must go by the count in the control record, which
    // is now 0, and not by the file.
    EXPECT_EQ(desk.file("HANGP.TN1"), " 9009 \r\n");
    EXPECT_EQ(desk.control().pendingEntries, 0);
}

TEST_F(DeriveProgramTest, BeforeTheFirstRoundEveryColumnIsZero) {
    lay({"W+  2 ", "S-  1 "}, 0);
    // With no round posted the histories are not needed, and their absence must not stop the run.
    desk.files().remove("PLAYERS.TN1");
    EXPECT_EQ(desk.run(deriveProgram(), {}).successor, Program::MainDesk);
    EXPECT_EQ(column(18), (std::vector<long>{0, 0}));
    EXPECT_EQ(column(29), (std::vector<long>{0, 0}));
    EXPECT_EQ(desk.file("BASIS23.TN1"), " 0 \r\n 0 \r\n");
}

TEST_F(DeriveProgramTest, DamagedInputWritesNothingAndKeepsTheMark) {
    const auto shortRatings = [this] { desk.putFile("BASIS26.TN1", " 1500 \r\n"); };
    const auto strangeOpponent = [this] {
        desk.putFile("PLAYERS.TN1", history("W+  5 ").record() + history("S-  1 ").record());
    };
    // Each lambda has its own type; wrapping them in std::function lets one list hold both.
    for (const auto& damage : {std::function<void()>(shortRatings), std::function<void()>(strangeOpponent)}) {
        // Laid out afresh on each pass, before the damage, so that the second fault is tested
        // without the first.
        lay({"W+  2 ", "S-  1 "}, 1);
        damage();
        const std::string before = desk.file("STEUER.TN1");
        const Ending ending = desk.run(deriveProgram(), {});
        EXPECT_EQ(ending.successor, Program::MainDesk);  // whose notice shows what stopped it
        EXPECT_EQ(desk.file("STEUER.TN1"), before);
        // The fixture gives this text for a file that does not exist: no column was written before
        // the fault was found.
        EXPECT_EQ(desk.file("BASIS18.TN1"), "<missing>");
        EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    }
}

}  // namespace
}  // namespace swiss::scoring

/*
 * Feeds typed lines to several programs on a DeskFixture and compares screen rows with the text
 * they must show after an answer is refused or typed again. Each entry in one table joins a set-up
 * function, a program, the lines to type and the rows to check. The single test gives every entry
 * its own desk, prepares it, runs the program on the lines and then reads the rows from that
 * desk's console. The set-up functions write the tournament files before the run, so a new case
 * needs a table entry and, where none of them fits, another such function.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/rostedit/rostedit.hpp"
#include "installation/personal/personal.hpp"
#include "prepare/handpair/handpair.hpp"
#include "scoring/pending/pending.hpp"
#include "standings/gamerept/gamerept.hpp"
#include "standings/ratetab/ratetab.hpp"
#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"
#include "support/standings_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// Twelve players after one round whose six games are all still open, handed to the entry
// of their results.
void pendingGames(DeskFixture& desk) {
    testing::PostedTournament tournament;
    for (const char* name : {"Adams, Ann", "Brown, Bob", "Clark, Cid", "Davis, Dan", "Evans, Eve", "Fox, Fred",
                             "Gray, Gus", "Hall, Hal", "Irwin, Ivy", "Jones, Jo", "King, Kay", "Lomijan Marfel"}) {
        tournament.players.push_back({.name = name});
    }
    // Each entry gives White's number, Black's number and the result, with "?" for an open game.
    // The order matters: the expected rows number the games by it, so {3, 9, "?"} is game 3, Clark
    // against Irwin, on screen row 4.
    tournament.rounds = {{{1, 7, "?"}, {8, 2, "?"}, {3, 9, "?"}, {10, 4, "?"}, {5, 12, "?"}, {11, 6, "?"}}};
    Slot slot = desk.slot();
    testing::writeTournament(slot, tournament);
    // The control record is fetched after the tournament is written, changed in one field and
    // stored whole, so its other fields keep the values they have at that point.
    ControlRecord control = desk.control();
    control.outputDevice = OutputDevice::TextFile;
    desk.setControl(control);
}

// The colour and float columns that the pairing editor reads, all 0.
void postedRounds(DeskFixture& desk) {
    Slot slot = desk.slot();
    const testing::PostedTournament tournament = testing::smallPostedTournament();
    testing::writeTournament(slot, tournament);
    for (const char* column : {"BASIS23.TN1", "BASIS28.TN1", "BASIS30.TN1", "BASIS31.TN1"}) {
        // Each column gets one zero per player, so its length follows the tournament if players
        // are added to it.
        desk.putFile(column, columnText(std::vector<long>(tournament.players.size(), 0)));
    }
}

// Three players ranked after two rounds, nothing pending.
void rankedPlayers(DeskFixture& desk) {
    writeStandingsTournament(desk,
                             {testing::fullyRecordedPlayer("W+  2 S+  3 ", 4),
                              {.name = "Berg, Kari", .rounds = "S-  1 W=  3 ", .decided = 1},
                              {.name = "Dahl, Carl", .rounds = "    2 S-  1 ", .decided = 1}},
                             2, 1);
    writeRanking(desk, testing::ranksOf({1, 2, 3}));
}

// Does nothing, but gives the table a function to point to, so the test can call setUp without
// checking for null.
void freshSlot(DeskFixture& /*desk*/) {}

// One run of one program. Rows left out of the list are not compared, so a case should name the
// neighbours of the refused answer as well as the answer's own row.
struct Case {
    std::string what;
    void (*setUp)(DeskFixture&);
    // The table holds the function itself; it is called for its entry only when the case runs.
    ProgramEntry (*program)();
    std::vector<std::string> typed;
    std::vector<std::pair<int, std::string>> rows;  // as they read when the typing stops
};

const std::string comma = "?Type it again, without a comma";
// The cases type this character as its three UTF-8 bytes, E2 82 AC, while the message names it by
// its code point.
const std::string euro = "?Type it again: the character U+20AC cannot be stored";
// 31 characters: over the 20 that the form's message allows, and one more than the 30 columns left
// behind the form's mark on an 80-column row.
const std::string thirtyOne = "Abercrombie-Fitzgerald, Maximil";
// Longer than a whole 80-column row, so its echo runs over the rows below. The parentheses matter:
// braces would make a string of two characters.
const std::string oneHundred(100, 'c');

// A row of the player's form: the label, the value and the mark before the answer.
std::string formRow(const std::string& label, const std::string& value = {}) {
    // The label takes columns 1 to 25, the value 26 to 49 and the mark column 50, provided the
    // label and value fit their widths.
    return leftAligned(label, 25) + leftAligned(value, 24) + ">";
}

// A refused answer is asked for again where it was typed: what it and its message ran over
// is drawn again, the message stands on a row the screen has free, and goes once a line is
// taken; no row is pushed off the screen.
TEST(RetypeTest, EveryFormAsksAgainInPlaceAndLeavesEveryOtherRowAsItWas) {
    // In the first case "1,0" is refused for game 3: its row ends after "Irwin, Ivy" because the
    // result is being asked for again, while games 4 and 5 keep their "?" and row 24 holds the
    // message. The next case answers "1", which fills the row and empties row 24. With two
    // refusals in a row, only the later message may remain. Long answers must leave the rows
    // beneath them as they were, hence the checks for empty rows and unchanged labels.
    const std::vector<Case> cases = {
        {"a comma in a result",
         pendingGames,
         scoring::pendingProgram,
         {"3", "n", "3", "1,0"},
         {{2, " 1   Round  1   Adams, Ann           - Gray, Gus             ?"},
          {4, " 3   Round  1   Clark, Cid           - Irwin, Ivy"},
          {5, " 4   Round  1   Jones, Jo            - Davis, Dan            ?"},
          {6, " 5   Round  1   Evans, Eve           - Lomijan Marfel        ?"},
          {24, comma}}},
        {"a result typed again after a comma",
         pendingGames,
         scoring::pendingProgram,
         {"3", "3", "1,0", "1"},
         {{4, " 3   Round  1   Clark, Cid           - Irwin, Ivy            1"},
          {5, " 4   Round  1   Jones, Jo            - Davis, Dan            ?"},
          {24, ""}}},
        {"a character that cannot be stored in a result",
         pendingGames,
         scoring::pendingProgram,
         {"n", "5", "\xe2\x82\xac", "="},
         {{6, " 5   Round  1   Evans, Eve           - Lomijan Marfel        ="},
          {7, " 6   Round  1   King, Kay            - Fox, Fred             ?"},
          {8, ""},
          {24, ""}}},
        {"a long answer to a result",
         pendingGames,
         scoring::pendingProgram,
         {"n", "6", oneHundred},
         {{7, " 6   Round  1   King, Kay            - Fox, Fred"}, {8, ""}, {9, ""}}},
        {"two refusals at the game number",
         pendingGames,
         scoring::pendingProgram,
         {"n", ",", "\xe2\x82\xac"},
         {{1, "Club Championship                        Spring Open"},
          {2, " 1   Round  1   Adams, Ann           - Gray, Gus             ?"},
          {7, " 6   Round  1   King, Kay            - Fox, Fred             ?"},
          {23, "Game number:"},
          {24, euro}}},
        {"a comma at White's number",
         postedRounds,
         prepare::handPairProgram,
         {"2", "8,1", "8"},
         {{15, "Number of White (0 = none, 1000 = abandon): 8"},
          {16, ""},
          {17, "Number of Black (0 = none, 1000 = abandon):"}}},
        {"a character that cannot be stored in the header",
         rankedPlayers,
         standings::rateTabProgram,
         {"Spring Open", "Oslo \xe2\x82\xac"},
         {{5, "    Tournament city"}, {6, euro}, {7, ""}}},
        {"a header line typed again",
         rankedPlayers,
         standings::rateTabProgram,
         {"Spring Open", "Oslo \xe2\x82\xac", "Oslo"},
         {{5, "    Tournament city             Oslo"}, {6, ""}, {7, "    host federation"}}},
        {"a comma after a place out of range",
         rankedPlayers,
         standings::gameReptProgram,
         {"1", "", "Y", "", "Y", "", "Y", "", "Y", "1", "Y", "Berg, Kari"},
         {{22, "To rank (0 = back):"}, {23, comma}}},
        {"a name longer than its row",
         freshSlot,
         installation::personalProgram,
         {"1", thirtyOne},
         {{6, formRow("Name")}, {7, formRow("Title (GM, IM, WFM ...)")}, {17, "At most 20 characters, please."}}},
        {"a club name longer than its row",
         freshSlot,
         installation::personalProgram,
         {"1", "Ann", "", "", "", "", oneHundred},
         {{11, formRow("Club (name or number)")},
          {12, formRow("Federation (3 letters)")},
          {13, formRow("FIDE identifier")}}},
        {"a name typed again after a long one",
         freshSlot,
         installation::personalProgram,
         {"1", thirtyOne, "Ann"},
         {{6, formRow("Name", "Ann")}, {7, formRow("Title (GM, IM, WFM ...)")}, {17, ""}}},
    };
    for (const Case& c : cases) {
        // A new desk for each case keeps files and screen contents from reaching the next one.
        DeskFixture desk;
        c.setUp(desk);
        desk.run(c.program(), c.typed);
        for (const auto& [row, reads] : c.rows) {
            // A mismatch does not stop the loop, so one run reports every wrong row, each with the
            // whole screen for context.
            EXPECT_EQ(desk.console.row(row), reads) << c.what << ", row " << row << '\n' << desk.console.screen();
        }
    }
}

}  // namespace
}  // namespace swiss

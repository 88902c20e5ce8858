/*
 * Checks the rule check of the hand pairing program by typing boards in and comparing its report
 * line by line. Each case describes a small tournament in which the fields that matter are set and
 * the rest stay neutral, so the expected report shows exactly which rule reacts. The reports are
 * read from the screen, apart from one test that reads the printer's paper.
 */
#include <gtest/gtest.h>

#include "prepare/handpair/handpair.hpp"
#include "tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::FixturePlayer;
using testing::FixtureTournament;

// The lines of the rule check on the screen, after the boards were typed in "enter all".
std::vector<std::string> checkShown(const FixtureTournament& tournament, const std::vector<std::string>& boards) {
    DeskFixture desk;
    writeTournament(desk, tournament);
    // Item 2 opens the entry of all boards and item 4 starts the check on the screen. The boards
    // given must fill the round or end with 1000, or the 4 would be taken as a player number.
    std::vector<std::string> typed = {"2"};
    typed.insert(typed.end(), boards.begin(), boards.end());
    typed.emplace_back("4");  // the keyboard runs dry at the check's closing line
    desk.run(prepare::handPairProgram(), typed);
    std::vector<std::string> lines;
    // The report starts on row 4 and ends at the first empty row, so the helper suits reports that
    // fit on one screen.
    for (int row = 4; !desk.console.row(row).empty(); ++row) {
        lines.push_back(desk.console.row(row));
    }
    // One empty row separates the report from the prompt. A report of one line stands on row 4,
    // leaves row 5 empty and has the prompt on row 6.
    EXPECT_EQ(desk.console.row(static_cast<int>(lines.size()) + 5), "Press Enter to continue.");
    return lines;
}

FixtureTournament twoPlayers(const FixturePlayer& white, const FixturePlayer& black, int posted = 2) {
    FixtureTournament t{{white, black}, posted, 5};
    for (auto& player : t.players) {
        // Fills each history up to the number of posted rounds with opponent 9, who is neither of
        // the two players, so the filler reports no earlier meeting. It is not 0 either, as that
        // would count as a round without an opponent. Opponents given by the case keep their
        // places, and the position in the list is the round.
        player.opponents.resize(static_cast<std::size_t>(posted), 9);
    }
    return t;
}

const std::vector<std::string> oneBoard = {"1", "2", "Y"};

// The whole report is compared, so a missing line, an extra line and a change of order all fail.
// This also pins how a finding is worded: an earlier meeting is reported once, from White's side,
// even when only Black's history has it.
TEST(PairingCheck, ReportsEachRuleThatABoardBreaks) {
    struct Case {
        std::string what;
        FixtureTournament tournament;
        std::vector<std::string> boards;
        std::vector<std::string> shown;
    };
    // Colour values count White as positive and Black as negative, and the board being checked is
    // added: a difference of 2 with White gives 3 more, a run of -2 with Black gives 3 in a row.
    // Scores are in half points, so 4 against 1 is reported as a gap while 2 against 1 is not. In
    // the tie-break the lower value has the better claim to White, hence 3 beats 5. Club 6 lies
    // beyond the club count of 5 and is ignored.
    const std::vector<Case> cases = {
        {"a sound board", twoPlayers({"A"}, {"B"}), oneBoard, {"The check finds nothing to report."}},
        {"met before, once although both histories show it",
         twoPlayers({.name = "A", .opponents = {9, 2}}, {.name = "B", .opponents = {9, 1}}),
         oneBoard,
         {"Board   1  player   1  has already met player 2 in round 2"}},
        {"met before, seen from one history only",
         twoPlayers({.name = "A"}, {.name = "B", .opponents = {1, 9}}),
         oneBoard,
         {"Board   1  player   1  has already met player 2 in round 1"}},
        {"a second bye; a withdrawn player off the boards is no fault",
         twoPlayers({.name = "A", .opponents = {0, 2}}, {.name = "B", .status = 1}),
         {"1", "0", "Y"},
         {"Board   1  player   1  was without an opponent in round 1"}},
        {"a withdrawn player on a board",
         twoPlayers({"A"}, {.name = "B", .status = 1}),
         oneBoard,
         {"Board   1  player   2  is withdrawn"}},
        {"colour differences, and the colour order they upset",
         twoPlayers({.name = "A", .colourDifference = 2}, {.name = "B", .colourDifference = -2}),
         oneBoard,
         {"Board   1  player   1  would have 3 more White than Black games",
          "Board   1  player   2  would have 3 more Black than White games",
          "Board   1  Black has the better claim to White"}},
        {"same club",
         twoPlayers({.name = "A", .club = 3}, {.name = "B", .club = 3}),
         oneBoard,
         {"Board   1  both players are from the same club"}},
        {"a club code beyond the club count is no club",
         twoPlayers({.name = "A", .club = 6}, {.name = "B", .club = 6}),
         oneBoard,
         {"The check finds nothing to report."}},
        {"colour runs",
         twoPlayers({.name = "A", .colourRun = 2}, {.name = "B", .colourRun = -2}),
         oneBoard,
         {"Board   1  player   1  would have White 3 times in a row",
          "Board   1  player   2  would have Black 3 times in a row",
          "Board   1  Black has the better claim to White"}},
        {"no colour runs after one round",
         twoPlayers({.name = "A", .colourRun = 2}, {.name = "B", .colourRun = -2}, 1),
         oneBoard,
         {"Board   1  Black has the better claim to White"}},
        {"White higher: the score gap and both floats twice",
         twoPlayers({.name = "A", .score = 4, .floatState = 3}, {.name = "B", .score = 1, .floatState = 6}),
         oneBoard,
         {"Board   1  scores differ by more than half a point",
          "Board   1  player   1  floated the same way two rounds ago",
          "Board   1  player   1  floated the same way in the last round",
          "Board   1  player   2  floated the same way two rounds ago",
          "Board   1  player   2  floated the same way in the last round"}},
        {"Black higher: only the floats in the same direction count",
         twoPlayers({.name = "A", .score = 1, .floatState = 7}, {.name = "B", .score = 2, .floatState = 8}),
         oneBoard,
         {"Board   1  player   2  floated the same way two rounds ago",
          "Board   1  player   1  floated the same way two rounds ago"}},
        {"equal scores float nobody",
         twoPlayers({.name = "A", .score = 2, .floatState = 3}, {.name = "B", .score = 2, .floatState = 6}),
         oneBoard,
         {"The check finds nothing to report."}},
        {"the colour tie-break value decides the colour order last",
         twoPlayers({.name = "A", .tieBreak = 5}, {.name = "B", .tieBreak = 3}),
         oneBoard,
         {"Board   1  Black has the better claim to White"}},
        {"both due White",
         twoPlayers({.name = "A", .colourDifference = -1, .colourRun = -1}, {.name = "B", .colourRun = -1}),
         oneBoard,
         {"Board   1  both players are due White"}},
        {"both due Black",
         twoPlayers({.name = "A", .colourRun = 1}, {.name = "B", .colourDifference = 1, .colourRun = 1}),
         oneBoard,
         {"Board   1  both players are due Black"}},
        {"a player on two boards, another on none, an empty board",
         testing::plainTournament(6),
         {"1", "2", "Y", "1", "3", "Y", "1000"},
         {"Board   3  is empty", "Player   1 (Player 1) is on more than one board.",
          "Player   4 (Player 4) is on no board.", "Player   5 (Player 5) is on no board.",
          "Player   6 (Player 6) is on no board."}},
    };
    for (const Case& c : cases) {
        // Every case runs on a desk of its own inside the helper, so the order of the cases does
        // not matter.
        EXPECT_EQ(checkShown(c.tournament, c.boards), c.shown) << c.what;
    }
}

// Item 3 sends the same check to the printer. The paper must hold the finding alone, with no form
// feed, unlike the printed board list, which ends its page.
TEST(PairingCheck, OnThePrinterItLeavesTheMenuStandingAndEndsNoPage) {
    DeskFixture desk;
    writeTournament(desk, twoPlayers({.name = "A", .club = 3}, {.name = "B", .club = 3}));
    desk.run(prepare::handPairProgram(), {"2", "1", "2", "Y", "3"});
    EXPECT_EQ(desk.printer.paper(), "Board   1  both players are from the same club\r\n");
    // The menu heading on the row where a screen report would begin shows that nothing was written
    // over the menu.
    EXPECT_EQ(desk.console.row(4), "Pairing by hand");
}

}  // namespace
}  // namespace swiss

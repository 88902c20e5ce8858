/*
 * Runs the cross table program on posted tournaments and pins what it prints, shows on the screen
 * or writes to TABELTXT, often to the character. enter() stores a tournament and sets the output
 * device in the control record, which decides the path taken; run() then supplies the typed
 * answers. The number of round columns drives the layout: 80 columns or wide, one line a player or
 * two. The last test calls the function for the next round's column directly, without a desk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/crosstab/cross_rows.hpp"
#include "lists/crosstab/crosstab.hpp"
#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::PostedTournament;

// The end also follows the last line, as on the paper and in the list file; screen text is joined
// with a plain line feed instead.
std::string joined(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string all;
    for (const std::string& line : lines) {
        all += line + end;
    }
    return all;
}

// The search goes on one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// The printed line of `text` in the paper, from its start to its line end.
std::string lineWith(const std::string& paper, const std::string& text) {
    const auto at = paper.find(text);
    // A missing text gets its own mark, because searching on from npos would return whatever
    // follows the last line end and hide the cause.
    if (at == std::string::npos) {
        return "<none>";
    }
    // On the paper's first line rfind gives npos, and npos + 1 wraps to 0, the right start.
    const auto start = paper.rfind('\n', at) + 1;
    return paper.substr(start, paper.find("\r\n", at) - start);
}

class CrossTabTest : public ::testing::Test {
protected:
    void enter(const PostedTournament& tournament, OutputDevice device) {
        Slot slot = desk.slot();
        testing::writeTournament(slot, tournament);
        ControlRecord control = desk.control();
        control.outputDevice = device;
        desk.setControl(control);
    }

    void setPhase(Phase phase) {
        ControlRecord control = desk.control();
        control.phase = phase;
        desk.setControl(control);
    }

    Ending run(std::vector<std::string> typed) { return desk.run(lists::crossTabProgram(), std::move(typed)); }

    DeskFixture desk;
};

const std::string titleOne = std::string(31, ' ') + "Club Championship" + std::string(31, ' ');
const std::string titleTwo = std::string(34, ' ') + "Spring Open" + std::string(34, ' ');
const std::string legend = "     (R = withdrawn)";

// The small tournament's rows as the screen and the list file show them: the withdrawn
// player's status letter, the pending games and the next round's column; names in the code
// page.
const std::vector<std::string> shownRows = {
    "  1 Anna Berg             GM   2.5        W+  5 B=  2 W+  3 B   4",
    "  2 J\x94rg M\x81ller           IM   2.5        B+  6 W=  1 B+  8 W   7",
    "  3 Carl Dahl             FM   0.5+1(?)   W=  7 B?  4 B-  1 W   6",
    "  4 Dora Eck             WFM   1.5+1(?)   B+  8 W?  3 B=  6 W   1",
    "  5 Emil Frei                R 0.0        B-  1             .....",
    "  6 Zo\x89 Gans                   1.5        W-  2 B+ FF W=  4 B   3",
    "  7 Fritz Hahn                 2.5        B=  3  +  8 B+ FF B   2",
    "  8 Hans Iden                  0.0        W-  4  -  7 W-  2 B   0",
};

TEST_F(CrossTabTest, TheEightyColumnPagePinsItsLayout) {
    enter(testing::smallPostedTournament(), OutputDevice::Printer);
    // The answers are the layout, Enter for the preset copies, and ten lines a page. Eight players
    // leave two of the ten empty above the footer.
    EXPECT_EQ(run({"1", "", "10"}).successor, Program::MainDesk);
    const std::string dots(12, '.');
    // The twelve dots are two unused round columns of six characters. Emil is withdrawn: rounds 2
    // and 3 are blank, and the five dots of his next round run into the twelve. A hex escape takes
    // in every hex digit after it, so in these strings no digit or letter a to f may follow one
    // directly.
    const std::string page = joined({
        titleOne,
        titleTwo,
        "",
        "Cross table after round 3                               Page 1 ",
        "",
        legend,
        std::string(64, ' ') + "Points",
        "  1 Anna Berg             GM W+  5 B=  2 W+  3 B   4" + dots + "   2.5     ",
        "  2 J\x94rg M\x81ller           IM B+  6 W=  1 B+  8 W   7" + dots + "   2.5     ",
        "  3 Carl Dahl             FM W=  7 B?  4 B-  1 W   6" + dots + "   0.5+1(?)",
        "  4 Dora Eck             WFM B+  8 W?  3 B=  6 W   1" + dots + "   1.5+1(?)",
        "  5 Emil Frei                B-  1             ................. R 0.0     ",
        "  6 Zo\x89 Gans                 W-  2 B+ FF W=  4 B   3" + dots + "   1.5     ",
        "  7 Fritz Hahn               B=  3  +  8 B+ FF B   2" + dots + "   2.5     ",
        "  8 Hans Iden                W-  4  -  7 W-  2 B   0" + dots + "   0.0     ",
        "",
        "",
        "",
        "",
        "\x0fSwiss-system tournament   -   pairings, results, standings and rating reports  ",
        "Please report any error in this list to the tournament director at once.",
    });
    EXPECT_EQ(desk.printer.paper(), page + "\x0c\x12");
}

TEST_F(CrossTabTest, TheWideLayoutAddsThePerformanceUnderItsHeadings) {
    enter(testing::smallPostedTournament(), OutputDevice::Printer);
    // A choice is rounded before it is judged: 1.5 is the wide layout; 3 asks again.
    EXPECT_EQ(run({"3", "1.5", "", ""}).successor, Program::MainDesk);
    const std::string& paper = desk.printer.paper();
    EXPECT_EQ(desk.console.linesLeft(), 0U);
    EXPECT_NE(paper.find("Page 1 \r\n\x0f\r\n"), std::string::npos) << "condensed under the title line";
    // The performance counts the pending game as half a point: 6200 / 3 and a third of the
    // points give 2066.7 - 125.
    const std::string carl =
        "  3 Carl Dahl             FM W=  7 B?  4 B-  1 W   6" + std::string(54, '.') + "       0.5+1(?)   1942";
    // The 54 dots are nine free columns, so the wide line has room for thirteen: 28 + 13 x 6 = 106
    // characters, then 22 for points and performance, 128 in all. The performance is 2066.7 - 125
    // = 1941.7, shown as 1942.
    EXPECT_EQ(lineWith(paper, "Carl Dahl"), carl);
    // Numbers and their headings end in the same column.
    EXPECT_EQ(lineWith(paper, "ELO-"), legend + std::string(104, ' ') + "ELO-");
    EXPECT_EQ(lineWith(paper, "Points"), std::string(110, ' ') + "Points        Perf");
    EXPECT_EQ(paper.substr(paper.size() - 2), "\x0c\x12");
    EXPECT_EQ(paper.find("\r\n\r\n\x0f"), std::string::npos) << "no condensed code at the page end";
}

TEST_F(CrossTabTest, TheScreenShowsOneRowAPlayerWithTheStatusLetter) {
    enter(testing::smallPostedTournament(), OutputDevice::Screen);
    EXPECT_EQ(run({"0"}).successor, Program::MainDesk);
    // The screen drops trailing blanks, so the titles are cut after their last letter, at 31 + 17
    // = 48 and 34 + 11 = 45. Below the five heading lines the window has sixteen rows; eight
    // players leave eight empty, which puts the prompt on rows 22 and 23.
    const std::string expected =
        joined({titleOne.substr(0, 48), titleTwo.substr(0, 45), "", "Cross table after round 3", legend}, "\n") +
        joined(shownRows, "\n") + std::string(8, '\n') +
        "<+n> --> n forward      <-n> --> n backward     <0> = return\n"
        "Print = <PR>     Your choice:  0\n";
    EXPECT_EQ(desk.console.screen(), expected);
}

TEST_F(CrossTabTest, TheListFileHoldsTheScreenRowsInCharacters) {
    enter(testing::smallPostedTournament(), OutputDevice::TextFile);
    EXPECT_EQ(run({""}).successor, Program::MainDesk);
    std::vector<std::string> rows = shownRows;
    rows[1] = "  2 Jörg Müller           IM   2.5        B+  6 W=  1 B+  8 W   7";
    rows[5] = "  6 Zoë Gans                   1.5        W-  2 B+ FF W=  4 B   3";
    // The third heading line is one blank, not empty, and there is no footer: the file ends with
    // the last player.
    std::vector<std::string> file = {titleOne, titleTwo, " ",
                                     "Cross table after round 3" + std::string(31, ' ') + "Page 1 ", legend};
    file.insert(file.end(), rows.begin(), rows.end());
    EXPECT_EQ(desk.file("TABELTXT.TN1"), joined(file));
    EXPECT_NE(desk.console.transcript().find("File TABELTXT.TN1 has been written."), std::string::npos);
}

TEST_F(CrossTabTest, FromRoundSixAPlayerTakesTwoRowsAndTheWindowEight) {
    enter(testing::longPostedTournament(16), OutputDevice::Screen);
    // There are seventeen players, eight to a window: +100 goes past the end and is held at 10,
    // the last start with a full window.
    EXPECT_EQ(run({"+100", "0"}).successor, Program::MainDesk);
    const std::string transcript = desk.console.transcript();
    const std::string first = transcript.substr(0, transcript.find("----\n"));
    // Five rounds stand on the first row and twelve columns on the second: rounds 6 to 16, of
    // which round 15 is blank, and the next game against 16.
    EXPECT_NE(first.find("Cross table after round 16\n" + legend +
                         "\n  1 Anna Berg             GM  14.5        B+ FF B+  3 W+  5 B+  7 W+  9\n"
                         "B+ 11 W+ 13 B+ 15 W+ 17 B=  2 W+  4 B+  6 W+  8 B+ 10       B+ 14 W  16\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("  8 Hans Iden"), std::string::npos);
    EXPECT_EQ(first.find("  9 Ines Jahn"), std::string::npos);
    // The last full window: players 10 to 17.
    EXPECT_EQ(desk.console.row(6).substr(0, 13), " 10 Karl Kolb");
    EXPECT_EQ(desk.console.row(20).substr(0, 12), " 17 Sven Rau");
    EXPECT_EQ(desk.console.row(8).substr(0, 20), " 11 Lena Lind       ");
    EXPECT_EQ(desk.console.row(10).substr(0, 30), " 12 Max Mohr" + std::string(17, ' ') + "R");
}

TEST_F(CrossTabTest, TheListFileStartsAPageAfterTwentyEightPlayersOfTwoRows) {
    PostedTournament t;
    for (int p = 1; p <= 30; ++p) {
        t.players.push_back({"Player " + std::to_string(p)});
    }
    // Six rounds are the fewest that give a player two rows, so 28 players fill 56 rows and the
    // last two go to page 2. The same pairs meet in each round, as only the page break is checked.
    for (int round = 1; round <= 6; ++round) {
        t.rounds.emplace_back();
        for (int white = 1; white < 30; white += 2) {
            t.rounds.back().push_back({white, white + 1, "1"});
        }
    }
    enter(t, OutputDevice::TextFile);
    run({""});
    const std::string file = desk.file("TABELTXT.TN1");
    EXPECT_EQ(occurrences(file, "Cross table after round 6"), 2U);
    const auto secondPage = file.find("Page 2 ");
    EXPECT_NE(file.rfind(" 28 Player 28", secondPage), std::string::npos);
    EXPECT_NE(file.find(" 29 Player 29", secondPage), std::string::npos);
}

TEST_F(CrossTabTest, ManyRoundsPrintWideAndFromThirteenPairedRoundsOnTwoLinesWithHalvedLines) {
    struct Case {
        int posted;
        bool paired;
        bool twoLines;
        int shownLines;  // of the stored 51
    };
    // A line holds thirteen round columns. Thirteen posted rounds just fit; pairing the next one
    // adds a fourteenth and splits the row, and the 51 stored lines are halved to 25.5, shown as
    // 26.
    for (const Case c : {Case{6, false, false, 51},
                         {13, false, false, 51},
                         {13, true, true, 26},
                         {16, true, true, 26},
                         {17, false, true, 26}}) {
        DeskFixture fresh;
        Slot slot = fresh.slot();
        testing::writeTournament(slot, testing::longPostedTournament(c.posted));
        ControlRecord control = fresh.control();
        control.outputDevice = OutputDevice::Printer;
        control.phase = c.paired ? Phase::Paired : Phase::Unpaired;
        fresh.setControl(control);
        PrintParameters parameters = readPrintParameters(slot);
        parameters.set(PrintList::CrossTable, 1, 51);
        writePrintParameters(slot, parameters);

        EXPECT_EQ(fresh.run(lists::crossTabProgram(), {"", ""}).successor, Program::MainDesk);
        const std::string& paper = fresh.printer.paper();
        EXPECT_NE(fresh.console.transcript().find("Present value =  " + std::to_string(c.shownLines) + " "),
                  std::string::npos)
            << c.posted;
        // A split row ends after the status, at 28 characters; an unsplit one runs on to the
        // performance, at 128.
        EXPECT_EQ(lineWith(paper, "Anna Berg").size(), c.twoLines ? 28U : 128U) << c.posted;
        EXPECT_EQ(readPrintParameters(slot).linesPerPage(PrintList::CrossTable), 51) << "Enter keeps the stored";
        EXPECT_NE(paper.find(" 17 Sven Rau"), std::string::npos);
        EXPECT_EQ(occurrences(paper, "\x0c"), 1U) << c.posted;
    }
}

TEST_F(CrossTabTest, HalvedToNothingAPageStillHoldsOnePlayer) {
    enter(testing::longPostedTournament(16), OutputDevice::Printer);
    Slot slot = desk.slot();
    PrintParameters parameters = readPrintParameters(slot);
    parameters.set(PrintList::CrossTable, 1, 1);
    writePrintParameters(slot, parameters);
    EXPECT_EQ(run({"", ""}).successor, Program::MainDesk);
    // One line halved is less than one player. Each of the 17 still gets a page, hence 17 form
    // feeds.
    EXPECT_EQ(occurrences(desk.printer.paper(), "\x0c"), 17U);
}

TEST_F(CrossTabTest, AStrongFieldsRatingSumNeedsMoreThanSixteenBits) {
    // Player 17 met sixteen opponents rated 2910 on average: 16 x 2110 over the 800 that a
    // narrow sum would have subtracted, and 1 point of 16 is 43.75 % under half, step -44.
    enter(testing::longPostedTournament(16, 2990), OutputDevice::Printer);
    // 16 x 2110 = 33760 is above 32767, the most a signed 16-bit number holds. The 1 point is 0.5
    // plus half a point for the pending game, and 2910 - 444 gives 2466.
    EXPECT_EQ(run({"", ""}).successor, Program::MainDesk);
    const std::string& paper = desk.printer.paper();
    const auto player = paper.find(" 17 Sven Rau");
    ASSERT_NE(player, std::string::npos);
    // Points and performance are on the player's second line, which starts two characters on,
    // after CR and LF.
    const auto second = paper.find("\r\n", player) + 2;
    const std::string row = paper.substr(second, paper.find("\r\n", second) - second);
    // Must hold before the next check: on a row shorter than 17 characters size() - 17 would wrap
    // and substr would throw.
    ASSERT_EQ(row.size(), 129U);
    EXPECT_EQ(row.substr(row.size() - 17), "  0.5+1(?)   2466") << row;
    // On two lines the numbers stand one column further right, and so do their headings.
    const std::string headings = lineWith(paper, "Perf");
    EXPECT_EQ(headings.size(), row.size());
    EXPECT_EQ(headings.find("Points") + 6, row.size() - 12);
}

TEST_F(CrossTabTest, APrinterFailingTwiceGivesTheNoticeTwiceAndThenTheWholeTable) {
    enter(testing::smallPostedTournament(), OutputDevice::Printer);
    desk.printer.failNext(2);
    // Each failed try uses four answers: layout, copies, lines and Enter at the notice. Two such
    // tries and the final three answers make eleven.
    const Ending ending = run({"1", "", "", "", "1", "", "", "", "1", "", ""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(occurrences(desk.console.transcript(), "Please make the printer ready."), 2U);
    const std::string& paper = desk.printer.paper();
    EXPECT_EQ(occurrences(paper, "\x0c"), 1U);
    EXPECT_EQ(occurrences(paper, "Hans Iden"), 1U);
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});
}

TEST_F(CrossTabTest, PrFromTheScreenAsksForTheLayoutAndZeroLeavesWithoutPrinting) {
    enter(testing::smallPostedTournament(), OutputDevice::Screen);
    EXPECT_EQ(run({"PR", "0"}).successor, Program::MainDesk);
    EXPECT_EQ(desk.console.row(4), "Print the cross table");
    EXPECT_EQ(desk.console.row(8), "80 columns                           1");
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_EQ(desk.control().outputDevice, OutputDevice::Screen);
}

TEST(NextRoundColumns, EachPlayerHasHisColourAndOpponentAndTheByeItsSetting) {
    const lists::CrossLetters letters{{"W", "B"}, "R"};
    // Players 5 and 7 have their byes on opposite sides of the board, yet both take the colour of
    // the setting: 0 is black, 1 none, 2 white. The column of player p is at index p - 1, and
    // players on no board get five dots.
    const std::vector<BoardRecord> boards = {{'N', 3, 12, "    "}, {'N', 5, 0, "    "}, {'N', 0, 7, "    "}};
    struct Case {
        int byeColour;
        std::string bye;
    };
    for (const Case& c : {Case{0, "B   0"}, {1, "    0"}, {2, "W   0"}}) {
        const auto columns = lists::nextRoundColumns(boards, 12, letters, c.byeColour);
        EXPECT_EQ(columns, (std::vector<std::string>{".....", ".....", "W  12", ".....", c.bye, ".....", c.bye, ".....",
                                                     ".....", ".....", ".....", "B   3"}))
            << c.byeColour;
    }
}

}  // namespace
}  // namespace swiss

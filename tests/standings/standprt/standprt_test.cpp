/*
 * Runs the standings print program on a prepared tournament with scripted answers and compares the
 * bytes that reach the screen, the paper or the text file. The helpers at the top store four
 * players, a ranking and the output device; a test then changes single records, and only after
 * that starts the program, which works from what is stored. The ranking is written by hand, so
 * these tests cover the layout and not the calculation of tie-breaks. Answers are taken in order,
 * so one dialog question more or less shifts all that follow it.
 */
#include "standings/standprt/standprt.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/records/print_parameters.hpp"
#include "store/records/standings_file.hpp"
#include "store/text/numbers.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;
using testing::StandingsPlayer;

// Three rounds of four players. Round 1: 1 beats 3, 2 beats 4. Round 2: 1 beats 2 as Black,
// 4 and 3 draw. Round 3: the game of 1 and 4 is pending, 3 has a bye, 2 has withdrawn. 2 has
// no club, 4 a club code beyond the club count; 4's title code has no abbreviation.
std::vector<StandingsPlayer> fourPlayers() {
    // A round takes six characters, and six blanks stand for a round without a board. Scores are
    // in half points, so decided = 4 prints as 2.0. The expected lists show title 5 as IM, -2 as
    // WFM and 12 as blanks, and status 1 as the R of a withdrawn player.
    return {
        {.name = "Alder", .rounds = "W+  3 S+  2 W?  4 ", .decided = 4, .pendingGames = 1, .club = 1, .title = 5},
        {.name = "Birch", .rounds = "W+  4 W-  1       ", .decided = 2, .status = 1},
        {.name = "Cedar", .rounds = "S-  1 S=  4  + FF ", .decided = 3, .club = 2, .title = -2},
        {.name = "Dogwood", .rounds = "S-  2 W=  3 S?  1 ", .decided = 1, .pendingGames = 1, .club = 7, .title = 12},
    };
}

// Buchholz in half points, Sonneborn-Berger in quarter points.
void writeRanks(DeskFixture& desk) {
    // The order of the rows is the rank, the first number in each the player. For player 1 the 7
    // prints as 3.5 and the 10 as 2.50. Player 3 stands above player 2, so a list that printed
    // player numbers in place of ranks would fail.
    writeRanking(desk, {{1, 7, 10, 0}, {3, 8, 3, 0}, {2, 5, 4, 0}, {4, 6, 2, 0}});
}

// The default 71 reads as primary system 1 with second code 7, which gives the Buchholz and S-B
// columns their headings. The control record is fetched after the tournament is written, and only
// its device is changed, so the other fields stay as the tournament set them.
void fourPlayersOn(DeskFixture& desk, OutputDevice device, int tieBreaks = 71) {
    writeStandingsTournament(desk, fourPlayers(), 3, tieBreaks, {"Rook Club", "Knight Club"});
    writeRanks(desk);
    ControlRecord control = desk.control();
    control.outputDevice = device;
    desk.setControl(control);
}

// The printed bytes with each control code named and each line end a newline.
std::string visible(const std::string& paper) {
    // Upper-case names switch a print style on and lower-case ones switch it off, so a style left
    // on at the end of a page shows up in the comparison. Dropping the carriage returns lets the
    // expected text use plain newlines.
    std::string shown;
    for (const char c : paper) {
        switch (c) {
            case '\r':
                break;
            case 12:
                shown += "<FF>";
                break;
            case 14:
                shown += "<DW>";
                break;
            case 15:
                shown += "<CO>";
                break;
            case 18:
                shown += "<co>";
                break;
            case 20:
                shown += "<dw>";
                break;
            default:
                shown += c;
        }
    }
    return shown;
}

// Closes a printed page, in condensed print; the screen list and the text file do without it.
std::string footer() {
    return "Swiss-system tournament   -   pairings, results, standings and rating reports  \n"
           "Please report any error in this list to the tournament director at once.\n";
}

// Opponents appear by rank and Black as B: Alder's stored "S+  2" against Birch, who is third,
// becomes "B+  3". His pending game adds nothing to the 2.0 points and is only marked with +1(?).
TEST(StandPrt, TheScreenListWithEveryRound) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Screen);
    desk.run(standPrtProgram(), {"1"});
    EXPECT_EQ(desk.console.screen(),
              "Spring Open\n"
              "Town Hall\n"
              "\n"
              "Standings after round 3\n"
              "Rounds: colour, result and opponent's rank           Points  Buchholz      S-B\n"
              "  1. Alder                 IM Rook Club               2.0 +1(?)   3.5    2.50\n"
              " W+  2 B+  3 W?  4\n"
              "  2. Cedar                WFM Knight Club             1.5         4.0    0.75\n"
              " B-  1 B=  4  + FF\n"
              "  3. Birch                                            1.0         2.5    1.00\n"
              " W+  4 W-  1\n"
              "  4. Dogwood                                          0.5 +1(?)   3.0    0.50\n"
              " B-  3 W=  2 B?  1\n"
              "\n\n\n\n\n\n\n\n"
              "<+n> --> n forward      <-n> --> n backward     <0> = return\n"
              "Print = <PR>     Your choice:\n");
}

// Up to nine rounds fit beside the name, so one line holds a whole player and the condensed print
// is already on before the column heading.
TEST(StandPrt, APrintedPageWithEveryRound) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Printer);
    // Kind 1, interim standings, one copy, five lines a page: one page with an empty slot.
    EXPECT_EQ(desk.run(standPrtProgram(), {"1", "1", "", "5", "0"}).successor, Program::MainDesk);
    const std::string blanks52(52, ' ');
    EXPECT_EQ(visible(desk.printer.paper()),
              "Spring Open\n"
              "Town Hall\n"
              "\n"
              "\n"
              "                    <DW>Standings<dw>\n"
              "after round 3                                                     Page 1\n"
              "<CO>\n" +
                  blanks52 +
                  "Rounds: colour, result and opponent's rank           Points  Buchholz      S-B\n"
                  "   1. Alder                 IM Rook Club            W+  2 B+  3 W?  4                "
                  "                      2.0 +1(?)   3.5    2.50\n"
                  "   2. Cedar                WFM Knight Club          B-  1 B=  4  + FF                "
                  "                      1.5         4.0    0.75\n"
                  "   3. Birch                                         W+  4 W-  1                      "
                  "                      1.0         2.5    1.00\n"
                  "   4. Dogwood                                       B-  3 W=  2 B?  1                "
                  "                      0.5 +1(?)   3.0    0.50\n"
                  "\n"
                  "\n"
                  "\n" +
                  footer() + "<co><FF>");
}

// The file has neither page numbers nor control codes, and its lines end in a carriage return and
// a newline, which is why the bytes are compared without visible().
TEST(StandPrt, TheShortListInTheFile) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::TextFile);
    EXPECT_EQ(desk.run(standPrtProgram(), {"2", "2", ""}).successor, Program::MainDesk);
    EXPECT_EQ(desk.file("RANGTXT.TN1"),
              "Spring Open\r\n"
              "Town Hall\r\n"
              "Final standings after round 3\r\n"
              "                                                     Points  Buchholz      S-B\r\n"
              "  1. Alder                 IM Rook Club               2.0 +1(?)    3.50     2.50\r\n"
              "  2. Cedar                WFM Knight Club             1.5          4.00     0.75\r\n"
              "  3. Birch                                       R    1.0          2.50     1.00\r\n"
              "  4. Dogwood                                          0.5 +1(?)    3.00     0.50\r\n");
    EXPECT_NE(desk.console.transcript().find("File RANGTXT.TN1 has been written."), std::string::npos);
}

// Four lines a page for four players fill the page exactly, so no empty slot follows and no second
// page starts. The short list is in normal print, and the condensed style comes on only for the
// footer. The legend explains the R beside Birch.
TEST(StandPrt, APrintedShortPageWithTheStatusLegend) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Printer);
    desk.run(standPrtProgram(), {"2", "2", "", "4", "0"});
    EXPECT_EQ(visible(desk.printer.paper()),
              "Spring Open\n"
              "Town Hall\n"
              "\n"
              "\n"
              "                    <DW>Final standings<dw>\n"
              "                                                                  Page 1\n"
              "\n"
              "      (R=withdrawn)\n"
              "                                                    Points   Buchholz       S-B\n"
              "    1. Alder                 IM Rook Club             2.0 +1(?)    3.50     2.50\n"
              "    2. Cedar                WFM Knight Club           1.5          4.00     0.75\n"
              "    3. Birch                                       R  1.0          2.50     1.00\n"
              "    4. Dogwood                                        0.5 +1(?)    3.00     0.50\n"
              "<CO>\n"
              "\n" +
                  footer() + "<co><FF>");
}

TEST(StandPrt, FinalStandingsWaitForThePendingGames) {
    for (const OutputDevice device : {OutputDevice::Printer, OutputDevice::TextFile}) {
        DeskFixture desk;
        fourPlayersOn(desk, device);
        ControlRecord control = desk.control();
        // The refusal hangs on this count and not on the players' own pending games: the same four
        // players get their final list in the tests above.
        control.pendingEntries = 2;
        desk.setControl(control);
        // The final title is refused; the interim one is taken.
        desk.run(standPrtProgram(), {"1", "2", "", "1", "", "", "0"});
        EXPECT_NE(desk.console.transcript().find("not possible while games are still pending"), std::string::npos);
        const std::string written = device == OutputDevice::Printer ? desk.printer.paper() : desk.file("RANGTXT.TN1");
        EXPECT_EQ(written.find("Final standings"), std::string::npos);
        // The search respects case: "Final standings" has a small s, so the capital S can only
        // come from the interim title.
        EXPECT_NE(written.find("Standings"), std::string::npos);
    }
}

TEST(StandPrt, FromRoundTenThePrinterCountsPlayersPerPage) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Printer);
    ControlRecord control = desk.control();
    // Only the count of posted rounds is raised, while the histories keep three rounds; the count
    // alone picks the layout.
    control.postedRounds = 10;
    desk.setControl(control);
    desk.run(standPrtProgram(), {"1", "1", "", "3", "0"});
    EXPECT_NE(desk.console.transcript().find("Present value =  25 "), std::string::npos);
    // With two lines to a player, the 3 players typed in are stored as 6 lines. The present value
    // is shown in players too, as half the stored lines.
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::Standings), 6);
    const std::string paper = visible(desk.printer.paper());
    EXPECT_NE(paper.find("Page 2"), std::string::npos);
    EXPECT_EQ(paper.find("Page 3"), std::string::npos);
    // The rounds stand on their own line under the name.
    EXPECT_NE(paper.find("   1. Alder                 IM " + leftAligned("Rook Club", 18) + "\n" +
                         std::string(26, ' ') + " W+  2 B+  3 W?  4"),
              std::string::npos);
}

// The lines of each printed page, the pages cut at their form feeds.
std::vector<int> linesPerPrintedPage(const std::string& paper) {
    // Needs the raw paper, because visible() turns the form feeds into names. Text after the last
    // feed is not counted: "a\nb\n\fc\n\f" gives {2, 1}.
    std::vector<int> pages;
    std::size_t start = 0;
    for (std::size_t feed = paper.find('\f'); feed != std::string::npos; feed = paper.find('\f', start)) {
        pages.push_back(static_cast<int>(
            std::count(paper.begin() + static_cast<long>(start), paper.begin() + static_cast<long>(feed), '\n')));
        // Steps past the feed just found; otherwise the next search would find it again and the
        // loop would not end.
        start = feed + 1;
    }
    return pages;
}

// Three players a page, so the second page holds one rank and two empty slots; an empty
// slot takes as many lines as a rank, whichever form the rounds take.
TEST(StandPrt, TheLastPrintedPageIsAsLongAsTheOthers) {
    // The three counts cover the rounds beside the name, on a line of their own, and on a
    // condensed line of their own.
    for (const int rounds : {9, 10, 14}) {
        DeskFixture desk;
        fourPlayersOn(desk, OutputDevice::Printer);
        ControlRecord control = desk.control();
        control.postedRounds = rounds;
        desk.setControl(control);
        desk.run(standPrtProgram(), {"1", "1", "", "3", "0"});
        const std::vector<int> pages = linesPerPrintedPage(desk.printer.paper());
        // Must stop the test on a mismatch, as the next line reads the second page.
        ASSERT_EQ(pages.size(), 2U) << rounds;
        EXPECT_EQ(pages[1], pages[0]) << rounds;
    }
}

// A stored 1 halves to 0; a page then still holds one player, so the list ends.
TEST(StandPrt, OneStoredLineStillPrintsAPlayerAPage) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Printer);
    ControlRecord control = desk.control();
    control.postedRounds = 12;
    desk.setControl(control);
    PrintParameters parameters = readPrintParameters(desk.slot());
    parameters.set(PrintList::Standings, 1, 1);
    Slot slot = desk.slot();
    writePrintParameters(slot, parameters);
    // The empty fourth answer keeps the stored value. Four players at one a page then end on page
    // 4.
    desk.run(standPrtProgram(), {"1", "1", "", "", "0"});
    const std::string paper = visible(desk.printer.paper());
    EXPECT_NE(paper.find("Page 4"), std::string::npos);
    EXPECT_EQ(paper.find("Page 5"), std::string::npos);
}

// Two players after 14 rounds: the rounds beyond 13 take a third screen row, and on paper
// the rounds take a condensed line of their own.
TEST(StandPrt, FourteenRoundsTakeAThirdRowOnTheScreen) {
    std::string won;
    std::string lost;
    for (int round = 1; round <= 14; ++round) {
        // Both histories describe the same games: Alder has White in odd rounds and wins them all,
        // which makes 28 half points.
        won += round % 2 == 1 ? "W+  2 " : "S+  2 ";
        lost += round % 2 == 1 ? "S-  1 " : "W-  1 ";
    }
    const std::vector<StandingsPlayer> players = {{.name = "Alder", .rounds = won, .decided = 28},
                                                  {.name = "Birch", .rounds = lost, .decided = 0}};
    DeskFixture desk;
    writeStandingsTournament(desk, players, 14, 1);
    writeRanking(desk, {{1, 0, 0, 0}, {2, 56, 0, 0}});
    ControlRecord control = desk.control();
    control.outputDevice = OutputDevice::Screen;
    desk.setControl(control);
    desk.run(standPrtProgram(), {"1"});
    EXPECT_EQ(desk.console.row(7).substr(0, 7), " W+  2 ");
    // Thirteen rounds of six columns take 78, so round 14 stands alone in the next row. It is an
    // even round, hence the B.
    EXPECT_EQ(desk.console.row(8), std::string(49, ' ') + "B+  2");
    // After "PR" the dialog runs as for a desk set to the printer: kind, title, copies, lines a
    // page, then 0.
    desk.run(standPrtProgram(), {"1", "PR", "1", "1", "", "", "0"});
    // "PR" printed; the control record still names the screen.
    EXPECT_EQ(desk.control().outputDevice, OutputDevice::Screen);
    const std::string alder = "  1. " + leftAligned("Alder", 20) + "     " + std::string(18, ' ');
    EXPECT_NE(
        visible(desk.printer.paper())
            .find("<co>  " + alder + "  14.0          0.00    0.00\n<CO>" + std::string(26, ' ') + " W+  2 B+  2"),
        std::string::npos);
}

TEST(StandPrt, ThePerformanceSystemShowsThePerformanceAlone) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Screen, 8);
    // Replaces the ranking that fourPlayersOn wrote, so it has to come after it. The first value,
    // 5400, must not appear; the second prints unscaled as 2190.0.
    writeRanking(desk, {{1, 5400, 2190, 0}, {3, 3600, 1650, 0}, {2, 3400, 1523, 0}, {4, 0, 0, 0}});
    desk.run(standPrtProgram(), {"2"});
    EXPECT_EQ(desk.console.row(5), std::string(52, ' ') + " Points  ELO-Perf");
    EXPECT_EQ(desk.console.row(6), "  1. Alder                 IM Rook Club               2.0 +1(?)  2190.0");
}

TEST(StandPrt, TheRatingSumSystemShowsItsValueAsStored) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Screen, 7);
    // The first value can be a rating sum or a small score such as 3.5. Neither is halved here,
    // unlike a Buchholz value, where a stored 7 prints as 3.5.
    writeRanking(desk, {{1, 5400, 0, 0}, {3, 3.5, 0, 0}, {2, 3400, 0, 0}, {4, 0, 0, 0}});
    desk.run(standPrtProgram(), {"2"});
    EXPECT_EQ(desk.console.row(5), std::string(52, ' ') + " Points       Sum");
    EXPECT_EQ(desk.console.row(7), "  2. Cedar                WFM Knight Club             1.5           3.5");
}

TEST(StandPrt, ThePendingMarkShowsTheLastDigitOfTheCount) {
    DeskFixture desk;
    std::vector<StandingsPlayer> players = fourPlayers();
    // There is room for one digit, so 12 pending games show as +2(?).
    players[0].pendingGames = 12;
    writeStandingsTournament(desk, players, 3, 71, {"Rook Club", "Knight Club"});
    writeRanks(desk);
    ControlRecord control = desk.control();
    control.outputDevice = OutputDevice::Screen;
    desk.setControl(control);
    desk.run(standPrtProgram(), {"2"});
    EXPECT_EQ(desk.console.row(6).substr(50, 13), "    2.0 +2(?)");
}

TEST(StandPrt, APrinterFaultStartsTheListAgain) {
    DeskFixture desk;
    fourPlayersOn(desk, OutputDevice::Printer);
    desk.printer.failNext(1);
    // The first four answers lead up to the fault, the empty fifth follows the message, and the
    // rest go through the whole dialog again from the kind of list.
    desk.run(standPrtProgram(), {"2", "1", "", "", "", "2", "1", "", "", "0"});
    EXPECT_NE(desk.console.transcript().find("Please make the printer ready."), std::string::npos);
    EXPECT_NE(desk.printer.paper().find("Alder"), std::string::npos);
}

}  // namespace
}  // namespace swiss::standings

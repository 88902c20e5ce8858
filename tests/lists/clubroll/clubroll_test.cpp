#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/clubroll/clubroll.hpp"
#include "store/records/print_parameters.hpp"
#include "support/desk_fixture.hpp"
#include "support/list_test.hpp"
#include "support/test_tournament.hpp"

namespace swiss {
namespace {

using testing::occurrences;
using testing::TestTournament;

using ClubRollTest = testing::ListProgramTest<lists::clubRollProgram>;

// Four clubs, one without players and players without a club or with a code beyond the
// clubs: three clubs are counted and numbered, two to a page, by name in the code page's
// order ("SC" before "Sc"). The page ends with one empty line before the footer.
TEST_F(ClubRollTest, TheClubListPinsItsPages) {
    EXPECT_EQ(run({"", "2"}).successor, Program::MainDesk);
    EXPECT_EQ(paper(), R"(                               Club Championship
                                  Spring Open

Club list -  3 clubs take part                                        Page  1


      Club                 Players
  1.  SC Nordstadt           2
  2.  Schachfreunde Süd      3

<15>Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>                               Club Championship
                                  Spring Open

Club list -  3 clubs take part                                        Page  2


      Club                 Players
  3.  TV Eiche               1


<15>Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>)");
    EXPECT_EQ(desk.console.row(4), "Print the club list");
    EXPECT_EQ(desk.console.row(7), "Number of copies (0 = cancel):");
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::ClubList), 2);
}

// Clubs of equal name keep the order of the sort's tree: of eight, the fifth comes before
// the second. Each club k has k players here, so the count tells them apart.
TEST_F(ClubRollTest, EqualNamesFollowTheTreeAndEveryCopyIsWhole) {
    TestTournament t;
    t.clubs = {"Mitte", "Turm", "Adler", "Kiel", "Turm", "Bahn", "Ost", "West"};
    for (long club = 1; club <= 8; ++club) {
        for (long k = 1; k <= club; ++k) {
            t.players.push_back({"Player " + std::to_string(t.players.size() + 1), 1, 2000, club});
        }
    }
    t.write(desk.slot());
    EXPECT_EQ(run({"2", "8"}).successor, Program::MainDesk);
    const std::string printed = paper();
    const std::string roll =
        "\n  1.  Adler                  3\n  2.  Bahn                   6\n  3.  Kiel                   4\n"
        "  4.  Mitte                  1\n  5.  Ost                    7\n  6.  Turm                   5\n"
        "  7.  Turm                   2\n  8.  West                   8\n\n<15>";
    EXPECT_EQ(occurrences(printed, roll), 2U);
    EXPECT_EQ(occurrences(printed, "Page  1\n"), 2U);
    EXPECT_EQ(occurrences(printed, "Club list -  8 clubs take part"), 2U);
}

TEST_F(ClubRollTest, WithoutClubsTheDialogueComesFirstThenTheMessage) {
    ControlRecord control = desk.control();
    control.clubCount = 0;
    desk.setControl(control);
    EXPECT_EQ(run({"3", "40"}).successor, Program::MainDesk);
    EXPECT_NE(desk.console.screen().find("No clubs have been entered."), std::string::npos);
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_EQ(readPrintParameters(desk.slot()).copies(PrintList::ClubList), 3);
}

TEST_F(ClubRollTest, ZeroAtTheCopiesQuestionPrintsNothing) {
    EXPECT_EQ(run({"0"}).successor, Program::MainDesk);
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(ClubRollTest, APrinterFailingTwiceGivesTheNoticeTwiceThenTheWholeList) {
    desk.printer.failNext(2);
    EXPECT_EQ(run({"", "2", "", "", "2", "", "", "2"}).successor, Program::MainDesk);
    EXPECT_EQ(occurrences(desk.console.transcript(), "Please make the printer ready.\nPress Enter to continue."), 2U);
    const std::string printed = paper();
    EXPECT_EQ(occurrences(printed, "<12>"), 2U);
    EXPECT_EQ(occurrences(printed, "SC Nordstadt"), 1U);
    EXPECT_EQ(occurrences(printed, "TV Eiche"), 1U);
}

}  // namespace
}  // namespace swiss

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standings/ratecsv/ratecsv.hpp"
#include "standings/ratecsv/rating_report.hpp"
#include "store/platform/code_page.hpp"
#include "store/records/tournament_report.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;

// The line as the report file holds it: written in the code page, stored in UTF-8.
std::string playerLine(int number, int rating, std::string name, std::string federation, std::string fideId,
                       std::string birthDate, std::vector<std::string> rounds) {
    ReportPlayerLine line;
    line.number = number;
    line.title = "   ";
    line.name = std::move(name);
    line.rating = rating;
    line.federation = std::move(federation);
    line.fideId = std::move(fideId);
    line.birthDate = std::move(birthDate);
    line.points = " 0.0";
    line.rank = number;
    line.roundBlocks = std::move(rounds);
    return utf8FromCodePage(line.text()) + "\r\n";
}

const std::string header =
    "012 Spring Open, Group A\r\n022 Bergen\r\n032 NOR\r\n042 2026/03/01\r\n052 2026/03/05\r\n062    6\r\n"
    "072    4\r\n082 0\r\n092 Swiss\r\n102 Lund, Eva, IA\r\n112 \r\n122 90 min\r\n";

const std::string none = "          ";

// Six players after five rounds. Player 1 meets a much stronger and a much weaker opponent,
// an unrated one, an unplayed draw and a bye; player 2 has a nine-digit identifier and a game
// pending; player 3 is unrated with three games, player 6 with two; player 4 played no game
// that counts.
const std::string tournamentReport =
    header +
    playerLine(1, 2000, "Berg, Anna", "NOR", "   10000370", "2010/03/22",
               {"     2 w 1", "     3 b =", "     4 w D", "  0000 - +", "     5 b 0"}) +
    playerLine(2, 2400, "M\x81ller", "GER", "  123456789", "          ",
               {"     1 b 0", "     6 w 1", "     4 w ?", none, none}) +
    playerLine(3, 0, "Carl Dahl", "SWE", "00004100026", "1985/03/15",
               {"     4 w 1", "     1 w =", "     5 b 0", none, none}) +
    playerLine(4, 1900, "Dora Eck", "SWE", "    4100018", "1999/12/31",
               {"     3 b 0", none, "     1 b D", "  0000 - H", none}) +
    playerLine(5, 1600, "Emil Frei", "NOR", "00004100026", "2000/01/01",
               {"     6 w 0", none, "     3 w 1", none, "     1 w 1"}) +
    playerLine(6, 0, "Fritz Gans", "   ", "           ", "          ", {"     5 b 1", "     2 b 0", none, none, none});

TEST(RateCsv, WritesTheHeaderAndALineForEachPlayerWithCountedGames) {
    DeskFixture desk;
    desk.putFile("FIDETABL.TN1", tournamentReport);
    const Ending ending = desk.run(rateCsvProgram(), {""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(desk.file("RATGREPO.TN1"),
              "Lund  Ev,Spring Open  Group A            ,0,NOR,2026/03/, 0.0, 5,0000\r\n"
              "10000370,Berg  Anna                      ,m,NOR,22.03.10,   1, 2,2000\r\n"
              "123456789,M\x81ller                          ,m,GER,        ,   0, 1,2050\r\n"
              "00000000,Carl Dahl                       ,m,SWE,15.03.85, 1.5, 3,1833\r\n"
              "04100026,Emil Frei                       ,m,NOR,01.01.00,   1, 1,1950\r\n");
    EXPECT_NE(desk.console.transcript().find("File RATGREPO.TN1 has been written."), std::string::npos);
}

TEST(RateCsv, AReportWithoutPlayersGivesTheHeaderAlone) {
    const auto report = ratingReportOf({"012 Blitz", "032 NO", "042 1.3.26", "102 Eva"});
    ASSERT_EQ(report.size(), 1U);
    EXPECT_EQ(report[0], "Eva,Blitz                           ,0,NO,1.3.26, 0.0, 0,0000");
}

// A forfeit or a draw without play carries a colour in the report file, but it was not
// played and is not rated.
TEST(RateCsv, AGameNotPlayedIsNoCountedGameThoughItHasAColour) {
    const auto reportOf = [](const std::string& first, const std::string& second) {
        return ratingReportOf(
            {"012 Blitz",
             "001    1      Anna Berg                         2000 NOR    10000370 2010/03/22  1.0    1" + first,
             "001    2      Carl Dahl                         1900 SWE    10000371 2011/04/23  0.0    2" + second});
    };
    EXPECT_EQ(reportOf("     2 w 1", "     1 b 0").size(), 3U);
    EXPECT_EQ(reportOf("     2 w +", "     1 b -").size(), 1U);
    EXPECT_EQ(reportOf("     2 w D", "     1 b D").size(), 1U);
}

TEST(ReportedIdentifier, DropsUpToThreeLeadingBlanksOrZerosButNeverADigitThatCounts) {
    EXPECT_EQ(reportedIdentifier("   10000370"), "10000370");
    EXPECT_EQ(reportedIdentifier("    4100018"), " 4100018");
    EXPECT_EQ(reportedIdentifier("00004100026"), "04100026");
    EXPECT_EQ(reportedIdentifier("10000370   "), "10000370");
    EXPECT_EQ(reportedIdentifier("  123456789"), "123456789");
    EXPECT_EQ(reportedIdentifier("00123456789"), "123456789");
    EXPECT_EQ(reportedIdentifier("12345678901"), "12345678901");
}

}  // namespace
}  // namespace swiss::standings

/*
 * Runs the program that turns the stored tournament into the report for the rating body, and
 * checks the functions that form its fields. A run takes ten typed header lines, adds the player
 * and rated player counts itself and then writes a line for each player from the stored records.
 * The fixture stores tournament, ranking and control record before each test. The written report
 * is also the input of the comma-separated rating report, so one test runs both programs in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standings/ratecsv/ratecsv.hpp"
#include "standings/ratetab/player_lines.hpp"
#include "standings/ratetab/ratetab.hpp"
#include "store/records/standings_file.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;
using testing::StandingsPlayer;

// Four players after three rounds: a coloured bye, a drawn bye, a forfeit, a draw without
// play and a game still pending; master fields full, empty and half filled.
const std::vector<StandingsPlayer> fourPlayers = {
    testing::fullyRecordedPlayer("W+  2  -  4 W?  3 ", 2),
    {.name = "J\x94rg M\x81ller", .rounds = "S-  1 W+ FF  =  4 ", .decided = 3, .fideRating = 1890, .title = -5},
    {.name = "Carl Dahl",
     .rounds = "W=  4  = FF S?  1 ",
     .decided = 2,
     .nationalRating = 1700,
     .title = 12,
     .federation = "GER",
     .nationalId = "654321",
     .internationalId = "  123456789",
     .birthDate = "0101  "},
    {.name = "Dora Eck",
     .rounds = "S=  3  +  1  =  2 ",
     .decided = 4,
     .fideRating = 2000,
     .federation = "SWE",
     .internationalId = "00004100026",
     .birthDate = "311299"},
};

const std::vector<std::string> header = {
    "Spring Open, Group A", "Bergen", "NOR",          "2026/03/01", "2026/03/03", "0", "Swiss",
    "Lund, Eva, IA",        "",       "90 min + 30 s"};

class RateTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeStandingsTournament(desk, fourPlayers, 3, 1);
        // The list names the players from the first rank down: player 4 is first and player 1
        // third, which is the rank 3 at the end of his points in the report.
        writeRanking(desk, testing::ranksOf({4, 2, 1, 3}));
        ControlRecord control = desk.control();
        // The one pending game, between players 1 and 3 in round 3, stands in both histories and
        // so makes two entries.
        control.pendingEntries = 2;
        desk.setControl(control);
    }
    Ending run(std::vector<std::string> typed) { return desk.run(rateTabProgram(), std::move(typed)); }

    DeskFixture desk;
};

TEST_F(RateTabTest, WritesTheHeaderAsTypedAndALineForEveryPlayerInNumberOrder) {
    std::vector<std::string> typed = header;
    typed.emplace_back("");
    // The expected counts are 4 players and 3 with a FIDE rating: Carl Dahl has only a national
    // rating, which is not used, so he shows 0. The score is stored in half points, so 3 prints as
    // 1.5. His incomplete birth date and his title value 12 leave blanks, and so do the fields
    // that player 2 lacks, to keep the later columns in place.
    const Ending ending = run(typed);
    EXPECT_EQ(ending.successor, Program::RateCsv);
    // Columns count characters: the name with two umlauts keeps its 20 columns in UTF-8.
    EXPECT_EQ(desk.file("FIDETABL.TN1"),
              "012 Spring Open, Group A\r\n"
              "022 Bergen\r\n"
              "032 NOR\r\n"
              "042 2026/03/01\r\n"
              "052 2026/03/03\r\n"
              "062    4\r\n"
              "072    3\r\n"
              "082 0\r\n"
              "092 Swiss\r\n"
              "102 Lund, Eva, IA\r\n"
              "112 \r\n"
              "122 90 min + 30 s\r\n"
              "001    1   GM Anna Berg                         2350 NOR     4100018 2010/03/22  1.0    3"
              "     2 w 1     4 w -     3 w ?\r\n"
              "001    2   IM J\xc3\xb6rg M\xc3\xbcller                       1890                             1.5    2"
              "     1 b 0  0000 - +     4 w D\r\n"
              "001    3      Carl Dahl                            0 GER   123456789             1.0    4"
              "     4 w =  0000 - H     1 b ?\r\n"
              "001    4      Dora Eck                          2000 SWE 00004100026 1999/12/31  2.0    1"
              "     3 b =     1 b +     2 b D\r\n");
    EXPECT_NE(desk.console.transcript().find("File FIDETABL.TN1 has been written."), std::string::npos);
}

TEST_F(RateTabTest, KeepsTheBlanksAroundATypedHeaderLine) {
    std::vector<std::string> typed = header;
    typed[0] = "  Spring Open ";
    typed[8] = "   ";
    typed[9] = "\"90 min\" ";
    typed.emplace_back("");
    run(typed);
    const std::string report = desk.file("FIDETABL.TN1");
    EXPECT_EQ(report.substr(0, report.find("022 ")), "012   Spring Open \r\n");
    EXPECT_NE(report.find("\r\n112    \r\n122 \"90 min\" \r\n"), std::string::npos);
}

// Players 2 and 4 drew without play: the comma-separated report made from the file counts
// no game of player 4, and for player 2 only the game he lost to player 1.
TEST_F(RateTabTest, TheRatingReportMadeFromTheFileDoesNotCountADrawWithoutPlay) {
    std::vector<std::string> typed = header;
    typed.emplace_back("");
    run(typed);
    // This run reads the file that the first one wrote, so the order of the two matters.
    EXPECT_EQ(desk.run(rateCsvProgram(), {""}).successor, Program::MainDesk);
    // Player 1 has one counted game, against a 1890 opponent who is raised to 2350 - 350 = 2000.
    // Player 2 meets that 2350 as 1890 + 350 = 2240. Player 3 is unrated and has one game where
    // three are needed; player 4's only played game was against him, so neither gets a line. The
    // names are back in the code page, one byte for each umlaut.
    EXPECT_EQ(desk.file("RATGREPO.TN1"),
              "Lund  Ev,Spring Open  Group A            ,0,NOR,2026/03/, 0.0, 3,0000\r\n"
              " 4100018,Anna Berg                       ,m,NOR,22.03.10,   1, 1,2000\r\n"
              "        ,J\x94rg M\x81ller                     ,m,   ,        ,   0, 1,2240\r\n");
}

// The file keeps "?" for a pending game, which the rating body does not take.
const std::string pendingNote = "Games are pending: the rating body refuses this file until they are settled.";

TEST_F(RateTabTest, SaysBesideTheWrittenMessageThatGamesArePending) {
    std::vector<std::string> typed = header;
    typed.emplace_back("");
    run(typed);
    // The search text joins both messages, so the note must follow directly on the line after the
    // written message.
    EXPECT_NE(desk.console.transcript().find("File FIDETABL.TN1 has been written.\n" + pendingNote + "\n"),
              std::string::npos);
}

TEST_F(RateTabTest, SaysNothingMoreWithoutPendingGames) {
    ControlRecord control = desk.control();
    // The histories still hold the pending game, so this shows that the note depends on the count
    // in the control record and not on the round entries.
    control.pendingEntries = 0;
    desk.setControl(control);
    std::vector<std::string> typed = header;
    typed.emplace_back("");
    run(typed);
    EXPECT_NE(desk.console.transcript().find("File FIDETABL.TN1 has been written."), std::string::npos);
    EXPECT_EQ(desk.console.transcript().find(pendingNote), std::string::npos);
}

// Every header line is first typed with bytes that no keyboard sends; each is asked for
// again, so the report sent to the rating body holds no control byte but its line ends.
TEST_F(RateTabTest, HeaderLinesWithBytesThatFormNoStorableCharacterAreAskedForAgain) {
    for (const std::string& hostile : testing::hostileLines()) {
        std::vector<std::string> typed;
        for (const std::string& line : header) {
            typed.insert(typed.end(), {hostile, line});
        }
        typed.emplace_back("");
        EXPECT_EQ(run(typed).successor, Program::RateCsv) << hostile;
        const std::string report = desk.file("FIDETABL.TN1");
        EXPECT_FALSE(testing::holdsControlByte(report, "\r\n")) << hostile;
        EXPECT_EQ(report.substr(0, report.find("\r\n022")), "012 Spring Open, Group A") << hostile;
    }
}

// Input ends after two of the ten header lines, so the run stops with no successor. The old report
// must not have been emptied or partly overwritten by then.
TEST_F(RateTabTest, TheOldReportStaysUntilTheNewOneIsComplete) {
    desk.putFile("FIDETABL.TN1", "012 Last week\r\n");
    const Ending ending = run({"Spring Open", "Bergen"});
    EXPECT_EQ(ending.successor, Program::None);
    EXPECT_EQ(desk.file("FIDETABL.TN1"), "012 Last week\r\n");
}

// A block has ten columns: the opponent right-aligned in six, then a blank, the colour, a blank
// and the result. A bye writes 0000 and a dash and drops any stored colour. Stored + and - become
// 1 and 0 for a game played on the board but stay signs for a bye, and a drawn bye becomes H.
TEST(RoundBlocks, EveryRoundWithoutAnOpponentIsABye) {
    struct Case {
        int player;
        const char* entry;
        const char* block;
    };
    const Case cases[] = {
        {5, "      ", "          "},                                                            // no board
        {5, " + FF ", "  0000 - +"}, {5, " - FF ", "  0000 - -"}, {5, "W+ FF ", "  0000 - +"},  // a coloured bye
        {5, "S+ FF ", "  0000 - +"}, {5, " = FF ", "  0000 - H"},                               // a drawn bye
        {5, "W+ 12 ", "    12 w 1"}, {5, "S- 12 ", "    12 b 0"}, {5, "S= 12 ", "    12 b ="},
        {5, "W? 12 ", "    12 w ?"},  // pending
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundBlock(RoundEntry::parse(c.entry), c.player), c.block) << '"' << c.entry << '"';
    }
}

// The standard has no colour for a game not played against an opponent, so the lower number
// takes white; a draw without play is its unrated draw.
TEST(RoundBlocks, AGameNotPlayedKeepsItsOpponentAndTakesTheColourOfItsNumber) {
    // The first two cases are one pairing seen from both sides, so the two lines of a report agree
    // on who has white. The cases with 123 need a comparison by value: as text, 123 would sort
    // before 9 and 99.
    EXPECT_EQ(roundBlock(RoundEntry::parse(" + 12 "), 5), "    12 w +");
    EXPECT_EQ(roundBlock(RoundEntry::parse(" -  5 "), 12), "     5 b -");
    EXPECT_EQ(roundBlock(RoundEntry::parse(" -123 "), 99), "   123 w -");
    EXPECT_EQ(roundBlock(RoundEntry::parse(" +  9 "), 123), "     9 b +");
    EXPECT_EQ(roundBlock(RoundEntry::parse(" = 12 "), 5), "    12 w D");
    EXPECT_EQ(roundBlock(RoundEntry::parse(" =  5 "), 12), "     5 b D");
}

// The two digits are first taken in the century of the given year and moved back by 100 when that
// lies ahead: 26 stays 2026, 27 would be 2027 and becomes 1927. With 2100, the year 1 would be
// 2101 and becomes 2001.
TEST(BirthDates, TheLatestCenturyThatPutsNoBirthInTheFuture) {
    EXPECT_EQ(birthYear(10, 2026), 2010);
    EXPECT_EQ(birthYear(26, 2026), 2026);
    EXPECT_EQ(birthYear(27, 2026), 1927);
    EXPECT_EQ(birthYear(0, 2026), 2000);
    EXPECT_EQ(birthYear(99, 2100), 2099);
    EXPECT_EQ(birthYear(1, 2100), 2001);
    EXPECT_EQ(reportedBirthDate("220310", 2026), "2010/03/22");
    EXPECT_EQ(reportedBirthDate("311299", 2026), "1999/12/31");
    // A date that is not six digits gives ten blanks, the width of a full date, so the columns
    // after it do not move.
    for (const char* unknown : {"//////", "0101  ", "12.3.5", "      "}) {
        EXPECT_EQ(reportedBirthDate(unknown, 2026), "          ") << unknown;
    }
}

// The argument counts half points, so 9 is 4.5. A lone half point prints without the zero before
// the decimal point, while no points print as 0.0.
TEST(ReportedPoints, AlwaysOneDecimalInFourColumns) {
    EXPECT_EQ(reportedPoints(9), " 4.5");
    EXPECT_EQ(reportedPoints(8), " 4.0");
    EXPECT_EQ(reportedPoints(21), "10.5");
    EXPECT_EQ(reportedPoints(20), "10.0");
    EXPECT_EQ(reportedPoints(0), " 0.0");
    EXPECT_EQ(reportedPoints(1), "  .5");
}

}  // namespace
}  // namespace swiss::standings

/*
 * Runs the report program through its typed dialogue and compares what it prints, shows on the
 * screen or writes to the rating file. A tournament of five players is the common base, and the
 * output device in its control record decides whether the menu of printed reports or the
 * rating-file form is asked. Answers are consumed in order, so a check that no line is left shows
 * that no expected question was skipped. Small helpers cut the paper into lines or pages and the
 * transcript into screens, which lets layout be checked row by row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "standings/gamerept/gamerept.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/standings_file.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;
using testing::StandingsPlayer;

// Five players after four rounds: byes with and without colour, a drawn bye, a forfeit and
// a round without a board; a woman player, a woman with a title, an unrated player with a
// title code beyond the table, and club codes inside and outside the club list.
std::vector<StandingsPlayer> fivePlayers() {
    // Player numbers follow this order. An entry is 6 characters, so each `rounds` holds four, and
    // `decided` is the score in half points: Berit has 2 + 1 + 2 and an empty round, 5 in all. The
    // two sides of a game mirror each other, so changing one entry means changing the opponent's
    // entry and both scores. The comma in Carl's name and his missing FIDE rating are relied on by
    // the rating-file test.
    return {
        testing::fullyRecordedPlayer("W+  3 S=  2  +  4 S-  5 ", 5, 1),
        {.name = "Berit Dahl",
         .rounds = "S+  4 W=  1 S+  5       ",
         .decided = 5,
         .club = 3,
         .fideRating = 1990,
         .title = 0,
         .birthDate = "010190"},
        {.name = "Carl Eck, jr.",
         .rounds = "S-  1 W+  5  = FF W=  4 ",
         .decided = 4,
         .club = 2,
         .nationalRating = 1700,
         .title = 12,
         .federation = "GER",
         .nationalId = "654321",
         .birthDate = "150385"},
        {.name = "Dora Frei",
         .rounds = "W-  2 W+ FF  -  1 S=  3 ",
         .decided = 3,
         .fideRating = 2400,
         .title = -5,
         .federation = "SWE",
         .internationalId = "00004100026",
         .birthDate = "311299"},
        {.name = "Emil Gans",
         .rounds = " + FF S-  3 W-  2 W+  1 ",
         .decided = 4,
         .club = -1,
         .nationalRating = 1450,
         .fideRating = 1500,
         .federation = "NOR",
         .internationalId = "   10000370",
         .birthDate = "020202"},
    };
}

const std::vector<std::string> clubs = {"SK Bergen", "Oslo Schakselskap"};

// The standings as computed: ranks 1 to 5 and their Buchholz in half points.
const std::vector<StandingsRecord> ranking = {{2, 13, 0, 0}, {1, 12, 0, 0}, {3, 9, 0, 0}, {4, 8, 0, 0}, {5, 7, 0, 0}};

// The five players with their standings, as every test here starts.
void writeReportedTournament(DeskFixture& desk) {
    writeStandingsTournament(desk, fivePlayers(), 4, 9, clubs);
    writeRanking(desk, ranking);
}

// Place, date, name and function in the order they are asked, each followed by its confirmation.
const std::vector<std::string> certification = {"Bergen", "Y", "01.03.26", "Y", "Eva Lund", "Y", "Chief arbiter", "Y"};

// The first list is taken by value, so shared answers such as `certification` stay unchanged and
// calls can be nested.
std::vector<std::string> typed(std::vector<std::string> before, const std::vector<std::string>& after) {
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

std::vector<std::string> linesOf(const std::string& paper) {
    // What follows the last CR LF is kept as a line of its own, which is how the closing control
    // codes come to be compared.
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end = paper.find("\r\n"); end != std::string::npos; end = paper.find("\r\n", at)) {
        lines.push_back(paper.substr(at, end - at));
        at = end + 2;
    }
    lines.push_back(paper.substr(at));
    return lines;
}

class GameReptTest : public ::testing::Test {
protected:
    // A primary digit of 9 is computed as system 1, Buchholz.
    void SetUp() override { writeReportedTournament(desk); }

    Ending run(const std::vector<std::string>& typed) { return desk.run(gameReptProgram(), typed); }

    // The report of places `first` to `last` from the report menu's item.
    Ending print(const std::string& item, const std::string& first, const std::string& last) {
        // The certification is asked after the menu choice and before the places. The first "0"
        // leaves the question for places, the second leaves the menu.
        return run(typed(typed({item}, certification), {first, last, "0", "0"}));
    }

    // Read from the desk itself, so the expected headings follow whatever title the support code
    // has stored.
    [[nodiscard]] std::string title(int k) { return readTitleLines(desk.slot()).shown(k); }

    DeskFixture desk;
};

TEST_F(GameReptTest, AGameReportListsEveryRoundWithTheRunningTotal) {
    EXPECT_EQ(print("1", "1", "1").successor, Program::MainDesk);
    // Place 1 is player 2. Results are shown in half points and the total in points, so 2, 1 and 2
    // run up to 1.0, 1.5 and 2.5; round 4 is empty and repeats the total. The ranking's 13 half
    // points appear as a Buchholz of 6.5.
    const std::vector<std::string> expected = {
        title(1),
        title(2),
        "",
        // A club code beyond the club list is no club.
        "Number   2 Name: Berit Dahl               Fed     Club                 ",
        "           Nat.ID:                         ELO-FIDE 1990",
        "\x0f",
        "Round Col. Opp. Opponent                 Fed. Nat.ID Club                Rating ELO-FIDE Res.  Total",
        "",
        "  1     B     4 Dora Frei             IM SWE                                   0     2400    2     1.0",
        "  2    W      1 Anna Berg             GM NOR 123456  SK Bergen              2200     2350    1     1.5",
        "  3     B     5 Emil Gans                NOR                                1450     1500    2     2.5",
        "  4             (no opponent)                                                                      2.5",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "Buchholz:     6.5                    Rank:   1 ",
        "\x12",
        "Certified:",
        "Bergen              , 01.03.26          Eva Lund                    ",
        "                                        Chief arbiter                 ",
        "\x0fSwiss-system tournament   -   pairings, results, standings and rating reports  ",
        "Please report any error in this list to the tournament director at once.",
        "\x12\x0c",
    };
    EXPECT_EQ(linesOf(desk.printer.paper()), expected);
}

std::size_t countOf(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    // The search resumes one character after each find, so overlapping finds would count too.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// The pages of the paper, each as the reports it holds, told by their first line.
std::vector<std::size_t> reportsPerPage(const std::string& paper, const std::string& first) {
    std::vector<std::size_t> pages;
    std::size_t at = 0;
    for (auto end = paper.find('\x0c'); end != std::string::npos; end = paper.find('\x0c', at)) {
        // A report is counted by its label, so `first` has to be text that stands exactly once in
        // each report.
        pages.push_back(countOf(paper.substr(at, end - at), first));
        at = end + 1;
    }
    // Text after the last form feed would belong to no page and go uncounted, so the paper must
    // end with one.
    EXPECT_EQ(at, paper.size()) << "the last report ends with a form feed";
    return pages;
}

TEST_F(GameReptTest, TwoGameReportsShareAPage) {
    EXPECT_EQ(print("1", "1", "5").successor, Program::MainDesk);
    const std::string& paper = desk.printer.paper();
    EXPECT_EQ(reportsPerPage(paper, "Number "), (std::vector<std::size_t>{2, 2, 1}));
    // The second report of a page follows an empty line.
    EXPECT_NE(paper.find("\x12\r\n" + title(1)), std::string::npos);
}

TEST_F(GameReptTest, ARatingReportListsRatedAndUnratedOpponentsInEnglish) {
    EXPECT_EQ(print("2", "1", "1").successor, Program::MainDesk);
    // The three opponents all have a FIDE rating and average (2400 + 2350 + 1500) / 3 = 2083.3,
    // which leaves the unrated section without rows. Round 4 has no opponent and gets no row
    // either.
    const std::vector<std::string> expected = {
        title(1),
        title(2),
        "",
        "Nr:   2  Name: Berit Dahl             f    Country:            ELO-FIDE 1990",
        "      Code:              Date of birth: 01.01.90   woman player",
        "Rated Opponents:",
        "Round Colour Nr  Opponent`s name + title  Code        Nat Rating Result",
        // The printed report takes each rating as it is.
        "    1    B    4  Dora Frei             IM 00004100026 SWE 2400    2 ",
        "    2   W     1  Anna Berg             GM     4100018 NOR 2350    1 ",
        "    3    B    5  Emil Gans                   10000370 NOR 1500    2 ",
        "Rated Opp. average Rating 2083.3           Points vs. Rated Opp.   2.5 of 3 ",
        "Unrated Opponents:",
        "                                         Points vs. Unrated Opp.   0.0",
        "Final Ranking:   1                       Total Points:             2.5",
        "certified:",
        "Bergen              , 01.03.26      Eva Lund                    ",
        "                                    Chief arbiter                 ",
        "\x0fSwiss-system tournament   -   pairings, results, standings and rating reports  ",
        "Please report any error in this list to the tournament director at once.",
        "\x12\x0c",
    };
    EXPECT_EQ(linesOf(desk.printer.paper()), expected);
}

TEST_F(GameReptTest, UnratedPlayersFollowWithThreeRatedOpponentsAndForfeitsCount) {
    // Carl is third but has no FIDE rating, so his report follows that of place 5. His half-point
    // bye is listed as a forfeit with rating 0 and result 1.
    EXPECT_EQ(print("2", "1", "5").successor, Program::MainDesk);
    const std::string& paper = desk.printer.paper();
    // Four rated players two to a page, then the unrated one on a page of his own.
    EXPECT_EQ(reportsPerPage(paper, "Nr: "), (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_NE(paper.find("Nr:   3  Name: Carl Eck, jr.             Country: GER  unrated player"), std::string::npos);
    EXPECT_NE(paper.find("    3        FF  Forfeit                                     0    1 "), std::string::npos);
    // The forfeit against a rated player is a rated game here.
    EXPECT_NE(paper.find("    3         4  Dora Frei             IM 00004100026 SWE 2400    2 "), std::string::npos);
}

TEST_F(GameReptTest, FromFourteenRoundsOnEveryRatingReportHasAPageOfItsOwn) {
    std::vector<StandingsPlayer> players = fivePlayers();
    for (StandingsPlayer& player : players) {
        // Blank entries fill the ten added rounds, so the histories fit the new round count. After
        // only four rounds the two reports asked for would share a page.
        player.rounds.resize(14 * RoundEntry::width, ' ');
    }
    writeStandingsTournament(desk, players, 14, 9, clubs);
    EXPECT_EQ(print("2", "1", "2").successor, Program::MainDesk);
    EXPECT_EQ(reportsPerPage(desk.printer.paper(), "Nr: "), (std::vector<std::size_t>{1, 1}));
}

TEST_F(GameReptTest, TheRatingFileCountsOnlyGamesPlayedAndHoldsOpponentsWithin350Points) {
    ControlRecord control = desk.control();
    // The device alone switches the program to the rating-file form; no menu choice and no
    // certification are typed below.
    control.outputDevice = OutputDevice::TextFile;
    desk.setControl(control);
    // An empty identifier is asked again, "N" asks the field again, anything else the question.
    const Ending ending =
        run({"Spring Open", "Y", "01.03.26", "Y", "", "12345", "N", "123456", "Y", "NOR", "x", "Y", ""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    // Every answer was used, so each refused or repeated question was asked as often as the list
    // above assumes.
    EXPECT_EQ(desk.console.linesLeft(), 0U);
    // The first row is the tournament, then come the rated players by rank and the unrated one.
    // Berit has 1990, so 2400, 2350 and 1500 count as 2340, 2340 and 1640, on average 2107. Anna's
    // forfeit win and her game with unrated Carl are left out; her other two opponents are raised
    // to 2000, giving half a point from 2 games. Carl has no rating to hold his opponents to, so
    // his average is the plain 2083. The comma in his name becomes a space, since commas separate
    // the fields.
    EXPECT_EQ(desk.file("ELORATE.TN1"),
              "123456     ,Spring Open                     ,0,NOR,01.03.26, 0.0, 4,0000\r\n"
              "           ,Berit Dahl                      ,f,   ,01.01.90, 2.5, 3,2107\r\n"
              "    4100018,Anna Berg                       ,m,NOR,22.03.10,  .5, 2,2000\r\n"
              "00004100026,Dora Frei                       ,f,SWE,31.12.99,   0, 1,2050\r\n"
              "   10000370,Emil Gans                       ,m,NOR,02.02.02,   1, 2,1850\r\n"
              "00000000000,Carl Eck  jr.                   ,m,GER,15.03.85, 1.5, 3,2083\r\n");
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_NE(desk.console.transcript().find("File ELORATE.TN1 has been written."), std::string::npos);
}

TEST(GameReptBirthDates, AnEmptyBirthDateIsBlankInTheRatingReportAndTheRatingFile) {
    // Both forms mean that no date was entered. The report must not print the slashes, and the
    // file needs eight spaces between the commas to keep its column width.
    for (const char* empty : {"//////", "      "}) {
        std::vector<StandingsPlayer> players = fivePlayers();
        players[1].birthDate = empty;
        DeskFixture printed;
        writeStandingsTournament(printed, players, 4, 9, clubs);
        writeRanking(printed, ranking);
        (void)printed.run(gameReptProgram(), typed(typed({"2"}, certification), {"1", "1", "0", "0"}));
        EXPECT_NE(printed.printer.paper().find("Date of birth:            woman player"), std::string::npos) << empty;

        // A second desk is needed because the text-file device replaces the report menu with the
        // rating-file form.
        DeskFixture filed;
        writeStandingsTournament(filed, players, 4, 9, clubs);
        writeRanking(filed, ranking);
        ControlRecord control = filed.control();
        control.outputDevice = OutputDevice::TextFile;
        filed.setControl(control);
        (void)filed.run(gameReptProgram(), {"Spring Open", "Y", "01.03.26", "Y", "123456", "Y", "NOR", "Y", ""});
        EXPECT_NE(filed.file("ELORATE.TN1").find(",Berit Dahl                      ,f,   ,        , 2.5"),
                  std::string::npos)
            << empty;
    }
}

// The screens of a transcript, each as its rows from row 1.
std::vector<std::vector<std::string>> screensOf(const std::string& transcript) {
    // One empty screen stands ready for rows that come before the first "----". Row r of a screen
    // is element r - 1.
    std::vector<std::vector<std::string>> screens(1);
    std::istringstream in(transcript);
    for (std::string row; std::getline(in, row);) {
        if (row == "----") {
            screens.emplace_back();
        } else {
            screens.back().push_back(row);
        }
    }
    return screens;
}

std::string rowOf(const std::vector<std::string>& screen, int row) {
    // A screen that ends above `row` gives an empty string, just like a blank row, so callers can
    // ask for any row without checking the screen's height.
    const auto at = static_cast<std::size_t>(row - 1);
    return at < screen.size() ? screen[at] : std::string();
}

std::size_t rowsHolding(const std::vector<std::string>& screen, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        screen.begin(), screen.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; }));
}

// The reported tournament; with the text-file device the rating file's form is asked, else
// the certification form.
void writeFormsTournament(DeskFixture& desk, bool ratingFile) {
    writeReportedTournament(desk);
    if (ratingFile) {
        ControlRecord control = desk.control();
        control.outputDevice = OutputDevice::TextFile;
        desk.setControl(control);
    }
}

// A field typed again after a comma stands where it was typed, under its mask and over the
// question, and a "no" leaves nothing of either attempt behind.
TEST(GameReptForms, AFieldTypedAgainAfterACommaStandsOverTheQuestion) {
    // `inputRow` is where the answer is typed, with the mask one row above and the question one
    // row below. `refused` is the entry with the comma; `kept` is the one typed in its place,
    // accepted at first and then given up with "N".
    struct Case {
        bool ratingFile;
        std::vector<std::string> typed;
        int inputRow;
        std::string refused;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {true,
         {"Summer, Cup", "Summer Cup", "N", "Autumn Open", "Y", "01.03.26", "Y", "123456", "Y", "NOR", "Y", ""},
         8,
         "Summer, Cup",
         "Summer Cup"},
        {true,
         {"Autumn Open", "Y", "01.03.26", "Y", "123456", "Y", "N,O", "NOR", "N", "SWE", "Y", ""},
         22,
         "N,O",
         "NOR"},
        {false,
         typed({"2", "Berg,en", "Bergen", "N", "Oslo", "Y", "01.03.26", "Y", "Eva Lund", "Y", "Chief", "Y"},
               {"0", "0"}),
         6, "Berg,en", "Bergen"},
    };
    for (const Case& c : cases) {
        DeskFixture desk;
        writeFormsTournament(desk, c.ratingFile);
        EXPECT_EQ(desk.run(gameReptProgram(), c.typed).successor, Program::MainDesk) << c.kept;
        EXPECT_EQ(desk.console.linesLeft(), 0U) << c.kept;
        const auto screens = screensOf(desk.console.transcript());
        // The first screen with the question under this field already shows the second attempt,
        // because the entry with the comma never reaches the question. The screen after it is the
        // one that follows the "N".
        const auto asked = std::find_if(screens.begin(), screens.end(), [&](const std::vector<std::string>& screen) {
            return rowOf(screen, c.inputRow + 1).starts_with("Is this correct?");
        });
        ASSERT_NE(asked, screens.end()) << c.kept;
        ASSERT_NE(asked + 1, screens.end()) << c.kept;
        EXPECT_EQ(rowOf(*asked, c.inputRow), c.kept);
        EXPECT_EQ(rowsHolding(*asked, c.kept), 1U) << c.kept;
        EXPECT_EQ(rowsHolding(*asked, c.refused), 0U) << c.kept;
        const std::vector<std::string>& again = *(asked + 1);
        // After the "N" both the answer and the question must be gone, while the heading in row 1
        // stays.
        EXPECT_EQ(rowOf(again, c.inputRow), "") << c.kept;
        EXPECT_EQ(rowOf(again, c.inputRow + 1), "") << c.kept;
        EXPECT_EQ(rowsHolding(again, c.kept), 0U) << c.kept;
        const std::string heading = c.ratingFile ? readTitleLines(desk.slot()).shown(1) : "Rating reports";
        EXPECT_EQ(rowOf(again, 1), heading) << c.kept;
    }
}

// The rows of a finished form from its first label down to the bottom of the screen: every
// field's label, mask, answer and the question answered yes, and nothing else.
std::vector<std::string> finishedForm(const std::vector<std::pair<int, std::string>>& fields,
                                      const std::vector<std::string>& answers) {
    // A field fills four rows: label, mask, answer and question. `fields` must be in ascending row
    // order, with `answers` parallel to it and a bar between label and mask. Rows that belong to
    // no field stay empty, such as row 14 of the rating-file form, between the fields starting at
    // 10 and 15.
    std::vector<std::string> rows(static_cast<std::size_t>(Console::rows - fields.front().first + 1));
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const auto at = static_cast<std::size_t>(fields[f].first - fields.front().first);
        rows[at] = fields[f].second.substr(0, fields[f].second.find('|'));
        rows[at + 1] = fields[f].second.substr(fields[f].second.find('|') + 1);
        rows[at + 2] = answers[f];
        rows[at + 3] = "Is this correct?   <Y> / <N>  Y";
    }
    return rows;
}

// An answer to the question that is typed again, for its comma or for a character that
// cannot be stored, leaves no text over the rows below it, nor scrolls the form off the top.
TEST(GameReptForms, AnAnswerTypedAgainAtTheQuestionLeavesTheRowsBelowReadable) {
    const std::vector<std::pair<int, std::string>> certificationFields = {
        {4, "Place of certification:|XXXXXXXXXXXXXXXXXXXX"},
        {8, "Date of certification:|xx.xx.xx"},
        {12, "Name of the person who certifies:|XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {16, "Function of that person (printed below the name):|XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    };
    const std::vector<std::pair<int, std::string>> ratingFileFields = {
        {6, "Name of the tournament:|XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {10, "Date of the tournament:|xx.xx.xx"},
        {15, "Tournament identifier:|XXXXXXXXXXX"},
        {20, "Federation (3 letters):|XXX"},
    };
    struct Case {
        bool ratingFile;
        std::vector<std::string> typed;
    };
    // The answer to be typed again comes at the first question, at the date's question, once at a
    // field itself and, in the last case, twice in a row at the form's final question. "Y,es" is
    // refused for its comma, "\xd0\x96" as a character that cannot be stored.
    const std::vector<Case> cases = {
        {false, {"2", "Bergen", "Y,es", "Y", "01.03.26", "Y", "Eva Lund", "Y", "Chief", "Y", "0", "0"}},
        {false, {"2", "Bergen", "Y", "01.03.26", "\xd0\x96", "Y", "Eva Lund", "Y", "Chief", "Y", "0", "0"}},
        {false, {"2", "\xd0\x96", "Bergen", "Y", "01.03.26", "Y", "Eva Lund", "Y", "Chief", "Y", "0", "0"}},
        {true, {"Autumn Open", "Y,es", "Y", "01.03.26", "Y", "123456", "Y", "NOR", "Y", ""}},
        {true, {"Autumn Open", "Y", "01.03.26", "Y", "123456", "Y", "NOR", "Y,es", "\xd0\x96", "Y", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        DeskFixture desk;
        writeFormsTournament(desk, c.ratingFile);
        EXPECT_EQ(desk.run(gameReptProgram(), c.typed).successor, Program::MainDesk);
        const auto& fields = c.ratingFile ? ratingFileFields : certificationFields;
        const std::vector<std::string> answers =
            c.ratingFile ? std::vector<std::string>{"Autumn Open", "01.03.26", "123456", "NOR"}
                         : std::vector<std::string>{"Bergen", "01.03.26", "Eva Lund", "Chief"};
        const auto screens = screensOf(desk.console.transcript());
        // The search runs from the end to get the form in its last state. Comparing the whole row,
        // with the Y behind the question, passes over screens that still wait for that answer.
        const auto finished = std::find_if(screens.rbegin(), screens.rend(), [&](const auto& screen) {
            return rowOf(screen, fields.back().first + 3) == "Is this correct?   <Y> / <N>  Y";
        });
        ASSERT_NE(finished, screens.rend());
        std::vector<std::string> shown;
        // Rows are taken down to the bottom of the screen, so leftover text below the form fails
        // the comparison as well.
        for (int row = fields.front().first; row <= Console::rows; ++row) {
            shown.push_back(rowOf(*finished, row));
        }
        EXPECT_EQ(shown, finishedForm(fields, answers));
        const std::string heading = c.ratingFile ? readTitleLines(desk.slot()).shown(1) : "Rating reports";
        EXPECT_EQ(rowOf(*finished, 1), heading);
    }
}

TEST_F(GameReptTest, NothingIsReportedWhileGamesArePending) {
    ControlRecord control = desk.control();
    control.pendingEntries = 2;
    // With the text-file device set, the refusal has to keep the rating file from being created,
    // not just the paper empty.
    control.outputDevice = OutputDevice::TextFile;
    desk.setControl(control);
    EXPECT_EQ(run({""}).successor, Program::MainDesk);
    EXPECT_EQ(desk.console.row(1), "This is not possible while games are still pending.");
    EXPECT_FALSE(desk.files().exists("ELORATE.TN1"));
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(GameReptTest, PlacesAreAskedAgainUntilTheyFitAndTheCertificationOnce) {
    // The menu refuses "x" and "3" and takes "1". First place 7 exceeds the five players; 2 is
    // accepted, last place 1 lies below it, and 3 completes the range, which prints two game
    // reports. After "0" the menu takes "2", and the next answers are places at once: a second
    // certification would swallow them and leave the rating report unprinted.
    const Ending ending = run(typed(typed({"x", "3", "1"}, certification),
                                    {"7", "2", "1", "3", "0",  // first place beyond the field, last below the first
                                     "2", "1", "1", "0", "0"}));
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(desk.console.linesLeft(), 0U);
    const std::string& paper = desk.printer.paper();
    EXPECT_EQ(countOf(paper, "Number "), 2U);
    EXPECT_EQ(countOf(paper, "Nr: "), 1U);
    EXPECT_NE(desk.console.transcript().find("Invalid input - please try again."), std::string::npos);
}

// The certification form stands on a cleared screen under the chosen report's heading.
TEST_F(GameReptTest, TheCertificationFormStandsUnderTheReportsHeading) {
    // The answers run out after the menu choice, so the run stops with the form's first field
    // still on the screen, where its rows can be read.
    EXPECT_EQ(run({"2"}).successor, Program::None);
    EXPECT_EQ(desk.console.row(1), "Rating reports");
    EXPECT_EQ(desk.console.row(2), "");
    EXPECT_EQ(desk.console.row(4).substr(0, 5), "Place");
}

// A place is judged by the value typed, then rounded: a fraction that rounds into the field
// but lies outside it is refused like any other place that does not fit.
TEST_F(GameReptTest, PlacesAreJudgedAsTypedAndThenRounded) {
    struct Case {
        std::vector<std::string> places;  // then "0" twice to leave
        std::size_t reports;
        std::string firstReported;
        bool lastRefused;
    };
    // Places 1.4 and 2.4 lie inside 1 to 5 and become 1 and 2. First places 0.6 and 5.4 would
    // round into the field but are refused as typed, and so is last place 2.6 after first place 3.
    // Last place 4.5 is valid and becomes 4, the even neighbour, so only Dora is reported.
    // `lastRefused` is set just for the cases that refuse a last place, since a refused first
    // place is asked again without the message.
    const std::vector<Case> cases = {
        {{"1.4", "2.4"}, 2, "Berit Dahl", false},    {{"0.6", "2", "2"}, 1, "Anna Berg", false},
        {{"5.4", "5", "5"}, 1, "Emil Gans", false},  {{"3", "2.6", "3"}, 1, "Carl Eck", true},
        {{"4", "5.4", "4.5"}, 1, "Dora Frei", true},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        writeReportedTournament(fresh);
        const Ending ending =
            fresh.run(gameReptProgram(), typed(typed(typed({"1"}, certification), c.places), {"0", "0"}));
        const std::string& paper = fresh.printer.paper();
        EXPECT_EQ(ending.successor, Program::MainDesk) << c.places[1];
        EXPECT_EQ(fresh.console.linesLeft(), 0U) << c.places[1];
        EXPECT_EQ(countOf(paper, "Number "), c.reports) << c.places[1];
        EXPECT_NE(paper.find("Name: " + c.firstReported), std::string::npos) << c.places[1];
        EXPECT_EQ(fresh.console.transcript().find("Invalid input - please try again.") != std::string::npos,
                  c.lastRefused)
            << c.places[1];
    }
}

TEST_F(GameReptTest, APrinterFaultStartsTheReportsAgainWithTheCertification) {
    desk.printer.failNext(1);
    // The empty answer moves on from the fault, after which the menu choice and the whole
    // certification are typed a second time. The failed attempt leaves no report on the paper, so
    // exactly one is counted.
    const Ending ending = run(typed(typed(typed({"1"}, certification), {"1", "1", ""}),
                                    typed(typed({"1"}, certification), {"1", "1", "0", "0"})));
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(desk.console.linesLeft(), 0U);
    EXPECT_EQ(countOf(desk.printer.paper(), "Number "), 1U);
}

}  // namespace
}  // namespace swiss::standings

/*
 * Runs the program that exports the standings as fixed-width text and compares the whole file. The
 * tournament is stored first and the ranking after it; the export then walks the ranks, looks up
 * each player's fields and prints opponents by rank. A title line and a footer enclose the player
 * lines. A pending entry in the control record stops the run before a file is made.
 */
#include "standings/standexp/standexp.hpp"

#include <gtest/gtest.h>

#include "store/dialogue/list_frame.hpp"
#include "store/records/standings_file.hpp"
#include "store/text/numbers.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;

// Two rounds. Player 2 has no club, player 3 a club code beyond the club count, player 4 a
// lost bye as Black; their scores are made to show the forms of the points.
void fourPlayers(DeskFixture& desk) {
    // The scores are in half points and do not follow from the rounds: 21 prints as 10.5, 14 as 7,
    // 1 as .5 and 0 as 0. Club 5 lies beyond the two club names, so Cedar is listed like a player
    // without a club.
    writeStandingsTournament(desk,
                             {{.name = "Alder",
                               .rounds = "W+  2 S=  3 ",
                               .decided = 21,
                               .club = 1,
                               .nationalRating = 2435,
                               .fideRating = 2437,
                               .federation = "NOR",
                               .nationalId = "000011",
                               .internationalId = "10000370",
                               .birthDate = "220882"},
                              {.name = "Birch",
                               .rounds = "S-  1  + FF ",
                               .decided = 14,
                               .nationalRating = 2161,
                               .federation = "ESP",
                               .nationalId = "000021",
                               .internationalId = "10000740",
                               .birthDate = "090170"},
                              {.name = "Cedar", .rounds = "W=  4 S=  1 ", .decided = 1, .club = 5},
                              {.name = "Dogwood",
                               .rounds = "S=  3 S- FF ",
                               .decided = 0,
                               .club = 2,
                               .nationalRating = 1800,
                               .fideRating = 1790,
                               .federation = "IND",
                               .nationalId = "000031",
                               .internationalId = "10000999",
                               .birthDate = "311299"}},
                             2, 1, {"Rook Club", "Knight Club"});
    // Player 4 stands before player 3, so ranks and numbers differ for these two. Alder's second
    // opponent, stored as player 3, therefore has to appear as 4 in his line.
    writeRanking(desk, testing::ranksOf({1, 2, 4, 3}));
}

// The columns up to the rounds, the rounds, and the points.
std::string exportLine(const std::string& head, const std::string& rounds, const std::string& points) {
    // The rounds take 102 columns, room for 17 rounds of six, so the points stand at a fixed
    // distance from the head. A head without a club is shorter and moves both to the left; the
    // outer padding still brings the line to 195.
    return leftAligned(head + leftAligned(rounds, 102) + " " + points, 195) + "\r\n";
}

TEST(StandExp, OneFixedWidthLinePerRankBetweenTitleAndFooter) {
    DeskFixture desk;
    fourPlayers(desk);
    const Ending ending = desk.run(standExpProgram(), {""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    // The footer is built from the same screen texts that the desk holds, so the expected line
    // follows their wording instead of repeating it.
    const ListFooter footer = ListFooter::standard(ScreenTexts::load(desk.files()));
    // A player without a club has no club field; a bye keeps its stored colour; 0.5 points
    // show without the 0.
    const std::string expected =
        leftAligned("/Spring Open/Town Hall", 192) + "\r\n" +
        exportLine("/   1. Alder                Rook Club          NOR 000011 10000370    220882 2435 2437 ",
                   " W+  2 B=  4", " 10.5") +
        exportLine("/   2. Birch                 ESP 000021 10000740    090170 2161    0 ", " B-  1  + FF", " 7   ") +
        exportLine("/   3. Dogwood              Knight Club        IND 000031 10000999    311299 1800 1790 ",
                   " B=  4 S- FF", " 0   ") +
        exportLine("/   4. Cedar                 /// ////// /////////// //////    0    0 ", " W=  3 B=  1", " .5  ") +
        leftAligned(footer.first + footer.second, 195) + "\r\n";
    // Comparing the complete content also covers line ends, trailing blanks and the order of the
    // lines. Cedar's empty fields show as slashes of the field's width, and his missing ratings as
    // 0.
    EXPECT_EQ(desk.file("INTDAT.TN1"), expected);
    EXPECT_NE(desk.console.transcript().find("File INTDAT.TN1 has been written."), std::string::npos);
}

TEST(StandExp, WithoutPlayersOnlyTitleAndFooter) {
    DeskFixture desk;
    writeStandingsTournament(desk, {}, 0, 1);
    // The ranking file is present but empty, which matches a tournament with zero players.
    desk.putFile("RNGFLE.TN1", "");
    desk.run(standExpProgram(), {""});
    EXPECT_EQ(textLines(desk.file("INTDAT.TN1")).size(), 2U);
}

TEST(StandExp, RefusedWhileGamesArePending) {
    DeskFixture desk;
    fourPlayers(desk);
    ControlRecord control = desk.control();
    // None of the stored rounds holds a pending game; the count in the control record alone brings
    // the refusal.
    control.pendingEntries = 1;
    desk.setControl(control);
    EXPECT_EQ(desk.run(standExpProgram(), {""}).successor, Program::MainDesk);
    // The desk is new in this test, so a missing file proves that the refusal came before the
    // export was created.
    EXPECT_FALSE(desk.slot().has("INTDAT"));
    EXPECT_NE(desk.console.transcript().find("not possible while games are still pending"), std::string::npos);
}

}  // namespace
}  // namespace swiss::standings

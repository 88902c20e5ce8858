/*
 * Plays the standings program with typed answers and compares its paper, its console and the
 * stored page length; the last test calls the mark functions directly. The answers are the kind of
 * list (1 with every round, 2 short), the copies and the page length; after a list the question
 * comes again, so a run ends with "0". The layout depends on the number of rounds played: after
 * three they share the player's line, after ten and after fourteen they stand on a line below it.
 * In these longer layouts the dialogue counts players while the stored number counts lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/orderprt/order_lines.hpp"
#include "lists/orderprt/orderprt.hpp"
#include "store/records/print_parameters.hpp"
#include "support/desk_fixture.hpp"
#include "support/list_test.hpp"
#include "support/test_tournament.hpp"

namespace swiss {
namespace {

using testing::occurrences;
using testing::TestTournament;

class OrderPrtTest : public testing::ListProgramTest<lists::orderPrtProgram> {
protected:
    // Reads the parameters from the slot at each call, so it shows what the run before it stored.
    // The value is in lines, also where the dialogue counts players.
    [[nodiscard]] int storedLines() { return readPrintParameters(desk.slot()).linesPerPage(PrintList::Standings); }
};

// The status list puts the points heading over the points. The pending games, the forfeit
// and the bye count as their round entries say; the withdrawn player carries his letter.
TEST_F(OrderPrtTest, TheShortListPinsItsPage) {
    EXPECT_EQ(run({"2", "", "8", "0"}).successor, Program::MainDesk);
    // The number in front is the player's number, not his place. Points come first; among equals
    // the players stand by number and not by Buchholz, so 5 with 4.0 is above 6 with 5.5. Dora
    // Eck's "+1(?)" is her pending game, kept apart from the 1.0 she has.
    EXPECT_EQ(paper(), R"(                               Club Championship
                                  Spring Open


                    <14>Standings<20>   after round 3
          Pairing order for round 4
                                                                  Page 1

      (R=withdrawn)
                                       Points   Buchholz
    1.    b  Anna Berg             GM     2.5          4.0
    2.  + w  Jörg Müller           IM     2.5          3.5
    7. -+ w  Zoë Hahn                     2.5          1.0
    4.    W  Dora Eck              FM     1.0 +1(?)    4.0
    8.    w  Bernd Ilg                 R  1.0 +1(?)    1.5
    3.  - B  Carl Dahl                    0.5          6.0
    5. +- w  Émile Dubois                 0.5          4.0
    6. -- b  Fritz Gans                   0.5          5.5
<15>

Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>)");
    EXPECT_EQ(storedLines(), 8);
}

TEST_F(OrderPrtTest, TheListWithEveryRoundPinsItsPage) {
    EXPECT_EQ(run({"1", "", "8", "0"}).successor, Program::MainDesk);
    // Buchholz adds the opponents' points, with pending and forfeited games included: for Dora Eck
    // 8, 3 and 1 give 1.0 + 0.5 + 2.5 = 4.0. The bye "FF" adds nothing, so Zoë Hahn has 0.5 + 0.5
    // = 1.0. A forfeit shows no colour. Condensed print starts above the heading and lasts to the
    // end, so the footer doesn't switch it on again as it does in the short list.
    EXPECT_EQ(paper(), R"(                               Club Championship
                                  Spring Open


                    <14>Standings<20>   after round 3
          Pairing order for round 4
                                                                  Page 1
<15>
                                                                                            Points  Buchholz
   1.    b  Anna Berg             GM    W+  5 B=  2 W+  4                                      2.5         4.0
   2.  + w  Jörg Müller           IM    B+  6 W=  1 B+  3                                      2.5         3.5
   7. -+ w  Zoë Hahn                    B=  3 W+  6 B+ FF                                      2.5         1.0
   4.    W  Dora Eck              FM    B?  8  +  3 B-  1                                      1.0 +1(?)   4.0
   8.    w  Bernd Ilg                   W?  4 B+  5                                            1.0 +1(?)   1.5
   3.  - B  Carl Dahl                   W=  7  -  4 W-  2                                      0.5         6.0
   5. +- w  Émile Dubois                B-  1 W-  8 B=  6                                      0.5         4.0
   6. -- b  Fritz Gans                  W-  2 B-  7 W=  5                                      0.5         5.5


Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>)");
}

// From the fourteenth round on the player's line is printed normal, his rounds condensed
// under it; the dialogue counts players, so it shows half the stored lines and Enter
// stores twice what it showed.
TEST_F(OrderPrtTest, AfterFourteenRoundsEveryPlayerTakesTwoLines) {
    testing::longTournament().write(desk.slot());
    // Enter at the page length accepts the 25 players shown, which are stored as 50 lines.
    EXPECT_EQ(run({"1", "", "", "0"}).successor, Program::MainDesk);
    EXPECT_NE(desk.console.transcript().find("Present value =  25    Maximum =130"), std::string::npos);
    EXPECT_EQ(storedLines(), 50);
    const std::string printed = paper();
    // Each player's line returns to normal print (18) and his rounds go condensed again (15); the
    // heading is printed normal between two condensed stretches.
    EXPECT_NE(printed.find("\n" + std::string(20, ' ') + "<14>Standings<20>   after round 14\n" + std::string(10, ' ') +
                           "Pairing order for round 15\n" + std::string(66, ' ') + "Page 1\n<15>\n<18>" +
                           std::string(37, ' ') + " Points   Buchholz<15>\n<18>    7. +- W  "),
              std::string::npos);
    // The withdrawn player: five games, the forfeit that counts its opponent, then nothing.
    EXPECT_NE(printed.find("\n<18>   17. -+ B  Quast, Udo                  2.5         42.5\n"
                           "<15>                           W+  2 W-  4 W+  6 W-  8 W= 10  - 12\n"),
              std::string::npos);
    // A pending game of round 9; a run of five Whites asks for Black whatever the balance.
    EXPECT_NE(
        printed.find("\n<18>   10. -  B  Jung, Eva                   7.0 +1(?)   93.5\n<15>" + std::string(27, ' ') +
                     "B+  9 B- 11 B+ 13 B- 15 B= 17 B+  2 B-  4 B=  6 B?  8 W=  3 W- 12 W= 14 W+ 16 W+  1\n"),
        std::string::npos);
    // The bye of round 1 stands as "B+ FF", with a colour and a full point, ahead of the real
    // games.
    EXPECT_NE(printed.find("\n<18>    1. -  W  Ahrens, Paul          GM    7.5         91.0\n<15>" +
                           std::string(27, ' ') + "B+ FF B+  3 "),
              std::string::npos);
    // Seventeen players fit on a page of 25, so there is one form feed.
    EXPECT_EQ(occurrences(printed, "<12>"), 1U);
}

TEST_F(OrderPrtTest, FromTheTenthRoundTheRoundsStandUnderThePlayerAndLinesCountPlayers) {
    TestTournament t = testing::longTournament();
    t.rounds.resize(10);
    // The stored pairing belongs to round 15 and has to go when the tournament is cut back to ten
    // rounds.
    t.nextRound.clear();
    t.write(desk.slot());
    PrintParameters parameters = readPrintParameters(desk.slot());
    // An odd number on purpose: 51 / 2 is 25 in whole numbers, and 25 * 2 stores 50, so the odd
    // line is lost when Enter is pressed.
    parameters.set(PrintList::Standings, 1, 51);
    Slot slot = desk.slot();
    writePrintParameters(slot, parameters);
    // The stored 51 shows as 25 players a page, and Enter stores twice that.
    EXPECT_EQ(run({"1", "", "", "0"}).successor, Program::MainDesk);
    EXPECT_NE(desk.console.transcript().find("Present value =  25    Maximum =130"), std::string::npos);
    EXPECT_EQ(storedLines(), 50);
    std::string printed = paper();
    EXPECT_EQ(occurrences(printed, "<12>"), 1U);
    // With ten rounds the whole list stays condensed after <15>, and the points stand at the end
    // of the rounds line, not on the player's line.
    EXPECT_NE(printed.find("Page 1\n<15>\n" + std::string(101, ' ') + " Points   Buchholz\n"), std::string::npos);
    // Quast's six entries and his 2.5 points are the same as after fourteen rounds, but his
    // Buchholz is 29.5 and not 42.5, because his opponents have played fewer rounds. Blanks fill
    // the rounds he missed, which keeps the sums in their column.
    EXPECT_NE(printed.find("\n  17. -+ B  Quast, Udo\n" + std::string(27, ' ') + "W+  2 W-  4 W+  6 W-  8 W= 10  - 12" +
                           std::string(42, ' ') + "  2.5         29.5\n"),
              std::string::npos);
    EXPECT_EQ(run({"1", "", "8", "0"}).successor, Program::MainDesk);
    // Eight players at two lines each.
    EXPECT_EQ(storedLines(), 16);
    // The paper keeps the page of the first run. The second run adds three: 17 players at eight to
    // a page are 8 + 8 + 1.
    EXPECT_EQ(occurrences(paper(), "<12>"), 1U + 3U);
}

TEST_F(OrderPrtTest, BeforeTheFirstRoundTheRoundsAreBlankAndTheSumsZero) {
    TestTournament t = testing::smallTournament();
    // Without any round played the next one is round 1, so the pairing kept for round 4 is cleared
    // too.
    t.rounds.clear();
    t.nextRound.clear();
    t.write(desk.slot());
    EXPECT_EQ(run({"1", "", "8", "0"}).successor, Program::MainDesk);
    const std::string printed = paper();
    EXPECT_NE(printed.find("<14>Standings<20>   after round 0\n          Pairing order for round 1\n"),
              std::string::npos);
    // Number, name and title are printed, while the float and colour marks stay blank because
    // there is no game to take them from. The blanks for the rounds keep the sums under their
    // heading, which starts at the same column as after three rounds.
    EXPECT_NE(printed.find("\n   1.       Anna Berg             GM" + std::string(59, ' ') + "0.0         0.0\n"),
              std::string::npos);
    EXPECT_NE(printed.find(std::string(91, ' ') + " Points  Buchholz\n"), std::string::npos);
}

TEST_F(OrderPrtTest, TheQuestionTakesARoundedChoiceAndZeroAtTheCopiesEnds) {
    // 3, 0.4 and x are refused and the question is put again; 0.4 is not taken as 0, which would
    // have left. 1.5 is rounded to 2, the short list.
    EXPECT_EQ(run({"3", "0.4", "x", "1.5", "", "8", "0"}).successor, Program::MainDesk);
    EXPECT_EQ(desk.console.row(4), "Pairing order for round 4   (printer)");
    EXPECT_EQ(desk.console.row(6), "List with every round  1");
    EXPECT_EQ(desk.console.row(7), "Short list             2");
    EXPECT_EQ(desk.console.row(8), "<0> = return       0");
    // This line is printed on the short list and not on the other, so its count tells which list
    // came out and how often.
    EXPECT_EQ(occurrences(paper(), "(R=withdrawn)"), 1U);
    EXPECT_EQ(desk.console.linesLeft(), 0U);

    // Taken after the first run, which stored its 8, so the comparison covers the second run
    // alone.
    const std::string before = desk.file("PRIPAR.TN1");
    // A 0 at the copies ends the program at once, without another 0 at the question. The count of
    // short lists stays at one.
    EXPECT_EQ(run({"2", "0"}).successor, Program::MainDesk);
    EXPECT_EQ(occurrences(paper(), "(R=withdrawn)"), 1U);
    EXPECT_EQ(desk.file("PRIPAR.TN1"), before);
}

TEST_F(OrderPrtTest, APrinterFailingTwiceGivesTheNoticeTwiceThenTheWholeList) {
    desk.printer.failNext(2);
    std::vector<std::string> typed;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        typed.insert(typed.end(), {"2", "", "8"});
        // After the first two attempts Enter answers the printer notice. The third succeeds and
        // the question returns, so "0" is needed there to leave.
        typed.emplace_back(attempt < 3 ? "" : "0");
    }
    EXPECT_EQ(run(typed).successor, Program::MainDesk);
    EXPECT_EQ(occurrences(desk.console.transcript(), "Please make the printer ready.\nPress Enter to continue."), 2U);
    // Eight players at eight to a page make one page; a second form feed would come from a failed
    // attempt.
    EXPECT_EQ(occurrences(desk.printer.paper(), "\x0c"), 1U);
    EXPECT_EQ(occurrences(desk.printer.paper(), "Anna Berg"), 1U);
}

// Of several missing files the one read first is named: the float states come before the
// points, the colour balance and the title lines.
TEST_F(OrderPrtTest, OfSeveralMissingFilesTheFirstReadIsNamed) {
    // BASIS31 is removed last but must be the one reported, so the message follows the order of
    // reading and not that of removal.
    for (const char* name : {"BASIS19.TN1", "BASIS28.TN1", "TEXTE.TN1", "BASIS31.TN1"}) {
        desk.files().remove(name);
    }
    // No answer is supplied: the files are read before the first question, and the run ends there
    // with status 1.
    const Ending ending = run({});
    EXPECT_EQ(ending.exitStatus, 1);
    EXPECT_NE(desk.console.screen().find(" 53 BASIS31.TN1"), std::string::npos);
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(OrderPrtTest, TheMarksFollowTheirColumns) {
    const ScreenTexts texts = ScreenTexts::load(desk.files());
    struct Colour {
        long difference;
        long run;
        std::string mark;
    };
    // A positive difference means more Whites, a positive run means Whites in a row. A 2 in either
    // gives a capital letter, and the demand for Black is tested first: with a difference of -2
    // and a run of 2 the mark is B, with -2 and 1 it is W. Below that the difference decides with
    // a small letter, and at a balance of 0 the last colour does, so 0 and -1 give w.
    for (const Colour& c : {Colour{2, -3, "B"},
                            {-2, 2, "B"},
                            {-2, 1, "W"},
                            {1, -5, "W"},
                            {1, -1, "b"},
                            {-1, 1, "w"},
                            {0, -1, "w"},
                            {0, 1, "b"},
                            {0, 0, " "}}) {
        EXPECT_EQ(lists::colourPreferenceMark(texts, c.difference, c.run), c.mark) << c.difference << " " << c.run;
    }
    EXPECT_EQ(lists::floatMark(4), "+ ");
    // A value without a mark still gives two blanks, so the columns after it don't shift.
    EXPECT_EQ(lists::floatMark(9), "  ");
}

}  // namespace
}  // namespace swiss

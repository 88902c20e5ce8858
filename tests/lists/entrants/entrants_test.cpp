/*
 * Plays the participant list program against a test desk: a tournament lies in the desk's slot, a
 * row of typed answers is fed in, and then the paper, the text file, the console and the stored
 * print parameters are compared. The order of the answers matters. For a printed list it is the
 * menu choice, the number of copies and the players per page; a text file takes the choice and one
 * Enter. Tests that don't call use() work on the tournament the fixture brings along, and a
 * changed tournament or device has to be in the slot before run() starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/entrants/entrants.hpp"
#include "store/platform/code_page.hpp"
#include "store/records/print_parameters.hpp"
#include "support/desk_fixture.hpp"
#include "support/list_test.hpp"
#include "support/test_tournament.hpp"

namespace swiss {
namespace {

using testing::occurrences;
using testing::TestTournament;

// run(), paper() and desk come from the base class, which is bound to the program under test.
// GoogleTest builds a new fixture for each test, so paper, files and settings don't carry over
// between tests, but they do between several runs inside one test.
class EntrantsTest : public testing::ListProgramTest<lists::entrantsProgram> {
protected:
    // The tournament is taken by value, so setting the device changes this copy and not the
    // caller's object. It has to be called before run(), which reads the slot.
    void use(TestTournament t, OutputDevice device = OutputDevice::Printer) {
        t.device = device;
        t.write(desk.slot());
    }
    [[nodiscard]] std::string screen() const { return utf8FromCodePage(desk.console.screen()); }
    // No code page conversion here, unlike for console text: the list file is expected in UTF-8
    // already.
    [[nodiscard]] std::string listFile() const { return desk.file("PLAYTXT.TN1"); }
};

TEST_F(EntrantsTest, TheMenuOffersOnlyTheListsOfItsDeviceAndPhase) {
    struct Case {
        OutputDevice device;
        Phase phase;
        std::string deviceLine;
        std::vector<int> items;
    };
    // The first item depends on both fields. The pairing list (1) is offered on the printer once
    // the round is paired, but not while it is unpaired nor for a text file; on the screen the
    // choices start at 3. The items run without a gap up to 6.
    const std::vector<Case> cases = {
        {OutputDevice::Printer, Phase::Paired, "Participant lists on the printer", {1, 2, 3, 4, 5, 6}},
        {OutputDevice::Printer, Phase::Unpaired, "Participant lists on the printer", {2, 3, 4, 5, 6}},
        {OutputDevice::TextFile, Phase::Paired, "Participant lists into a text file", {2, 3, 4, 5, 6}},
        {OutputDevice::Screen, Phase::ResultsEntered, "Participant lists on the screen", {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // All four cases share one desk, so both fields are set anew each time. The record is
        // read, changed and put back to keep its other fields.
        ControlRecord control = desk.control();
        control.outputDevice = c.device;
        control.phase = c.phase;
        desk.setControl(control);
        // Every refused choice draws the menu again (a taken one would go on to the dialogue,
        // which would take the "0"); "0" leaves.
        std::vector<std::string> typed = {"7", "0.4", "x"};
        // Adds the numbers below the first offered item, which must be refused too. For the
        // screen, whose items start at 3, the answers become 7, 0.4, x, 1, 2, 0.
        for (int item = 1; item < c.items.front(); ++item) {
            typed.push_back(std::to_string(item));
        }
        typed.emplace_back("0");
        EXPECT_EQ(run(typed).successor, Program::MainDesk);
        EXPECT_EQ(desk.console.row(4), c.deviceLine);
        std::vector<int> shown;
        // An item line is exactly 33 characters long with its number in the last column, which
        // tells it from empty lines and from the shorter prompt. With six items these rows are all
        // items; with four, rows 6 to 9 are items and row 11 is the prompt.
        for (int row = 6; row <= 11; ++row) {
            const std::string line = desk.console.row(row);
            if (line.size() == 33) {
                shown.push_back(line.back() - '0');
            }
        }
        EXPECT_EQ(shown, c.items) << c.deviceLine;
        // Shows that no refused answer ended the program early: had 0.4 been rounded to 0 and
        // taken as "return", the answers after it would be left over.
        EXPECT_EQ(desk.console.linesLeft(), 0U);
        EXPECT_TRUE(desk.printer.paper().empty());
    }
    // The console still shows the last case, the screen menu, so its first row holds item 3 and
    // not item 1.
    EXPECT_EQ(desk.console.row(6), "By name, with rating            3");
    EXPECT_EQ(desk.console.row(11), "Your choice: <0> = return  0");
}

// Eight players, five to a page: every initial begins with an empty line that takes no slot,
// and each page starts again from "A". The accented initial sorts after Z, by its code.
TEST_F(EntrantsTest, APrintedListByNamePinsItsPage) {
    // List 3, Enter at the copies, five players to a page. The 5 is stored as well, which the last
    // check of this test reads back.
    EXPECT_EQ(run({"3", "", "5"}).successor, Program::MainDesk);
    // paper() shows control characters as decimal numbers in angle brackets, so <12> is the form
    // feed that ends a page. Anna Berg gets no extra empty line because the page starts from "A";
    // Jörg Müller, first on page 2, does. Page 2 uses three of its five slots, so two empty lines
    // follow Émile Dubois before the footer.
    EXPECT_EQ(paper(), R"(                               Club Championship
                                  Spring Open


                    <14>Participants
                                                                       Page 1


Name                     Club                Number  Rating

Anna Berg             GM SC Nordstadt             1    2450

Bernd Ilg                Schachfreunde Süd        8    1700

Carl Dahl                SC Nordstadt             3    2210

Dora Eck              FM TV Eiche                 4    2205

Fritz Gans               Schachfreunde Süd        6    1980
<15>

Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>                               Club Championship
                                  Spring Open


                    <14>Participants
                                                                       Page 2


Name                     Club                Number  Rating


Jörg Müller           IM Schachfreunde Süd        2    2380

Zoë Hahn                                          7    1950

Émile Dubois                                      5    2100


<15>

Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>)");
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::ParticipantsMiddle), 5);
}

// The pairing list of the round about to be played: the bye's opponent by its text, and
// the withdrawn player, on no board, keeps his slot without a line.
TEST_F(EntrantsTest, ThePairingListPinsItsPage) {
    // List 1 can be chosen because the fixture's tournament already has round 4 paired and its
    // device is the printer.
    EXPECT_EQ(run({"1", "", "8"}).successor, Program::MainDesk);
    // Each game appears twice, once under either player, and both lines must agree: board 1 is
    // Black for Dora Eck and White for Jörg Müller. The rows follow the names, not the boards.
    EXPECT_EQ(paper(), R"(                               Club Championship
                                  Spring Open


                    <14>Alphabetical pairing list
Pairings of round 4                                                    Page 1

Anna Berg            Black on board   2 against Émile Dubois

Carl Dahl            Black on board   3 against Zoë Hahn

Dora Eck             Black on board   1 against Jörg Müller

Fritz Gans           White on board   4 against - bye -

Jörg Müller          White on board   1 against Dora Eck

Zoë Hahn             White on board   3 against Carl Dahl

Émile Dubois         White on board   2 against Anna Berg
<15>

Swiss-system tournament   -   pairings, results, standings and rating reports
Please report any error in this list to the tournament director at once.
<18><12>)");
    // The number is kept per list: this list stores its 8 under ParticipantsFirst, while list 3
    // uses ParticipantsMiddle.
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::ParticipantsFirst), 8);
}

TEST_F(EntrantsTest, AfterFourteenRoundsThePageWordMovesWithTheRound) {
    use(testing::longTournament());
    EXPECT_EQ(run({"1", "", "20"}).successor, Program::MainDesk);
    const std::string printed = paper();
    // The gap after the round number is a fixed 52 blanks, so the second digit of 15 pushes "Page"
    // one column to the right.
    EXPECT_NE(printed.find("\nPairings of round 15" + std::string(52, ' ') + "Page 1\n"), std::string::npos);
    EXPECT_NE(printed.find("\nAhrens, Paul         Black on board   3 against Lutz, Nina\n"), std::string::npos);
    // Quast has withdrawn and sits on no board, so the pairing list must not name him.
    EXPECT_EQ(printed.find("Quast"), std::string::npos);
}

TEST_F(EntrantsTest, TheRatingBodyListPrintsCondensedRowsWithTheFieldsAsStored) {
    EXPECT_EQ(run({"4", "", "8"}).successor, Program::MainDesk);
    const std::string printed = paper();
    // The heading and each player's row switch condensed print on (15) and off again (18) for
    // themselves, so the empty line between them is outside it.
    EXPECT_NE(printed.find("Page 1\n<15>Name                      Date of birth Club                 Number  Rating   "
                           "Nat.ID Code-FIDE       Fed ELO-FIDE<18>\n\n<15>Anna Berg"),
              std::string::npos);
    EXPECT_NE(
        printed.find("\n<15>Dora Eck              FM         311299 TV Eiche                  4     2205  D34567  "
                     "4612347        GER     2190<18>\n"),
        std::string::npos);
    // Fields without real data are printed as they are stored, slashes and a 0 for the rating, and
    // not blanked out, so the columns keep their width.
    EXPECT_NE(
        printed.find("\n<15>Carl Dahl                        ////// SC Nordstadt              3     2210  //////  "
                     "///////////    ///        0<18>\n"),
        std::string::npos);
}

// In UTF-8, one header and every player: no page breaks, no initial breaks, and an accented
// name takes as many characters as any other.
TEST_F(EntrantsTest, TheFileHoldsOneHeaderAndEveryPlayerByRatingWithTiesInTheTreeOrder) {
    TestTournament t = testing::smallTournament();
    t.players[4].rating = 2380;  // ties with player 2, from the other half of the tree
    use(t, OutputDevice::TextFile);
    // No page length is typed, since the file isn't divided into pages.
    EXPECT_EQ(run({"5", ""}).successor, Program::MainDesk);
    std::vector<std::string> lines;
    const std::string file = listFile();
    // Every line, the last one included, has to end with CR LF: the step to the next line is end +
    // 2.
    for (std::size_t at = 0; at < file.size();) {
        const auto end = file.find("\r\n", at);
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 18U);
    EXPECT_EQ(lines[0], std::string(31, ' ') + "Club Championship" + std::string(31, ' '));
    EXPECT_EQ(lines[1], std::string(34, ' ') + "Spring Open" + std::string(34, ' '));
    const std::vector<std::string> header = {" ",
                                             " ",
                                             std::string(20, ' ') + "Participants",
                                             std::string(71, ' ') + "Page 1 ",
                                             " ",
                                             " ",
                                             " ",
                                             "Name                     Club                Number  Rating"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 10), header);
    EXPECT_EQ(lines[10], "Anna Berg             GM SC Nordstadt             1    2450");
    // Player 5 stands before player 2 at the same rating of 2380, so ties follow the tree and not
    // the player number.
    EXPECT_EQ(lines[11], "\xc3\x89mile Dubois                                      5    2380");
    // The literal is split after \xbc because a hex escape takes in all hex digits that follow,
    // and the "d" of "Süd" is one.
    EXPECT_EQ(lines[12],
              "J\xc3\xb6rg M\xc3\xbcller           IM Schachfreunde S\xc3\xbc"
              "d        2    2380");
    EXPECT_EQ(lines[17],
              "Bernd Ilg                Schachfreunde S\xc3\xbc"
              "d        8    1700");
    EXPECT_NE(desk.console.transcript().find("File PLAYTXT.TN1 has been written."), std::string::npos);
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(EntrantsTest, TheScreenShowsFifteenPlayersAndPrTurnsTheMenuToThePrinter) {
    use(testing::longTournament(), OutputDevice::Screen);
    // List 4 is shown and left with 0, which leads back to the menu; list 6 is shown and moved
    // forward by 20. "pR", accepted in mixed case, turns the menu to the printer, where list 2 is
    // chosen with Enter for the copies and 20 players to a page.
    const Ending ending = run({"4", "0", "6", "+20", "pR", "2", "", "20"});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    // The transcript is used instead of the screen because the checks look at several screens that
    // followed one another. It is in the code page and is converted before comparing.
    const std::string seen = utf8FromCodePage(desk.console.transcript());
    EXPECT_NE(seen.find("Participants\n"
                        "Name                           Club        Number    Nat.ID           Fed\n"
                        "                 Date of birth                 Rating    Code-FIDE  ELO-FIDE\n"
                        "Ahrens, Paul         GM ////// Turm Altst   1 2375 ////// ///////////"),
              std::string::npos);
    // The window after "+20": the last fifteen of seventeen.
    EXPECT_NE(seen.find("Name                     Club                Number  Rating\n"
                        "Cordes, Tim              L\xc3\xa4"
                        "ufer Nord              3    2325\n"),
              std::string::npos);
    // Moving by 20 stops at the end of the list: with 17 players and 15 to a window, the last
    // window starts at the third player, Cordes, and ends with Quast.
    EXPECT_NE(seen.find("Quast, Udo               Turm Altstadt           17    1975\n\n<+n> --> n forward"),
              std::string::npos);
    // Back at the menu, now for the printer, the list by name is offered and printed.
    EXPECT_NE(seen.find("Participant lists on the printer\n\nAlphabetical pairing list       1\nBy name"),
              std::string::npos);
    // List 2 has no rating column, so the line ends right after the number.
    EXPECT_NE(paper().find("\nNagel, Uwe               Springer Hafen          14\n"), std::string::npos);
    // <PR> switched the device for this run alone; the control record still says screen.
    EXPECT_EQ(desk.control().outputDevice, OutputDevice::Screen);
}

TEST_F(EntrantsTest, AFractionalChoiceIsRoundedAndZeroAtTheCopiesGoesBackToTheMenu) {
    const std::string before = desk.file("PRIPAR.TN1");
    // The first 0 answers the question for copies and leads back to the menu, the second one
    // leaves the menu. Neither paper nor the print parameters may have changed by then.
    EXPECT_EQ(run({"2.5", "0", "0"}).successor, Program::MainDesk);
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_EQ(desk.file("PRIPAR.TN1"), before);
    // 2.5 becomes 2 and not 3: the heading checked below has no "Rating" column, which list 3
    // would have. The half goes to the even number.
    EXPECT_EQ(run({"2.5", "", "8"}).successor, Program::MainDesk);
    EXPECT_NE(paper().find("Page 1\nName                     Club                Number\n\nAnna Berg             GM "
                           "SC Nordstadt             1\n"),
              std::string::npos);
}

TEST_F(EntrantsTest, APrinterFailingTwiceGivesTheNoticeTwiceThenTheWholeList) {
    desk.printer.failNext(2);
    const std::vector<std::string> choose = {"3", "", "5"};
    std::vector<std::string> typed;
    // After a failed attempt the Enter added here answers the notice and the menu returns, so the
    // whole dialogue is typed again. The third attempt ends with its page length, so its Enter is
    // not needed.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        typed.insert(typed.end(), choose.begin(), choose.end());
        typed.emplace_back("");
    }
    EXPECT_EQ(run(typed).successor, Program::MainDesk);
    EXPECT_EQ(occurrences(desk.console.transcript(), "Please make the printer ready.\nPress Enter to continue."), 2U);
    // The raw paper is read here, not paper(), so the form feed is the character 0x0C itself.
    const std::string& printed = desk.printer.paper();
    // Eight players at five to a page make two pages, so two form feeds mean that the failed
    // attempts left no page behind.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\x0c'), 2);
    // One name from each page: a second "Anna Berg" would show that part of a failed attempt had
    // reached the paper.
    EXPECT_EQ(occurrences(printed, "Anna Berg"), 1U);
    EXPECT_EQ(occurrences(printed, "Dubois"), 1U);
}

}  // namespace
}  // namespace swiss

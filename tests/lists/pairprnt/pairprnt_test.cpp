/*
 * Plays the program that lists the boards of a round, either as pairings or as results. There is
 * no menu: the control record names the job and the device, so a test writes a tournament with
 * enter(), sets both with ask() and then calls run() with the dialogue's answers. The job is used
 * up by the run and has to be set again before the next one. Paper and console are compared in the
 * code page, list files in UTF-8. The last two tests check the score and result texts without
 * running the program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/pairprnt/board_lines.hpp"
#include "lists/pairprnt/pairprnt.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "store/text/screen_texts.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::PostedTournament;

// Puts CR LF after each line, the last one too, as the printer and the list files have it. An
// empty vector gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\r\n";
    }
    return all;
}

class PairPrntTest : public ::testing::Test {
protected:
    void enter(const PostedTournament& tournament) {
        Slot slot = desk.slot();
        testing::writeTournament(slot, tournament);
    }

    // HandOver::Main asks for the pairings, HandOver::Second for the results. The record is read
    // first and put back, so a phase set before this call is kept.
    void ask(HandOver job, OutputDevice device) {
        ControlRecord control = desk.control();
        control.handOver = job;
        control.outputDevice = device;
        desk.setControl(control);
    }

    Ending run(std::vector<std::string> typed) { return desk.run(lists::pairPrntProgram(), std::move(typed)); }

    // The small tournament after round 2, round 3 paired: round 2 has the pending game, the
    // forfeit and the bye.
    static PostedTournament afterRoundTwo() {
        // Round 3 is dropped from the played rounds and given as the pairing to come. In each pair
        // White stands first, and 0 as opponent is the bye.
        PostedTournament t = testing::smallPostedTournament();
        t.rounds.pop_back();
        t.nextRound = {{1, 3}, {8, 2}, {6, 4}, {7, 0}};
        return t;
    }

    // Built anew for each test, so no job, file or paper is left from another test.
    DeskFixture desk;
};

// The title lines as TEXTE holds them, centred in 79 columns.
const std::string titleOne = std::string(31, ' ') + "Club Championship" + std::string(31, ' ');
const std::string titleTwo = std::string(34, ' ') + "Spring Open" + std::string(34, ' ');

// The two line ends set the footer off from the list. Condensed print (0x0F) covers both of its
// lines, then 0x12 ends it and the form feed 0x0C throws the page.
const std::string footer =
    "\r\n\r\n\x0fSwiss-system tournament   -   pairings, results, standings and rating reports  \r\n"
    "Please report any error in this list to the tournament director at once.\r\n\x12\x0c";

// The boards of round 4 of the small tournament, with the scores before the round; names
// are in the code page.
const std::vector<std::string> pairingsOfRoundFour = {
    "  1    4 Dora Eck            WFM ( 2  )  -    1 Anna Berg            GM ( 2.5)",
    "  2    2 J\x94rg M\x81ller          IM ( 2.5)  -    7 Fritz Hahn              ( 2.5)",
    "  3    3 Carl Dahl            FM ( 1  )  -    6 Zo\x89 Gans                ( 1.5)",
    "  4    8 Hans Iden               ( 0  )  -    0 - bye -                       ",
};

TEST_F(PairPrntTest, ThePrintedPairingListPinsItsPage) {
    enter(testing::smallPostedTournament());
    ask(HandOver::Main, OutputDevice::Printer);
    // Enter at the copies, then six boards to a page.
    const Ending ending = run({"", "6"});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    std::vector<std::string> page = {titleOne, titleTwo, "", "Pairings of round  4" + std::string(50, ' ') + "Page  1 ",
                                     ""};
    page.insert(page.end(), pairingsOfRoundFour.begin(), pairingsOfRoundFour.end());
    // Four boards on a page of six leave two empty lines, so the footer keeps its place.
    page.insert(page.end(), {"", ""});
    EXPECT_EQ(desk.printer.paper(), joined(page) + footer);
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::Pairings), 6);
}

TEST_F(PairPrntTest, TheResultListFileShowsPendingForfeitAndByeInCharacters) {
    enter(afterRoundTwo());
    ask(HandOver::Second, OutputDevice::TextFile);
    EXPECT_EQ(run({""}).successor, Program::MainDesk);
    // The file has neither page number nor empty lines. Board 2 is the pending game, board 3 the
    // forfeit with its F, and the bye on board 4 counts as a win for the player who has it.
    EXPECT_EQ(desk.file("SCORTXT.TN1"), joined({
                                            titleOne,
                                            titleTwo,
                                            "Results of round  2 ",
                                            "  1    2 Jörg Müller          IM  1/2         1 Anna Berg            GM",
                                            "  2    4 Dora Eck            WFM  ?-?         3 Carl Dahl            FM",
                                            "  3    7 Fritz Hahn               1-0 F        8 Hans Iden              ",
                                            "  4    6 Zoë Gans                 1-0         0 - bye -                ",
                                        }));
    EXPECT_NE(desk.console.transcript().find("File SCORTXT.TN1 has been written."), std::string::npos);
    EXPECT_TRUE(desk.printer.paper().empty());
}

// A line of blanks, or an empty one, comes back empty: find_last_not_of then returns npos, and
// npos + 1 wraps round to 0, so the whole line is erased.
std::string trimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

TEST_F(PairPrntTest, TheScreenShowsTheBoardsUnderTheHeadingAndPrintsOnPr) {
    enter(testing::smallPostedTournament());
    ask(HandOver::Main, OutputDevice::Screen);
    // Moves forward by 5 in a list of only four boards, then prints from the screen with two
    // copies and the offered page length.
    EXPECT_EQ(run({"+5", "pR", "2", ""}).successor, Program::MainDesk);
    const std::string transcript = desk.console.transcript();
    // The console text has no trailing blanks, so the padded title and board lines are trimmed
    // before they are compared.
    std::string expected = trimmed(titleOne) + "\n" + trimmed(titleTwo) + "\n\nPairings of round  4\n\n";
    for (const std::string& line : pairingsOfRoundFour) {
        expected += trimmed(line) + "\n";
    }
    // Five heading rows, four boards and twelve empty rows put the line with the keys on the 22nd
    // row.
    expected += std::string(12, '\n') +
                "<+n> --> n forward      <-n> --> n backward     <0> = return\n"
                "Print = <PR>     Your choice:\n";
    // A line ending in "----" closes a screen in the transcript, so this compares the first screen
    // and leaves out those that follow "+5" and "pR".
    EXPECT_EQ(transcript.substr(0, transcript.find("----\n")), expected);
    const std::string& paper = desk.printer.paper();
    // The list fits on one page, so each copy ends with one form feed.
    EXPECT_EQ(std::count(paper.begin(), paper.end(), '\x0c'), 2) << "two copies";
    EXPECT_EQ(desk.control().outputDevice, OutputDevice::Screen);
}

TEST_F(PairPrntTest, TheResultListNamesTheRoundByThePhase) {
    // Phase 3: SCORES holds the complete results of the round being played.
    PostedTournament t = afterRoundTwo();
    enter(t);
    ControlRecord control = desk.control();
    // In this phase the list is that of the round being played, 3, and not that of the last posted
    // round, 2.
    control.phase = Phase::ResultsEntered;
    desk.setControl(control);
    // Replaces the board file after enter() has written the tournament. The boards are those of
    // the next round, and the first character of a result is White's score in half points: "0" on
    // board 1 is listed as 0-1.
    desk.putFile("SCORES.TN1", BoardRecord{'N', 1, 3, "0   "}.text() + BoardRecord{'N', 8, 2, "1   "}.text() +
                                   BoardRecord{'N', 6, 4, "2   "}.text() + BoardRecord{'N', 7, 0, "2   "}.text());
    ask(HandOver::Second, OutputDevice::TextFile);
    run({""});
    const std::string listed = desk.file("SCORTXT.TN1");
    EXPECT_NE(listed.find("Results of round  3 \r\n  1    1 Anna Berg            GM  0-1         3 Carl Dahl"),
              std::string::npos)
        << listed;
}

TEST_F(PairPrntTest, ResultsOfALaterRoundInScoresAreNotListedAsTheLastPostedRound) {
    // The next round's results were entered, then the round was paired again: SCORES holds
    // games that round 2 of the histories does not know.
    enter(afterRoundTwo());
    // These boards are 1-3, 8-2, 6-4 and the bye of 7, while round 2 was played as 2-1, 4-3, 7-8
    // and the bye of 6. The mismatch is what makes the program refuse, since printing them under
    // "round 2" would give wrong results.
    desk.putFile("SCORES.TN1", BoardRecord{'N', 1, 3, "2   "}.text() + BoardRecord{'N', 8, 2, "0   "}.text() +
                                   BoardRecord{'N', 6, 4, "1   "}.text() + BoardRecord{'N', 7, 0, "2   "}.text());
    for (const OutputDevice device : {OutputDevice::Printer, OutputDevice::Screen, OutputDevice::TextFile}) {
        // Needed in each turn, because the run before has used up the job.
        ask(HandOver::Second, device);
        EXPECT_EQ(run({""}).successor, Program::MainDesk);
        EXPECT_EQ(desk.console.row(4), "Results of round  2");
        EXPECT_EQ(desk.console.row(6), "Board results of the last posted round are no longer stored.");
    }
    // Checked after all three devices: the refusal must leave neither a page nor a list file.
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_FALSE(desk.files().exists("SCORTXT.TN1"));
}

TEST_F(PairPrntTest, TheJobIsConsumedBeforeAnythingCanFail) {
    enter(testing::smallPostedTournament());
    ask(HandOver::Main, OutputDevice::Printer);
    desk.files().remove("BASIS18.TN1");
    const Ending missing = run({});
    EXPECT_EQ(missing.exitStatus, 1);
    // The run failed on a missing file, yet the job is gone, so it was cleared before the files
    // were read. Otherwise a restart would repeat it.
    EXPECT_EQ(desk.control().handOver, HandOver::None);
    EXPECT_NE(desk.console.screen().find(" 53 BASIS18.TN1"), std::string::npos);

    // Started again without MAINDESK there is no list to make.
    enter(testing::smallPostedTournament());
    // The tournament was written again just before, so the missing file can't be what stops this
    // run; message 64 stands for the absent job.
    const Ending noJob = run({});
    EXPECT_EQ(noJob.exitStatus, 1);
    EXPECT_EQ(noJob.successor, Program::None);
    EXPECT_NE(desk.console.screen().find(" 64 "), std::string::npos);
}

TEST_F(PairPrntTest, APrinterFaultEndsTheListWithItsMessage) {
    enter(testing::smallPostedTournament());
    ask(HandOver::Main, OutputDevice::Printer);
    desk.printer.failNext(1);
    // A single printer failure ends this program with status 1 and no successor; there is no
    // notice and no second attempt as in the other list programs.
    const Ending ending = run({"", ""});
    EXPECT_EQ(ending.exitStatus, 1);
    EXPECT_EQ(ending.successor, Program::None);
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_NE(desk.console.screen().find(" 24 "), std::string::npos) << desk.console.screen();
}

TEST_F(PairPrntTest, ALongTournamentListsItsLastRound) {
    // Sixteen posted rounds, so the list must be headed round 17.
    enter(testing::longPostedTournament(16));
    ask(HandOver::Main, OutputDevice::TextFile);
    run({""});
    const std::string listed = desk.file("PAIRTXT.TN1");
    // The two blanks before the number are fixed and stay with a two-digit round.
    EXPECT_NE(listed.find("Pairings of round  17 \r\n"), std::string::npos);
    // Player 12 withdrew: his opponent of the schedule has no board.
    EXPECT_EQ(listed.find(" 12 Max Mohr"), std::string::npos);
    EXPECT_NE(listed.find("  8   17 Sven Rau                ( 1  )  -    0 - bye -"), std::string::npos) << listed;
}

TEST(BoardTexts, ScoresInBracketsKeepSixCharacters) {
    struct Case {
        long halfPoints;
        const char* text;
    };
    // Half points are halved, an odd one giving ".5" and an even one two blanks: 21 becomes 10.5
    // and 8 becomes "4  ". Numbers below ten get a leading blank, so the texts stay six wide up to
    // 99.5. Only the first entry has to name Case, as the type of the list is deduced from it.
    for (const Case c :
         {Case{0, "( 0  )"}, {1, "( 0.5)"}, {7, "( 3.5)"}, {8, "( 4  )"}, {21, "(10.5)"}, {199, "(99.5)"}}) {
        EXPECT_EQ(lists::scoreInBrackets(c.halfPoints), c.text) << c.halfPoints;
    }
}

TEST(BoardTexts, ResultTextsByCodeWithTheForfeitMark) {
    DeskFixture desk;
    // The desk is needed only for the text files that the result texts are loaded from.
    const ScreenTexts texts = ScreenTexts::load(desk.files());
    struct Case {
        const char* area;
        const char* text;
    };
    // The first character selects the result, and "FF" in the two places after it adds the forfeit
    // mark: "2FF " gives 1-0 with F. A lone F in the first place is a 0-0 without the mark, and a
    // blank code is listed as 1-0.
    for (const Case c : {Case{"2   ", " 1-0 "},
                         {"1   ", " 1/2 "},
                         {"0   ", " 0-1 "},
                         {"?   ", " ?-? "},
                         {"F   ", " 0-0 "},
                         {"2FF ", " 1-0 F"},
                         {"0FF ", " 0-1 F"},
                         {"FFF ", " 0-0 F"},
                         {"?FF ", " ?-? F"},
                         {"    ", " 1-0 "}}) {
        EXPECT_EQ(lists::resultText(BoardRecord{'N', 1, 2, c.area}, texts), c.text) << c.area;
    }
}

}  // namespace
}  // namespace swiss

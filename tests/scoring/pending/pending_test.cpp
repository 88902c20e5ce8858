/*
 * Drives pendingProgram with scripted answers and checks the screen, the printed paper and the
 * files it leaves. SetUp builds one small tournament through build, which writes names, titles,
 * histories, boards, pending list, title lines and control record so that they agree with each
 * other. With the screen or printer as output device the tests look at the list of pending games;
 * with the text file device they settle games. A settled game changes the histories, sets the
 * rebuild mark and hands over to Derive, whereas leaving without a change goes back to the main
 * desk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scoring/pending/pending.hpp"
#include "store/records/board_files.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/print_parameters.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/records/title_lines.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

struct Player {
    // One byte per character, so size() is also the printed width; 0x94 and 0x81 stand for the two
    // umlauts in the second name.
    std::string name;  // code page
    int title;
};

struct Game {
    int round;
    int white;
    int black;
    char whiteResult;  // '?' keeps it pending
};

// A small tournament of six players after two rounds, with three games pending: round 1
// Berg - Eck, round 2 Müller - Berg and Frei - Gans.
class PendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<Player> players = {{"Anna Berg", 7}, {"J\x94rg M\x81ller", -5}, {"Carl Dahl", 1},
                                             {"Dora Eck", 3},  {"Emil Frei", 1},          {"Fritz Gans", 12}};
        // Every player has one game in each round. Player 1 is in two of the pending games, once
        // with each colour.
        const std::vector<Game> games = {{1, 1, 4, '?'}, {1, 2, 5, '+'}, {1, 3, 6, '='},
                                         {2, 2, 1, '?'}, {2, 3, 4, '+'}, {2, 5, 6, '?'}};
        build(players, games, 2);
    }

    // Can be called again to replace the tournament from SetUp, since it writes each of its files
    // as a whole.
    void build(const std::vector<Player>& players, const std::vector<Game>& games, int posted) {
        Slot slot = desk.slot();
        RecordFile names(namesFile.length, namesFile.filler);
        RecordFile titles(titlesFile.length, titlesFile.filler);
        std::vector<GameHistory> histories(players.size(), GameHistory::fresh());
        for (std::size_t p = 0; p < players.size(); ++p) {
            names.set(static_cast<int>(p + 1), players[p].name);
            titles.setInteger(static_cast<int>(p + 1), static_cast<std::int16_t>(players[p].title));
        }
        RecordFile scores(scoresFile.length, scoresFile.filler);
        ControlRecord control;
        control.playerCount = static_cast<int>(players.size());
        control.activePlayers = control.playerCount;
        control.postedRounds = posted;
        control.outputDevice = OutputDevice::TextFile;
        for (const Game& g : games) {
            // Black's entry mirrors White's: a win becomes a loss and the reverse, while '=' and
            // '?' are the same on both sides.
            const char blackResult = g.whiteResult == '+' ? '-' : (g.whiteResult == '-' ? '+' : g.whiteResult);
            histories[static_cast<std::size_t>(g.white - 1)].setEntry(g.round,
                                                                      RoundEntry::against('W', g.whiteResult, g.black));
            histories[static_cast<std::size_t>(g.black - 1)].setEntry(g.round,
                                                                      RoundEntry::against('S', blackResult, g.white));
            // The boards file holds a single round, so only games of the last posted one get a
            // board.
            if (g.round == posted) {
                // The count goes up first and then serves as the record number, so boards are
                // numbered from 1 in the order of the games.
                control.setBoards(posted, control.boardsOf(posted) + 1);
                const std::string code = g.whiteResult == '?' ? "?   " : (g.whiteResult == '+' ? "2   " : "1   ");
                scores.set(control.boardsOf(posted), BoardRecord{'N', g.white, g.black, code}.text());
            }
        }
        RecordFile playersFile(historiesFile.length, historiesFile.filler);
        std::vector<PendingEntry> pending;
        // Player by player and round by round, the same order in which derive lists pending
        // entries.
        for (std::size_t p = 0; p < histories.size(); ++p) {
            playersFile.set(static_cast<int>(p + 1), histories[p].record());
            for (int round = 1; round <= posted; ++round) {
                if (histories[p].entry(round).result == '?') {
                    pending.push_back({round, static_cast<int>(p + 1)});
                }
            }
        }
        // Counts entries, not games: each pending game stands in two histories, so the three games
        // of SetUp give 6.
        control.pendingEntries = static_cast<int>(pending.size());
        writeRecordFile(slot, namesFile, names);
        writeRecordFile(slot, titlesFile, titles);
        writeRecordFile(slot, historiesFile, playersFile);
        writeRecordFile(slot, scoresFile, scores);
        slot.replace(pendingListBase, pendingListText(pending));
        TitleLines lines;
        lines.setCentred(1, "Club Championship");
        lines.setCentred(2, "Spring Open");
        writeTitleLines(slot, lines);
        desk.setControl(control);
    }

    // Changes the stored control record in place, so the player, round and pending counts from
    // build survive. Without a second argument the phase is set to Unpaired.
    void setDevice(OutputDevice device, Phase phase = Phase::Unpaired) {
        ControlRecord control = desk.control();
        control.outputDevice = device;
        control.phase = phase;
        desk.setControl(control);
    }

    Ending run(std::vector<std::string> typed) { return desk.run(scoring::pendingProgram(), std::move(typed)); }

    // Reads the file again on each call, so it shows what the program saved.
    [[nodiscard]] std::string entry(int player, int round) {
        return GameHistory(readRecordFile(desk.slot(), historiesFile).record(player)).entry(round).text();
    }
    [[nodiscard]] std::string board(int number) { return readRecordFile(desk.slot(), scoresFile).record(number); }

    DeskFixture desk;
};

// Names take 20 characters on every line.
std::string named(const std::string& name) {
    // The name must not be longer than 20 characters: the subtraction is unsigned and would wrap
    // to a huge length.
    return name + std::string(20 - name.size(), ' ');
}

const std::string gameOne = "  1  Round  1     1 " + named("Anna Berg") + " GM  -    4 " + named("Dora Eck") + " FM";
const std::string gameTwo =
    "  2  Round  2     2 " + named("J\x94rg M\x81ller") + " IM  -    1 " + named("Anna Berg") + " GM";
// The blank title leaves trailing spaces. They are kept on paper, but a screen row comes back
// without them, hence trimmed below.
const std::string gameThree =
    "  3  Round  2     5 " + named("Emil Frei") + "     -    6 " + named("Fritz Gans") + "   ";

std::string trimmed(std::string line) {
    // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

TEST_F(PendingTest, ListsEachGameOnceWithItsColoursInRoundOrder) {
    setDevice(OutputDevice::Screen);
    const Ending ending = run({"0"});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(desk.console.row(1), "Club Championship");
    EXPECT_EQ(desk.console.row(2), "Spring Open");
    EXPECT_EQ(desk.console.row(4), "Pending games");
    EXPECT_EQ(desk.console.row(6), gameOne);
    // Player 1's entry comes first in the list, yet player 2 stands on the left: the sides follow
    // the colours, not the order of the entries.
    EXPECT_EQ(desk.console.row(7), gameTwo);
    EXPECT_EQ(desk.console.row(8), trimmed(gameThree));
    EXPECT_EQ(desk.console.row(9), "");
    EXPECT_TRUE(desk.printer.paper().empty());
}

// The list is made from the histories and the names; without them it would be empty or
// nameless while the control record counts pending entries.
TEST_F(PendingTest, AMissingOrShortHistoryOrNameFileEndsTheProgramNamingIt) {
    for (const testing::PlayerFileFault& fault : testing::playerFileFaults()) {
        for (const OutputDevice device : {OutputDevice::Screen, OutputDevice::TextFile}) {
            // Builds the tournament again on every pass, since the previous one left a damaged
            // file behind.
            SetUp();
            setDevice(device);
            testing::damage(desk, fault);
            const Ending ending = run({"0"});
            EXPECT_EQ(ending.exitStatus, 1) << fault.message;
            // Searching backwards from position 0 can only match at the start, so this tests that
            // the row begins with the message.
            EXPECT_EQ(desk.console.row(1).rfind(fault.message, 0), 0U) << desk.console.row(1);
        }
    }
}

TEST_F(PendingTest, WithoutPendingEntriesGoesBackAtOnce) {
    ControlRecord control = desk.control();
    control.pendingEntries = 0;
    desk.setControl(control);
    // The list file is gone and the histories still hold '?', so it is the count of 0 alone that
    // ends the run.
    desk.files().remove(desk.slot().fileName(pendingListBase));
    EXPECT_EQ(run({}).successor, Program::MainDesk);
    EXPECT_TRUE(desk.console.screen().empty());
}

TEST_F(PendingTest, PrintsPagesWithTheFooterAndAnEmptySlotAtTheEnd) {
    setDevice(OutputDevice::Printer);
    // The empty answer accepts the offered number of copies; 2 is the number of lines per page,
    // which splits three games over two pages.
    const Ending ending = run({"", "2"});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    const std::string footer =
        "\x0fSwiss-system tournament       -   pairings, results, standings and rating reports  \r\n"
        "Please report any error in this list to the tournament director at once.\r\n\x12\x0c";
    const auto head = [](int page) {
        // The titles lose their leading blanks and are cut to 38 characters.
        return "Club Championship" + std::string(21, ' ') + "\r\nSpring Open" + std::string(27, ' ') +
               "\r\n\r\nPending games" + std::string(57, ' ') + "Page  " + std::to_string(page) + " \r\n\r\n";
    };
    // Both pages are equally long. Page 2 has one game and one blank line for the unused slot, so
    // it shows four line ends before the footer where page 1 shows three.
    const std::string expected = head(1) + gameOne + "\r\n" + gameTwo + "\r\n\r\n\r\n" + footer + head(2) + gameThree +
                                 "\r\n\r\n\r\n\r\n" + footer;
    EXPECT_EQ(desk.printer.paper(), expected);
    // The typed page length is stored for this list.
    EXPECT_EQ(readPrintParameters(desk.slot()).linesPerPage(PrintList::PendingGames), 2);
}

TEST_F(PendingTest, TheScreenListPrintsOnPrWithoutChangingTheStoredDevice) {
    setDevice(OutputDevice::Screen);
    EXPECT_EQ(run({"+3", "pr", "2", "50"}).successor, Program::MainDesk);
    const std::string& paper = desk.printer.paper();
    // Each page ends in a form feed. Fifty lines hold all three games on one page, so two form
    // feeds mean two copies.
    EXPECT_EQ(std::count(paper.begin(), paper.end(), '\x0c'), 2);
    EXPECT_NE(paper.find(gameThree), std::string::npos);
    EXPECT_EQ(desk.control().outputDevice, OutputDevice::Screen);
}

TEST_F(PendingTest, ZeroAtTheCopiesQuestionPrintsNothing) {
    setDevice(OutputDevice::Printer);
    EXPECT_EQ(run({"0"}).successor, Program::MainDesk);
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(PendingTest, APrinterFailingTwiceGivesTheNoticeTwiceInPlaceThenTheWholeList) {
    setDevice(OutputDevice::Printer);
    desk.printer.failNext(2);
    const Ending ending = run({"", "", "", "", "", "", "", ""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    const std::string seen = desk.console.transcript();
    std::size_t notices = 0;
    // Starting one character after the last hit counts each notice once.
    for (auto at = seen.find("Please make the printer ready."); at != std::string::npos;
         at = seen.find("Please make the printer ready.", at + 1)) {
        ++notices;
    }
    EXPECT_EQ(notices, 2U);
    // The notice stands under the dialogue, which was not cleared away.
    const auto notice = seen.find("Please make the printer ready.");
    // Looks backwards for the start of the screen on which the notice appeared; the question must
    // be found between that point and the notice.
    const auto screenStart = seen.rfind("----\n", notice);
    EXPECT_NE(seen.substr(screenStart, notice - screenStart).find("Lines (players) per page:"), std::string::npos);
    // The games kept over the restarts are not listed twice.
    const std::string& paper = desk.printer.paper();
    EXPECT_EQ(std::count(paper.begin(), paper.end(), '\x0c'), 1);
    EXPECT_NE(paper.find(gameThree), std::string::npos);
    // First and last occurrence coincide, so the game is not on paper twice.
    EXPECT_EQ(paper.find(gameOne), paper.rfind(gameOne));
}

TEST_F(PendingTest, ASettledGameGoesIntoBothHistoriesAndItsBoardWithTheRebuildMark) {
    // Game 3 is chosen and given 1, a win for White, and Y saves it. On its board the '?' turns
    // into 2, White's half points.
    const Ending ending = run({"x", "3", "1", "Y"});
    EXPECT_EQ(ending.successor, Program::Derive);
    EXPECT_EQ(entry(5, 2), "W+  6 ");
    // One key sets both histories: White's win is stored as Black's loss.
    EXPECT_EQ(entry(6, 2), "S-  5 ");
    EXPECT_EQ(board(3), "N  5  62   ");
    EXPECT_EQ(board(1), "N  2  1?   ");
    EXPECT_EQ(entry(1, 1), "W?  4 ");
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
}

TEST_F(PendingTest, BothLoseKeepsTheColoursAndMarksTheBoardAsDecidedWithoutPlay) {
    const Ending ending = run({"x", "2", "0-0", "Y"});
    EXPECT_EQ(ending.successor, Program::Derive);
    // Both entries get '-', so here Black's result is not the reverse of White's.
    EXPECT_EQ(entry(2, 2), "W-  1 ");
    EXPECT_EQ(entry(1, 2), "S-  2 ");
    EXPECT_EQ(board(1), "N  2  1FFF ");
}

TEST_F(PendingTest, AGameOfAnEarlierRoundChangesNoBoard) {
    const std::string before = desk.file("SCORES.TN1");
    // Game 1 belongs to round 1, while the boards on file are those of round 2.
    run({"x", "1", "0", "Y"});
    EXPECT_EQ(entry(1, 1), "W-  4 ");
    EXPECT_EQ(entry(4, 1), "S+  1 ");
    EXPECT_EQ(desk.file("SCORES.TN1"), before);
}

TEST_F(PendingTest, WhileTheNextRoundsResultsAreEnteredNoBoardChanges) {
    // In this phase the boards file belongs to the round being played. Game 3, which changes board
    // 3 when the phase is Unpaired, must therefore change only the histories.
    setDevice(OutputDevice::TextFile, Phase::ResultsEntered);
    const std::string before = desk.file("SCORES.TN1");
    EXPECT_EQ(run({"x", "3", "=", "Y"}).successor, Program::Derive);
    EXPECT_EQ(entry(5, 2), "W=  6 ");
    EXPECT_EQ(desk.file("SCORES.TN1"), before);
}

TEST_F(PendingTest, NothingIsSavedOnZzzOrWhenEveryGameStaysOpen) {
    const std::string players = desk.file("PLAYERS.TN1");
    EXPECT_EQ(run({"x", "1", "1", "x", "2", "ZZZ"}).successor, Program::MainDesk);
    EXPECT_EQ(desk.file("PLAYERS.TN1"), players);
    // Game 1 first gets a result and then '?' again, so at the final y nothing differs from the
    // stored state and no rebuild is asked for.
    EXPECT_EQ(run({"x", "1", "1", "x", "1", "?", "y"}).successor, Program::MainDesk);
    EXPECT_EQ(desk.file("PLAYERS.TN1"), players);
    EXPECT_FALSE(rebuildMark.standsIn(desk.slot()));
}

TEST_F(PendingTest, OnlyAGameOfThePageAndAResultKeyAreTaken) {
    // 99999999999, which does not fit 32 bits, 4 and 0.5 name no game on the page. 2.5 is taken as
    // game 2. Then 1-0 and ff are no result keys, although 1-0 is the label shown for key 1, and
    // '=' is accepted.
    const Ending ending = run({"", "99999999999", "4", "0.5", "2.5", "1-0", "ff", "=", "Y"});
    EXPECT_EQ(ending.successor, Program::Derive);
    EXPECT_EQ(entry(2, 2), "W=  1 ");
    EXPECT_EQ(entry(1, 1), "W?  4 ");
    EXPECT_EQ(desk.console.row(22).substr(0, 20), "Keys: <1>=1-0 <=>=1/");
    // Game 1 is in row 2 of the page, so game 2 is in row 3.
    EXPECT_EQ(desk.console.row(3),
              " 2   Round  2   " + named("J\x94rg M\x81ller") + " - " + named("Anna Berg") + "  =");
}

TEST_F(PendingTest, TwentyOneGamesTakeTwoPagesAndEachPageTakesOnlyItsOwnGames) {
    std::vector<Player> players;
    std::vector<Game> games;
    for (int p = 1; p <= 42; ++p) {
        players.push_back({"Player " + std::to_string(p), 1});
    }
    for (int w = 1; w <= 21; ++w) {
        // White w meets Black w + 21, so each of the 42 players has one game and game w is also
        // board w.
        games.push_back({1, w, w + 21, '?'});
    }
    build(players, games, 1);
    // The first answer turns to page 2. There 20 is refused because that game is on page 1, and 21
    // is accepted.
    const Ending ending = run({"y", "x", "20", "21", "1", "Y"});
    EXPECT_EQ(ending.successor, Program::Derive);
    // Twenty games fill a page, so game 21 takes the first row of the second one.
    EXPECT_EQ(desk.console.row(2), "21   Round  1   " + named("Player 21") + " - " + named("Player 42") + "  1");
    EXPECT_EQ(entry(21, 1), "W+ 42 ");
    EXPECT_EQ(entry(20, 1), "W? 41 ");
    EXPECT_EQ(board(21), "N 21 422   ");
}

}  // namespace
}  // namespace swiss

/*
 * Drives the results program with typed answers and checks what it leaves in the slot's files, in
 * the control record and on the console. The common setup has PAIRS hold the four boards of round
 * 3 while SCORES still holds round 2. As long as boards are open, accepted results gather in
 * RESDRAFT; the last one brings them into SCORES and moves the phase to ResultsEntered, after
 * which changes go straight to SCORES. Tables of cases build a new DeskFixture for each case, so
 * no draft or transcript carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "installation/results/results.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/result_draft.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// Builds the content of a board file such as PAIRS or SCORES. Records are numbered from 1, so
// list[0] becomes record 1, which is board 1 on the screen; the order of the list matters.
std::string boards(const std::vector<BoardRecord>& list) {
    RecordFile file(11, ' ');
    for (std::size_t k = 0; k < list.size(); ++k) {
        file.set(static_cast<int>(k + 1), list[k].text());
    }
    return file.content();
}

// The result has four characters, and four blanks mean an open board. In a played game the first
// one counts White's half points: "2   " is a win, "1   " a draw, "0   " a loss. Keep the padding,
// as records are compared by their whole text.
BoardRecord board(int white, int black, std::string result = "    ") {
    return {'N', white, black, std::move(result)};
}

// Round 3 is being played by seven players: boards 1-2, 3-4, 5-6 and the bye of 7. SCORES
// still holds round 2.
void setUpRoundThree(DeskFixture& desk, Phase phase = Phase::Paired) {
    RecordFile names(20, ' ');
    for (int p = 1; p <= 7; ++p) {
        names.set(p, "Player " + std::to_string(p));
    }
    desk.putFile("NAMEN.TN1", names.content());
    desk.putFile("PAIRS.TN1", boards({board(1, 2), board(3, 4), board(5, 6), board(7, 0)}));
    desk.putFile("SCORES.TN1",
                 boards({board(2, 1, "1   "), board(4, 3, "2   "), board(6, 5, "0   "), board(7, 0, "2   ")}));
    ControlRecord control = desk.control();
    control.phase = phase;
    control.postedRounds = 2;
    for (int round = 1; round <= 3; ++round) {
        control.setBoards(round, 4);
    }
    control.playerCount = control.activePlayers = 7;
    // Starts as Main so that a later None shows that the program itself cleared it when the round
    // was complete.
    control.handOver = HandOver::Main;
    desk.setControl(control);
}

std::string draftLines(int round, const std::vector<BoardRecord>& list) {
    return formatResultDraft({round, list});
}

// Compares whole record texts, so players, colours and result must agree. Other boards in the
// draft, such as the bye, do not matter.
bool draftHolds(DeskFixture& desk, const BoardRecord& typed) {
    const ResultDraft draft = readResultDraft(desk.slot());
    return std::any_of(draft.boards.begin(), draft.boards.end(),
                       [&](const BoardRecord& b) { return b.text() == typed.text(); });
}

class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override { setUpRoundThree(desk); }
    Ending run(std::vector<std::string> typed) { return desk.run(installation::resultsProgram(), std::move(typed)); }
    [[nodiscard]] bool shown(const std::string& text) const {
        return desk.console.transcript().find(text) != std::string::npos;
    }
    DeskFixture desk;
};

// PAIRS stores the bye with a blank result, yet it is shown as 1-0 from the start, without an
// answer.
TEST_F(ResultsTest, ShowsTheBoardsWithNamesAndTheByeAlreadyWon) {
    run({"Q"});
    EXPECT_TRUE(shown("Results of round 3"));
    EXPECT_TRUE(shown(">  1    1 Player 1             -   2 Player 2"));
    EXPECT_TRUE(shown("   4    7 Player 7             -   0 - bye -               1-0"));
    EXPECT_TRUE(shown("Result for board 1:"));
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});
}

TEST_F(ResultsTest, EachResultIsKeptAsTypedWhileSCORESStillHoldsThePostedRound) {
    const std::string posted = desk.file("SCORES.TN1");
    run({"1", "Q"});
    // The key 1 is stored as "2   ", and the bye's win goes along with it. Boards 2 and 3 are
    // still open and have no entry.
    EXPECT_EQ(desk.file("RESDRAFT.TN1"), draftLines(3, {board(1, 2, "2   "), board(7, 0, "2   ")}));
    EXPECT_EQ(desk.file("SCORES.TN1"), posted);
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

TEST_F(ResultsTest, TheLastResultWritesSCORESAndPhaseThreeTogether) {
    // Each result moves the entry to the next open board, so the keys land on boards 1, 2 and 3.
    // The bye counts as decided, so the third key completes the round and no quit key is needed.
    run({"1", "=", "0"});
    EXPECT_EQ(desk.file("SCORES.TN1"),
              boards({board(1, 2, "2   "), board(3, 4, "1   "), board(5, 6, "0   "), board(7, 0, "2   ")}));
    const ControlRecord control = desk.control();
    EXPECT_EQ(control.phase, Phase::ResultsEntered);
    EXPECT_EQ(control.handOver, HandOver::None);
    EXPECT_EQ(control.postedRounds, 2);
    EXPECT_FALSE(desk.files().exists("RESDRAFT.TN1"));
    EXPECT_TRUE(shown("All results of round 3 are entered."));
}

TEST_F(ResultsTest, TypedResultsAreTakenUpOnlyForTheSameRoundAndTheSamePlayers) {
    // Board 1 is taken from the draft. The second entry has 4 against 3 where the pairing has 3
    // against 4, so board 2 stays open. The bye's draw in the draft replaces its default win.
    desk.putFile("RESDRAFT.TN1", draftLines(3, {board(1, 2, "0   "), board(4, 3, "1   "), board(7, 0, "1   ")}));
    run({"=", "1"});  // boards 2 and 3 are the ones still open
    EXPECT_EQ(desk.file("SCORES.TN1"),
              boards({board(1, 2, "0   "), board(3, 4, "1   "), board(5, 6, "2   "), board(7, 0, "1   ")}));

    DeskFixture stale;
    setUpRoundThree(stale);
    // Here the players match and only the round number, 2 instead of 3, makes the draft stale.
    // Board 1 is asked again, and the new draft holds just that answer and the bye.
    stale.putFile("RESDRAFT.TN1", draftLines(2, {board(1, 2, "0   "), board(3, 4, "1   "), board(5, 6, "1   ")}));
    stale.run(installation::resultsProgram(), {"1", "Q"});
    EXPECT_EQ(stale.file("RESDRAFT.TN1"), draftLines(3, {board(1, 2, "2   "), board(7, 0, "2   ")}));
}

TEST_F(ResultsTest, ForfeitsBothLoseAndTheByeTakeOnlyWhatPostsRightly) {
    struct Case {
        std::vector<std::string> typed;
        std::string message;               // empty: taken
        std::optional<BoardRecord> saved;  // the board as the draft keeps it
    };
    // An answer may be a key for the current board, a number and a key as in "2 =", or a number
    // alone that only moves there, as "3" does before "0". Without the blank, "2x" is judged as a
    // key and refused.
    const std::vector<Case> cases = {
        {{"ff1"}, "", board(1, 2, "2FF ")},
        {{"FF0"}, "", board(1, 2, "0FF ")},
        {{"0-0"}, "", board(1, 2, "FFF ")},
        {{"2 ="}, "", board(3, 4, "1   ")},
        {{"3", "0"}, "", board(5, 6, "0   ")},
        {{"4 ="}, "", board(7, 0, "1   ")},
        {{"4 0"}, "", board(7, 0, "0   ")},
        {{"ff="}, "A forfeit is won by one player", std::nullopt},
        {{"ff?"}, "A forfeit is won by one player", std::nullopt},
        {{"ff"}, "A forfeit is won by one player", std::nullopt},
        {{"4 ?"}, "A bye is won, drawn or lost", std::nullopt},
        {{"4 0-0"}, "A bye is won, drawn or lost", std::nullopt},
        {{"4 ff1"}, "A bye is won, drawn or lost", std::nullopt},
        {{"x"}, "This is no result key.", std::nullopt},
        {{"9"}, "There is no board with this number.", std::nullopt},
        {{"2x"}, "This is no result key.", std::nullopt},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        setUpRoundThree(fresh);
        std::vector<std::string> typed = c.typed;
        typed.emplace_back("Q");
        fresh.run(installation::resultsProgram(), typed);
        const std::string shown = fresh.console.transcript();
        if (!c.message.empty()) {
            EXPECT_NE(shown.find(c.message), std::string::npos) << c.typed.front();
        }
        if (c.saved) {
            EXPECT_TRUE(draftHolds(fresh, *c.saved)) << c.typed.front();
        } else {
            // A refused answer must leave no file at all: the bye's own win is written only
            // together with an accepted result.
            EXPECT_FALSE(fresh.files().exists("RESDRAFT.TN1")) << c.typed.front();
        }
    }
}

// The screen's own answers come before any key, as TITLEDIT refuses them for keys: a board
// number goes to its board (01 to board 1 while 1 is a key) and the quit key leaves. A key
// file that holds one of them is not typed with at all.
TEST_F(ResultsTest, BoardNumbersAndTheQuitKeyComeBeforeAnyKey) {
    // The file holds one key a line, in the order win, draw, loss, pending.
    const std::string shipped = "1\r\n=\r\n0\r\n?\r\n";
    struct Case {
        std::string keys;
        std::vector<std::string> typed;
        std::optional<BoardRecord> saved;  // the board as the draft keeps it; none: no draft
    };
    // In the first case "2" moves to board 2 and "01" back to board 1, where = is a draw. In the
    // third the win key is W, so a plain "1" is free to mean board 1.
    const std::vector<Case> cases = {
        {shipped, {"2", "01", "=", "Q"}, board(1, 2, "1   ")},
        {shipped, {"4", "0", "Q"}, board(7, 0, "0   ")},
        {"W\r\n=\r\nB\r\n?\r\n", {"2", "1", "=", "Q"}, board(1, 2, "1   ")},
        {shipped, {"Q"}, std::nullopt},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        setUpRoundThree(fresh);
        fresh.putFile("EINGABE.TN1", c.keys);
        fresh.run(installation::resultsProgram(), c.typed);
        EXPECT_EQ(fresh.launcher.started, std::vector<Program>{Program::MainDesk}) << c.typed.front();
        if (!c.saved) {
            EXPECT_FALSE(fresh.files().exists("RESDRAFT.TN1")) << c.typed.front();
            continue;
        }
        EXPECT_TRUE(draftHolds(fresh, *c.saved)) << c.typed.front();
    }
}

// Every key and the quit key stay readable however long the keys are, beside the boards,
// the refusal of an answer and the hint row, and nothing reaches the last column.
TEST(ResultsScreen, TheLegendShowsEveryKeyWholeBesideTheBoardsAndTheMessage) {
    const std::vector<std::array<std::string, 4>> keySets = {
        {"1", "=", "0", "?"},
        {"1", "=", "0", "pen"},
        {"www", "ddd", "bbb", "ppp"},
    };
    for (const auto& keys : keySets) {
        DeskFixture desk;
        setUpRoundThree(desk);
        desk.putFile("EINGABE.TN1", keys[0] + "\r\n" + keys[1] + "\r\n" + keys[2] + "\r\n" + keys[3] + "\r\n");
        // "xyz" is a key in none of the sets. Nothing is typed after it, so the last screen still
        // carries the refusal beside the legend.
        desk.run(installation::resultsProgram(), {"xyz"});
        const std::string screen = desk.console.screen();
        const std::vector<std::string> entries = {"<" + keys[0] + ">=1-0",   "<" + keys[1] + ">=1/2",
                                                  "<" + keys[2] + ">=0-1",   "<" + keys[3] + ">=pending",
                                                  "<0-0>=Both players lose", "<Q>=Main menu"};
        for (const std::string& entry : entries) {
            EXPECT_NE(screen.find(entry), std::string::npos) << entry << "\n" << screen;
        }
        for (const std::string& line :
             {std::string("This is no result key."), std::string(">  1    1 Player 1             -   2 Player 2"),
              std::string("   4    7 Player 7             -   0 - bye -               1-0"),
              std::string("Forfeit: ff and a win key.  Other board: number (01 for 1), "
                          "or number and key.")}) {
            EXPECT_TRUE(testing::hasLine(screen, line)) << line << "\n" << screen;
        }
        for (int row = 1; row <= 24; ++row) {
            EXPECT_LE(desk.console.row(row).size(), 79U) << row << "\n" << screen;
        }
    }
}

TEST_F(ResultsTest, InPhaseThreeAResultIsChangedInSCORESAtOnce) {
    const std::string complete =
        boards({board(1, 2, "2   "), board(3, 4, "1   "), board(5, 6, "0FF "), board(7, 0, "2   ")});
    desk.putFile("SCORES.TN1", complete);
    ControlRecord control = desk.control();
    control.phase = Phase::ResultsEntered;
    desk.setControl(control);

    // No board is open any more, so each answer names its board. Boards 1 and 3 must come through
    // unchanged, board 3 with its forfeit mark.
    run({"2 0", "4 =", "Q"});

    EXPECT_EQ(desk.file("SCORES.TN1"),
              boards({board(1, 2, "2   "), board(3, 4, "0   "), board(5, 6, "0FF "), board(7, 0, "1   ")}));
    EXPECT_EQ(desk.control().phase, Phase::ResultsEntered);
    EXPECT_FALSE(desk.files().exists("RESDRAFT.TN1"));
    EXPECT_TRUE(shown("0-1 ff"));
}

TEST_F(ResultsTest, WithoutAPairedRoundThereIsNothingToEnter) {
    // Writes the same files again with another phase. PAIRS still holds four boards, so it is the
    // phase alone that keeps the program from asking for results.
    setUpRoundThree(desk, Phase::Unpaired);
    const std::string posted = desk.file("SCORES.TN1");
    run({""});
    EXPECT_TRUE(shown("The next round is not paired yet."));
    EXPECT_EQ(desk.file("SCORES.TN1"), posted);
    EXPECT_FALSE(desk.files().exists("RESDRAFT.TN1"));
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});
}

}  // namespace
}  // namespace swiss

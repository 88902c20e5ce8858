/*
 * Checks how the boards of a played round become entries in the game histories. postedEntries does
 * the conversion in memory and is tested with tables of good and refused boards. PostRndTest then
 * runs the whole program on files: it fills the next round's entries, raises the number of posted
 * rounds, returns the phase to Unpaired and sets the rebuild mark before Derive follows. When a
 * board is refused or 17 rounds are already posted, histories and control record must stay as they
 * were.
 */
#include <gtest/gtest.h>

#include "scoring/postrnd/posting.hpp"
#include "scoring/postrnd/postrnd.hpp"
#include "store/records/board_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::scoring {
namespace {

using testing::DeskFixture;

std::string board(int white, int black, std::string_view result) {
    // The added blank brings a three-character result to the four of the board's last field.
    return BoardRecord{'N', white, black, std::string(result) + " "}.text();
}

struct Posted {
    int player;
    std::string entry;
};

// Players not named in posted are expected to get a blank entry.
struct BoardCase {
    std::string board;
    ByeColour bye;
    std::vector<Posted> posted;
};

// The digit is White's score in half points and Black gets the rest of 2, so 0 is a win for Black.
// After a digit, FF means decided without play and leaves the colour blank. On a bye board the
// colour comes from the setting, not from the seat: player 7 sits on the Black side yet gets W. A
// pending or F result counts as a loss there.
TEST(PostedEntries, EachBoardGivesItsTwoRoundEntries) {
    const std::vector<BoardCase> cases = {
        {board(3, 7, "2  "), ByeColour::None, {{3, "W+  7 "}, {7, "S-  3 "}}},
        {board(3, 7, "1  "), ByeColour::None, {{3, "W=  7 "}, {7, "S=  3 "}}},
        {board(3, 7, "0  "), ByeColour::None, {{3, "W-  7 "}, {7, "S+  3 "}}},
        {board(3, 7, "?  "), ByeColour::None, {{3, "W?  7 "}, {7, "S?  3 "}}},
        {board(3, 7, "F  "), ByeColour::None, {{3, " -  7 "}, {7, " -  3 "}}},
        {board(3, 7, "2FF"), ByeColour::None, {{3, " +  7 "}, {7, " -  3 "}}},
        {board(3, 7, "1FF"), ByeColour::None, {{3, " =  7 "}, {7, " =  3 "}}},
        {board(3, 7, "0FF"), ByeColour::None, {{3, " -  7 "}, {7, " +  3 "}}},
        {board(3, 7, "FFF"), ByeColour::None, {{3, " -  7 "}, {7, " -  3 "}}},
        // The bye board, under each bye colour setting.
        {board(3, 0, "2  "), ByeColour::White, {{3, "W+ FF "}}},
        {board(3, 0, "1  "), ByeColour::Black, {{3, "S= FF "}}},
        {board(3, 0, "0  "), ByeColour::None, {{3, " - FF "}}},
        {board(3, 0, "?  "), ByeColour::White, {{3, "W- FF "}}},
        {board(3, 0, "F  "), ByeColour::Black, {{3, "S- FF "}}},
        {board(3, 0, "2FF"), ByeColour::White, {{3, " + FF "}}},
        {board(0, 7, "0  "), ByeColour::White, {{7, "W+ FF "}}},
        // The opponent's number is copied as it stands in the board.
        {"N 7   32   ", ByeColour::None, {{7, "W+  3 "}, {3, "S- 7  "}}},
    };
    for (const BoardCase& c : cases) {
        // One board among eight players, so the test also shows that the six others, or seven with
        // a bye, stay blank.
        const auto entries = postedEntries({c.board}, 8, c.bye, "SCORES.TN1");
        ASSERT_EQ(entries.size(), 8U);
        for (int p = 1; p <= 8; ++p) {
            std::string expected = "      ";
            for (const Posted& posted : c.posted) {
                expected = posted.player == p ? posted.entry : expected;
            }
            EXPECT_EQ(entries[static_cast<std::size_t>(p - 1)].text(), expected) << c.board << " player " << p;
        }
    }
}

TEST(PostedEntries, APlayerOnTwoBoardsKeepsTheLaterOne) {
    const auto entries = postedEntries({board(1, 2, "2  "), board(3, 1, "1  ")}, 3, ByeColour::None, "SCORES.TN1");
    // Player 1 has White on the first board and Black on the second, and the second entry replaces
    // the first. Player 2 keeps the entry from the first board.
    EXPECT_EQ(entries[0].text(), "S=  3 ");
    EXPECT_EQ(entries[1].text(), "S-  1 ");
}

TEST(PostedEntries, RefusesABoardThatCannotBePosted) {
    // Wrong results come first: a digit above 2, an unknown letter, a blank, an incomplete FF and
    // a pending game with FF. Then come player numbers outside 1 to 8.
    const std::vector<std::string> refused = {
        board(3, 7, "5  "), board(3, 7, "X  "), board(3, 7, "   "), board(3, 7, "2F "),
        board(3, 7, "?FF"), board(9, 7, "2  "), board(3, 9, "0  "), "N -1  72   ",
    };
    for (const std::string& b : refused) {
        try {
            (void)postedEntries({board(1, 2, "2  "), b}, 8, ByeColour::None, "SCORES.TN1");
            // Reached only if no exception was thrown; it records the failure and the loop goes on
            // to the next board.
            ADD_FAILURE() << b << " was posted";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), ErrorCode::DamagedValue) << b;
            // The good board in front makes the refused one number 2, so the message must count
            // boards from 1.
            EXPECT_NE(std::string(error.what()).find("SCORES.TN1: board 2"), std::string::npos) << error.what();
        }
    }
}

class PostRndTest : public ::testing::Test {
protected:
    // A tournament of `players` with `posted` rounds, whose round being played has `boards`.
    void lay(int players, int posted, const std::vector<std::string>& boards) {
        ControlRecord control;
        control.phase = Phase::ResultsEntered;
        control.playerCount = players;
        control.activePlayers = players;
        control.postedRounds = posted;
        // With this setting the bye in the posting test is recorded as White.
        control.byeColour = 2;
        // After the last round there is no next one whose board count could be set.
        if (posted < maxRounds) {
            control.setBoards(posted + 1, static_cast<int>(boards.size()));
        }
        desk.setControl(control);
        std::string histories;
        for (int p = 1; p <= players; ++p) {
            GameHistory history = GameHistory::fresh();
            for (int r = 1; r <= maxRounds; ++r) {
                history.setEntry(r, RoundEntry::against('W', '+', 99));  // whatever was there before
            }
            // Only player 1 gets a status letter, so a test can see that posting leaves it alone.
            history.setStatus(p == 1 ? 'R' : ' ');
            histories += history.record();
        }
        desk.putFile("PLAYERS.TN1", histories);
        std::string scores;
        for (const auto& b : boards) {
            scores += b;
        }
        desk.putFile("SCORES.TN1", scores);
    }
    GameHistory history(int player) {
        // A record has 104 characters: the slash, seventeen entries of six and the status. Player
        // 2 therefore starts at offset 104.
        return GameHistory(desk.file("PLAYERS.TN1").substr(static_cast<std::size_t>(player - 1) * 104, 104));
    }
    // Everything the refusals must leave as it was.
    std::string untouched() { return desk.file("PLAYERS.TN1") + desk.file("STEUER.TN1"); }

    DeskFixture desk;
};

TEST_F(PostRndTest, PostsTheRoundAndHandsOverToTheRebuild) {
    // Two rounds are posted, so the boards go into round 3. Player 1 has Black on the first board,
    // and its 0 makes that a win.
    lay(5, 2, {board(2, 1, "0  "), board(3, 0, "2  ")});
    const Ending ending = desk.run(postRndProgram(), {});
    EXPECT_EQ(ending.successor, Program::Derive);
    EXPECT_EQ(history(1).entry(3).text(), "S+  2 ");
    EXPECT_EQ(history(2).entry(3).text(), "W-  1 ");
    EXPECT_EQ(history(3).entry(3).text(), "W+ FF ");
    EXPECT_EQ(history(4).entry(3).text(), "      ");  // on no board, whatever the entry held
    EXPECT_EQ(history(4).entry(2).text(), "W+ 99 ");  // the other rounds stay
    EXPECT_EQ(history(1).record().front(), '/');
    EXPECT_EQ(history(1).status(), 'R');
    const ControlRecord control = desk.control();
    EXPECT_EQ(control.postedRounds, 3);
    EXPECT_EQ(control.phase, Phase::Unpaired);
    // The histories have changed but the values derived from them have not, so the mark has to
    // stand until Derive has run.
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_NE(desk.console.transcript().find("The round is being posted"), std::string::npos);
}

TEST_F(PostRndTest, RoundSeventeenFillsTheLastEntryAndKeepsTheStatus) {
    lay(2, 16, {board(1, 2, "1  ")});
    EXPECT_EQ(desk.run(postRndProgram(), {}).successor, Program::Derive);
    // The seventeenth entry is the last before the status character, so an entry written too long
    // would show in the next check.
    EXPECT_EQ(history(1).entry(17).text(), "W=  2 ");
    EXPECT_EQ(history(1).status(), 'R');
    EXPECT_EQ(desk.control().postedRounds, 17);
}

TEST_F(PostRndTest, ARoundWithoutBoardsStillAdvances) {
    lay(2, 0, {});
    // With a board count of 0 the boards file is not needed.
    desk.files().remove("SCORES.TN1");
    EXPECT_EQ(desk.run(postRndProgram(), {}).successor, Program::Derive);
    // The planted entry is cleared although there was no board to post.
    EXPECT_EQ(history(2).entry(1).text(), "      ");
    EXPECT_EQ(desk.control().postedRounds, 1);
}

TEST_F(PostRndTest, AfterSeventeenRoundsNothingIsPosted) {
    lay(4, 17, {board(1, 2, "2  ")});
    const std::string before = untouched();
    // The empty answer is for the notice that 17 rounds are posted.
    const Ending ending = desk.run(postRndProgram(), {""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(untouched(), before);
    EXPECT_FALSE(rebuildMark.standsIn(desk.slot()));
    EXPECT_NE(desk.console.transcript().find("17 rounds are posted"), std::string::npos);
}

TEST_F(PostRndTest, ABoardThatCannotBePostedLeavesEverythingAsItWas) {
    const std::vector<std::string> refused = {board(1, 2, "7  "), board(1, 5, "2  ")};
    for (const std::string& b : refused) {
        // The good board comes first, so a program that saved board by board would already have
        // changed two histories when it met the refused one.
        lay(4, 1, {board(3, 4, "1  "), b});
        const std::string before = untouched();
        const Ending ending = desk.run(postRndProgram(), {});
        // The run ends with no successor and status 1, unlike the refusal after 17 rounds, which
        // returns to the main desk.
        EXPECT_EQ(ending.successor, Program::None) << b;
        EXPECT_EQ(ending.exitStatus, 1) << b;
        EXPECT_EQ(untouched(), before) << b;
        EXPECT_FALSE(rebuildMark.standsIn(desk.slot())) << b;
    }
}

}  // namespace
}  // namespace swiss::scoring

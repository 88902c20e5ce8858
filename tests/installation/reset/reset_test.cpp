/*
 * Puts a slot into the middle of a tournament, runs the reset program without any typed line and
 * compares what is left. Players, clubs, ratings and rules must come through unchanged, while
 * games, boards, pending entries and round files go. Control record and files are checked alike,
 * because the reset has to bring both back to the same starting state.
 */
#include <gtest/gtest.h>

#include <map>

#include "installation/reset/reset.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

TEST(Reset, StartsTheSamePlayersClubsAndRulesAgainFromNothing) {
    DeskFixture desk;
    RecordFile histories(104, ' ');
    // The first record uses its full length: 13 characters of games, 90 spaces and an R in the
    // last place make 104, so a reset that cleared only the played rounds would be noticed.
    histories.set(1, "/W+  2 S=  3 " + std::string(90, ' ') + "R");
    histories.set(2, "/S-  1 W?  3 ");
    histories.set(3, "/ + FF S?  2 ");
    desk.putFile("PLAYERS.TN1", histories.content());
    const std::map<std::string, std::string> kept = {
        {"NAMEN.TN1", std::string(60, 'n')},      {"VEREIN.TN1", "Club                "},
        {"BASIS0.TN1", " 1 \r\n 0 \r\n 1 \r\n"},  {"BASIS26.TN1", " 1800 \r\n 1700 \r\n 0 \r\n"},
        {"BASIS19.TN1", " 3 \r\n 0 \r\n 2 \r\n"}, {"PRIPAR.TN1", desk.file("PRIPAR.TN1")},
    };
    for (const auto& [name, content] : kept) {
        desk.putFile(name, content);
    }
    // Player 1 is marked as out here, which agrees with 2 active players of 3 below. The reset
    // clears the mark, and all 3 count as active again.
    desk.putFile("BASIS25.TN1", " 1 \r\n 0 \r\n 0 \r\n");
    for (const char* gone : {"PAIRS.TN1", "SCORES.TN1", "HANGP.TN1", "RNGFLE.TN1", "RESDRAFT.TN1"}) {
        desk.putFile(gone, "x");
    }
    ControlRecord control = desk.control();
    control.phase = Phase::Paired;
    control.postedRounds = 2;
    control.setBoards(1, 2);
    control.setBoards(2, 2);
    control.setBoards(3, 1);
    control.playerCount = 3;
    control.activePlayers = 2;
    control.pendingEntries = 2;
    control.clubCount = 1;
    control.ruleDigits = 1021;
    control.tieBreaks = 7034;
    control.byeColour = 2;
    control.plannedRounds = 9;
    control.correctionFlag = 1;
    desk.setControl(control);

    desk.run(installation::resetProgram(), {});

    const ControlRecord after = desk.control();
    EXPECT_EQ(after.phase, Phase::Unpaired);
    EXPECT_EQ(after.postedRounds, 0);
    EXPECT_EQ(after.boardsOf(1) + after.boardsOf(2) + after.boardsOf(3), 0);
    EXPECT_EQ(after.pendingEntries, 0);
    EXPECT_EQ(after.playerCount, 3);
    EXPECT_EQ(after.activePlayers, 3);
    EXPECT_EQ(after.correctionFlag, 0);
    EXPECT_EQ(after.clubCount, 1);
    EXPECT_EQ(after.ruleDigits, 1021);
    EXPECT_EQ(after.tieBreaks, 7034);
    EXPECT_EQ(after.byeColour, 2);
    EXPECT_EQ(after.plannedRounds, 9);
    const std::string fresh = GameHistory::fresh().record();
    EXPECT_EQ(desk.file("PLAYERS.TN1"), fresh + fresh + fresh);
    EXPECT_EQ(desk.file("BASIS25.TN1"), " 0 \r\n 0 \r\n 0 \r\n");
    for (const auto& [name, content] : kept) {
        EXPECT_EQ(desk.file(name), content) << name;
    }
    for (const char* gone : {"PAIRS.TN1", "SCORES.TN1", "HANGP.TN1", "RNGFLE.TN1", "RESDRAFT.TN1"}) {
        EXPECT_FALSE(desk.files().exists(gone)) << gone;
    }
    // The derived values still belong to the old games, so the mark is set and Derive follows.
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::Derive});
}

}  // namespace
}  // namespace swiss

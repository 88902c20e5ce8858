/*
 * Runs the correction program on a simulated desk with typed answers, then reads the outcome back
 * from the stored histories, the control record, the rebuild mark, the console and the printed
 * protocol. The fixture lays a small tournament before each test, and `run` feeds the answers in
 * the order the questions come, so one answer too many or too few shifts those after it. The last
 * test skips the dialogue and calls `applyCorrections` on histories in memory.
 */
#include <gtest/gtest.h>

#include "scoring/resfix/corrections.hpp"
#include "scoring/resfix/resfix.hpp"
#include "store/records/rebuild_mark.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::scoring {
namespace {

using testing::DeskFixture;
using Typed = std::vector<std::string>;

// Four players after two rounds; every game agrees with its other side.
const std::vector<std::string> posted = {"W+  2 S=  3 ", "S-  1 W+  4 ", "W-  4 W=  1 ", "S+  3 S-  2 "};

class ResFixTest : public ::testing::Test {
protected:
    ResFixTest() { lay(posted); }

    // Players are later found by position alone, so histories and 20-character names are written
    // in the same order. `postedRounds` is 2 whatever the entries hold. A test that changes
    // entries and runs again has to call this in between, since its runs share one desk.
    void lay(const std::vector<std::string>& entries) {
        ControlRecord control;
        control.playerCount = static_cast<int>(entries.size());
        control.postedRounds = 2;
        desk.setControl(control);
        std::string histories;
        std::string names;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            GameHistory history("/" + entries[i]);
            history.setStatus('R');
            histories += history.record();
            names += "Player " + std::string(1, static_cast<char>('A' + i)) + std::string(12, ' ');
        }
        desk.putFile("PLAYERS.TN1", histories);
        desk.putFile("NAMEN.TN1", names);
    }
    Ending run(Typed typed) { return desk.run(resFixProgram(), std::move(typed)); }
    std::string entry(int player, int round) {
        // Player and round count from 1 and a record is 104 characters, so player 3 starts at
        // offset 208.
        return GameHistory(desk.file("PLAYERS.TN1").substr(static_cast<std::size_t>(player - 1) * 104, 104))
            .entry(round)
            .text();
    }
    [[nodiscard]] bool shown(std::string_view text) const {
        return desk.console.transcript().find(text) != std::string::npos;
    }
    std::string untouched() { return desk.file("PLAYERS.TN1") + desk.file("STEUER.TN1"); }

    DeskFixture desk;
};

// Before anything is asked, the director is told to make the printer ready for the protocol.
TEST_F(ResFixTest, OpensWithTheNoticeOfTheProtocol) {
    run({});
    EXPECT_EQ(desk.console.row(1), "Correction of posted results");
    EXPECT_EQ(desk.console.row(2), "A protocol of the corrections will be printed.");
    EXPECT_EQ(desk.console.row(3), "Please make the printer ready.");
    EXPECT_EQ(desk.console.row(4), "Press Enter to continue.");
}

TEST_F(ResFixTest, SavesTheCorrectionPrintsItsProtocolAndHandsOverToTheRebuild) {
    // The answers pass the notice, then give player 1, round 2, opponent 4, black, a win, the
    // final yes and 0 to end. Black is typed and printed as B but stored as S.
    const Ending ending = run({"", "1", "Y", "2", "4", "Y", "B", "+", "Y", "0"});
    EXPECT_EQ(ending.successor, Program::Derive);
    EXPECT_EQ(entry(1, 2), "S+  4 ");
    EXPECT_EQ(entry(3, 2), "W=  1 ");  // the old opponent keeps his entry
    EXPECT_EQ(desk.file("PLAYERS.TN1")[103], 'R');
    // Round 2 is the last posted round, so correcting it sets the flag.
    EXPECT_EQ(desk.control().correctionFlag, 1);
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_EQ(desk.printer.paper(),
              "Player 1  round 2 \r\n"
              "Old entry: B=  3            New entry: B+  4 \r\n"
              "\r\n"
              "Entries that do not match:\r\n"
              "\r\n"
              "Player   1 round  2   B+  4 \r\n"
              "Player   4 round  2   B-  2 \r\n"
              "\f");
}

TEST_F(ResFixTest, RefusedAnswersAskTheSameQuestionAgain) {
    struct Case {
        std::string what;
        Typed typed;
        std::string entry;  // of player 1 in round 1, as stored
    };
    // Each list mixes refused answers into a valid path; if one were accepted, the rest would
    // shift and another entry would be stored. With four players and two rounds, player 5, round 3
    // and opponent 5 are out of range, and opponent 1 is the player himself. As opponent, "00" is
    // refused, while "0" means none, needs no confirmation and is stored as FF.
    const std::vector<Case> cases = {
        {"player", {"5", "0.4", "abc", "", "99999999999999999999", "1", "Y", "1", "2", "Y", "W", "=", "Y"}, "W=  2 "},
        {"not the one meant", {"2", "N", "1", "Y", "1", "2", "Y", "W", "=", "Y"}, "W=  2 "},
        {"round", {"1", "Y", "3", "0.4", "-1", "1e9", "1", "2", "Y", "W", "-", "Y"}, "W-  2 "},
        {"opponent",
         {"1", "Y", "1", "00", "abc", "1", "5", "-1", "1234", "0.4", "99999", "3", "N", "4", "Y", "W", "+", "Y"},
         "W+  4 "},
        {"colour and result", {"1", "Y", "1", "2", "Y", "X", "", "Black", "x", "", "-", "y"}, "S-  2 "},
        {"no opponent", {"1", "Y", "1", "0", "W", "?", "+", "Y"}, "W+ FF "},
        {"cleared", {"1", "Y", "1", "rrr", "Y"}, "      "},
    };
    for (const Case& c : cases) {
        lay(posted);
        Typed typed = {""};
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        typed.emplace_back("0");
        EXPECT_EQ(run(typed).successor, Program::Derive) << c.what;
        EXPECT_EQ(entry(1, 1), c.entry) << c.what;
        EXPECT_EQ(desk.control().correctionFlag, 0) << c.what;  // round 1 is not the last posted
    }
    EXPECT_TRUE(shown("Without an opponent or a colour only +, = or - is possible."));
}

TEST_F(ResFixTest, APendingResultGivesTheOpponentTheMirrorEntry) {
    // Player 3 takes black against player 1, whose win over player 2 is therefore overwritten by a
    // pending game with white. The protocol records this second change as well.
    run({"", "3", "Y", "1", "1", "Y", "B", "?", "Y", "0"});
    EXPECT_EQ(entry(3, 1), "S?  1 ");
    EXPECT_EQ(entry(1, 1), "W?  3 ");
    EXPECT_TRUE(shown("The game becomes pending for both players."));
    EXPECT_NE(desk.printer.paper().find("Player 1  round 1 \r\nOld entry: W+  2            New entry: W?  3 "),
              std::string::npos);
}

TEST_F(ResFixTest, APendingEntryIsNotCorrectedHere) {
    lay({"W?  2 ", "S?  1 "});
    const std::string before = untouched();
    EXPECT_EQ(run({"", "1", "Y", "1", "", "0"}).successor, Program::MainDesk);
    EXPECT_TRUE(shown("This game is pending and cannot be corrected here."));
    EXPECT_EQ(untouched(), before);
}

TEST_F(ResFixTest, EndingWithoutACorrectionWritesAndPrintsNothing) {
    const std::string before = untouched();
    const std::vector<Typed> runs = {
        {"", "0"},
        {"", "1", "Y", "2", "4", "Y", "W", "+", "N", "0"},  // the only correction is dropped
        {"", "1", "Y", "2", "4", "Y", "W", "+"},            // the keyboard runs dry
    };
    // The desk is not laid again between these runs, because each must leave it unchanged. A run
    // cut short by missing answers need not end at the main desk, so the successor only has to
    // differ from Derive.
    for (const Typed& typed : runs) {
        const Ending ending = run(typed);
        EXPECT_NE(ending.successor, Program::Derive) << typed.size();
        EXPECT_EQ(untouched(), before) << typed.size();
        EXPECT_FALSE(rebuildMark.standsIn(desk.slot()));
    }
    EXPECT_TRUE(desk.printer.paper().empty());
    EXPECT_TRUE(shown("The correction has been dropped."));
}

TEST_F(ResFixTest, APrinterFaultStartsTheRebuildWithTheCorrectionsKept) {
    // The protocol fails to print, yet the stored entry and the rebuild mark must survive and the
    // rebuild must start.
    desk.printer.failNext(1);
    const Ending ending = run({"", "1", "Y", "2", "4", "Y", "B", "+", "Y", "0"});
    EXPECT_EQ(ending.successor, Program::Derive);
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::Derive});
    EXPECT_EQ(entry(1, 2), "S+  4 ");
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_TRUE(desk.printer.paper().empty());
}

TEST_F(ResFixTest, ARunEndsByItselfAtTheLimitOfCorrections) {
    Typed typed = {""};
    // No closing "0" is typed, so the run has to end through the limit. All 27 corrections change
    // the same entry, so repeats count towards it.
    for (std::size_t i = 0; i < 27; ++i) {
        typed.insert(typed.end(), {"1", "Y", "1", "RRR", "Y"});
    }
    EXPECT_EQ(run(typed).successor, Program::Derive);
    EXPECT_TRUE(shown("The limit of corrections for one run is reached; saving now."));
    EXPECT_EQ(entry(1, 1), "      ");
}

TEST(Corrections, ASecondCorrectionOfAnEntryFindsTheFirstAsItsOldEntry) {
    std::vector<GameHistory> histories = {GameHistory("/W+  2 "), GameHistory("/S-  1 ")};
    // The empty last field receives the old entry while the corrections are applied in list order:
    // the first finds W+, the second finds the W= just written.
    std::vector<Correction> corrections = {{1, 1, RoundEntry::against('W', '=', 2), {}},
                                           {1, 1, RoundEntry::against('S', '-', 2), {}}};
    applyCorrections(histories, corrections);
    EXPECT_EQ(corrections[0].old.text(), "W+  2 ");
    EXPECT_EQ(corrections[1].old.text(), "W=  2 ");
    EXPECT_EQ(histories[0].entry(1).text(), "S-  2 ");
}

}  // namespace
}  // namespace swiss::scoring

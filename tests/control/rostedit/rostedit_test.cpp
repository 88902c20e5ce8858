#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "control/rostedit/rostedit.hpp"
#include "store/records/board_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/result_draft.hpp"
#include "store/records/sequential.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/screen_texts.hpp"
#include "store/text/text_names.hpp"
#include "support/desk_fixture.hpp"
#include "tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::Tournament;

std::vector<long> column(DeskFixture& desk, Column c, int count) {
    return readColumn(desk.slot(), c, count);
}

RecordFile records(DeskFixture& desk, const RecordLayout& layout) {
    return readRecordFile(desk.slot(), layout);
}

GameHistory history(DeskFixture& desk, int player) {
    return GameHistory(records(desk, historiesFile).record(player));
}

std::string opponentOf(DeskFixture& desk, int player, int round) {
    return history(desk, player).entry(round).opponent;
}

std::string text(DeskFixture& desk, TextId id) {
    return ScreenTexts::load(desk.files())[id];
}

void runEditor(DeskFixture& desk, std::vector<std::string> typed) {
    const Ending ending = desk.run(control::rostEditProgram(), std::move(typed));
    ASSERT_EQ(ending.exitStatus, 0) << desk.console.screen();
    ASSERT_EQ(ending.successor, Program::MainDesk);
    ASSERT_EQ(desk.console.linesLeft(), 0U) << desk.console.screen();
}

// Withdrawing a withdrawn player, or letting a taking-part player take part, counts
// nobody twice; the letter at the end of the history follows the flag.
TEST(RostEditStatus, WithdrawAndTakePartCountTheActivePlayers) {
    DeskFixture desk;
    Tournament::afterTwoRounds(desk);
    struct Step {
        std::string player;
        std::string key;
        int number;
        long flag;
        int active;
        char letter;
    };
    const std::vector<Step> steps = {
        {"2", "R", 2, 1, 8, 'R'}, {"2", "r", 2, 1, 8, 'R'}, {"5", "t", 5, 0, 9, ' '},
        {"5", "T", 5, 0, 9, ' '}, {"7", "R", 7, 1, 8, 'R'},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.player + " " + step.key);
        const std::string before = history(desk, step.number).record();
        runEditor(desk, {step.player, step.key, "0"});
        EXPECT_EQ(column(desk, Column::Status, 10)[static_cast<std::size_t>(step.number - 1)], step.flag);
        EXPECT_EQ(desk.control().activePlayers, step.active);
        EXPECT_EQ(desk.control().playerCount, 10);
        const GameHistory after = history(desk, step.number);
        EXPECT_EQ(after.status(), step.letter);
        EXPECT_EQ(after.record().substr(0, 103), before.substr(0, 103));
    }
}

TEST(RostEditStatus, BeforeRoundOneTheLetterCreatesTheHistories) {
    DeskFixture desk;
    Tournament::enter(desk, 4);
    ASSERT_FALSE(desk.slot().has(historiesFile.base));
    runEditor(desk, {"2", "R", "0"});
    EXPECT_EQ(history(desk, 2).status(), 'R');
    EXPECT_EQ(column(desk, Column::Status, 4), (std::vector<long>{0, 1, 0, 0}));
    EXPECT_EQ(desk.control().activePlayers, 3);
}

// A number above the player count, below 0 or too long for any field is asked for again;
// a fraction rounds; an unknown key asks for the status again.
TEST(RostEditStatus, OnlyAPlayerNumberOrZeroIsTaken) {
    DeskFixture desk;
    Tournament::afterTwoRounds(desk);
    const auto before = desk.allFiles();
    runEditor(desk, {"1.6", "X", "T", "11", "-1", "99999999999999999999", "0.4"});
    const std::string shown = desk.console.transcript();
    EXPECT_NE(shown.find(trimmedLine(Tournament::name(2))), std::string::npos) << shown;
    EXPECT_EQ(shown.find(trimmedLine(Tournament::name(1))), std::string::npos);
    EXPECT_EQ(column(desk, Column::Status, 10), (std::vector<long>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(desk.control().activePlayers, 9);
    EXPECT_EQ(desk.file("NAMEN.TN1"), before.at("NAMEN.TN1"));
}

// Only the inactive flag 1 shows the withdraw key as the present status; any other value,
// which the player entry may leave, shows the take-part key.
TEST(RostEditStatus, OnlyFlagOneShowsAsWithdrawn) {
    struct Case {
        long flag;
        std::string shown;
    };
    for (const Case& c : {Case{1, "R"}, Case{2, "T"}, Case{-1, "T"}, Case{0, "T"}}) {
        SCOPED_TRACE(c.flag);
        DeskFixture desk;
        Tournament::enter(desk, 4);
        desk.putFile("BASIS25.TN1", columnText(std::vector<long>{0, c.flag, 0, 0}));
        runEditor(desk, {"2", "T", "0"});
        EXPECT_TRUE(
            testing::hasLine(desk.console.transcript(), text(desk, text::LabelPresentStatus) + "    " + c.shown))
            << desk.console.transcript();
    }
}

// A number that is asked for again shows the main screen once more below the first; only
// after an action, done or refused, does the screen start afresh.
TEST(RostEditStatus, TheMainScreenIsClearedOnlyAfterAnAction) {
    struct Case {
        std::vector<std::string> typed;
        std::size_t headings;  // on the last screen
    };
    const std::vector<Case> cases = {
        {{"11", "0"}, 2},
        {{"-1", "11", "0"}, 3},
        {{"2", "R", "0"}, 1},
        {{"1", "D", "Y", "", "0"}, 1},  // refused: player 1 has played
        {{"3", "D", "N", "", "0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front() + " " + c.typed[1]);
        DeskFixture desk;
        Tournament::afterTwoRounds(desk);
        runEditor(desk, c.typed);
        const std::string screen = desk.console.screen();
        const std::string heading = text(desk, text::HeadingPlayerStatus);
        std::size_t headings = 0;
        for (auto at = screen.find(heading); at != std::string::npos; at = screen.find(heading, at + 1)) {
            ++headings;
        }
        EXPECT_EQ(headings, c.headings) << screen;
    }
}

// While the status is asked and a removal confirmed, the chosen player's lines stand in
// sight: below the answer where they end above the question, on a fresh main screen where
// numbers out of range would push them under it. A line typed again is asked for in place,
// at the number as at the questions below the player, and scrolls nothing away.
TEST(RostEditStatus, TheChosenPlayerStaysInSightUntilTheActionEnds) {
    struct Case {
        std::vector<std::string> typed;
        int player;
        int nameRow;
    };
    const std::vector<Case> cases = {
        {{"2", "T", "0"}, 2, 10},
        {{"a,b", "a,b", "a,b", "2", "T", "0"}, 2, 10},
        {{"a,b", "\xd0\x96", "11", "a,b", "2", "T", "0"}, 2, 10},
        {{std::string(100, '1'), std::string(100, ',') + "1", "2", "T", "0"}, 2, 10},
        {{"11", "2", "T", "0"}, 2, 10},
        {{"-1", "11", "2", "T", "0"}, 2, 10},
        {{"2", "a,b", "\xd0\x96", "a,b", "x", "T", "0"}, 2, 10},
        {{"3", "D", "a,b", "a,b", "\xd0\x96", "N", "", "0"}, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        DeskFixture desk;
        Tournament::afterTwoRounds(desk);
        runEditor(desk, c.typed);
        const std::string name = text(desk, text::LabelPlayerName) + " :  " + trimmedLine(Tournament::name(c.player));
        const std::string status = text(desk, text::LabelPresentStatus) + "    T";
        const std::string question = text(desk, text::AskNewStatus);
        std::istringstream transcript(desk.console.transcript());
        std::vector<std::string> screen;
        int asked = 0;
        for (std::string row; std::getline(transcript, row);) {
            if (row != "----") {
                screen.push_back(row);
                continue;
            }
            if (std::find(screen.begin(), screen.end(), name) != screen.end()) {
                ++asked;
                const auto at = static_cast<std::size_t>(c.nameRow - 1);
                ASSERT_GE(screen.size(), 20U);
                EXPECT_EQ(screen[at], name);
                EXPECT_EQ(screen[at + 2], status);
                EXPECT_TRUE(screen[at + 3].starts_with("( ")) << screen[at + 3];
                EXPECT_TRUE(screen[19].starts_with(question)) << screen[19];
            }
            screen.clear();
        }
        EXPECT_GE(asked, 1);
    }
}

std::vector<long> valuesWithout(Column c, int players, int removed) {
    std::vector<long> values;
    for (int p = 1; p <= players; ++p) {
        if (p != removed) {
            values.push_back(Tournament::columnValue(c, p));
        }
    }
    return values;
}

std::string columnFile(Column c) {
    return columnBase(c) + ".TN1";
}

TEST(RostEditRemoval, RemovingPlayerThreeRenumbersEveryFile) {
    DeskFixture desk;
    Tournament::afterTwoRounds(desk);
    const RecordFile oldHistories = records(desk, historiesFile);
    runEditor(desk, {"3", "D", "Y", "0"});

    const ControlRecord control = desk.control();
    EXPECT_EQ(control.playerCount, 9);
    EXPECT_EQ(control.activePlayers, 8);
    EXPECT_EQ(control.pendingEntries, 4);

    std::vector<Column> shifted = Tournament::derivedColumns();
    shifted.insert(shifted.end(), {Column::ClubCode, Column::NationalRating});
    for (const Column c : shifted) {
        EXPECT_EQ(desk.file(columnFile(c)), columnText(valuesWithout(c, 10, 3))) << columnFile(c);
    }
    EXPECT_EQ(desk.file(columnFile(Column::Status)), columnText(std::vector<long>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(desk.file(columnFile(Column::ColourTieBreak)),
              columnText(std::vector<float>{3, 6, 12, 15, 18, 21, 24, 27, 30}));

    // Opponent 7 becomes 6, opponent 2 stays 2; the entries keep their colours and results.
    EXPECT_EQ(opponentOf(desk, 1, 1), "  5");
    EXPECT_EQ(opponentOf(desk, 1, 2), "  6");
    EXPECT_EQ(history(desk, 2).entry(1).text(), RoundEntry::against('W', '?', 6).text());
    EXPECT_EQ(opponentOf(desk, 2, 2), "  3");
    EXPECT_EQ(opponentOf(desk, 3, 1), "  7");
    EXPECT_EQ(opponentOf(desk, 3, 2), "  2");
    EXPECT_EQ(history(desk, 4).status(), 'R');
    EXPECT_EQ(opponentOf(desk, 9, 1), std::string(RoundEntry::byeOpponent));
    EXPECT_EQ(opponentOf(desk, 9, 2), "  7");
    EXPECT_EQ(history(desk, 9).record().front(), '/');
    EXPECT_EQ(records(desk, historiesFile).record(10), oldHistories.record(10));

    EXPECT_EQ(desk.file("HANGP.TN1"), numberLines({1002, 1006, 2007, 2009}));

    // The bye of the removed player becomes a board of nobody.
    struct Board {
        int white;
        int black;
        std::string result;
    };
    const std::vector<Board> boards = {{6, 1, "2   "}, {3, 2, "1   "}, {7, 9, "?   "}, {8, 5, "2   "}, {0, 0, "2FF "}};
    const RecordFile pairs = records(desk, pairsFile);
    const RecordFile scores = records(desk, scoresFile);
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const Board& b = boards[k];
        const int record = static_cast<int>(k + 1);
        EXPECT_EQ(pairs.record(record), BoardRecord({'N', b.white, b.black, "    "}).text()) << record;
        EXPECT_EQ(scores.record(record), BoardRecord({'N', b.white, b.black, b.result}).text()) << record;
    }

    const RecordFile names = records(desk, namesFile);
    EXPECT_EQ(names.record(3), Tournament::name(4));
    EXPECT_EQ(names.record(9), Tournament::name(10));
    EXPECT_EQ(names.record(10), Tournament::name(10));
    EXPECT_EQ(records(desk, titlesFile).integer(3), 4 % 5 + 2);
    EXPECT_EQ(records(desk, titlesFile).integer(10), 1);
    const RecordFile ratings = records(desk, ratingsFile);
    EXPECT_EQ(ratings.integer(3), Tournament::rating(4));
    EXPECT_EQ(ratings.integer(10), 0);
    EXPECT_EQ(records(desk, federationsFile).record(3), Tournament::federation(4));
    EXPECT_EQ(records(desk, federationsFile).record(10), "///");
    EXPECT_EQ(records(desk, internationalIdsFile).record(10), std::string(11, '/'));
    EXPECT_EQ(records(desk, nationalIdsFile).record(10), "//////");
    EXPECT_EQ(records(desk, birthDatesFile).record(9), Tournament::birthDate(10));
    EXPECT_EQ(records(desk, birthDatesFile).record(10), "//////");
}

// With at most 512 players record 513 of the ratings and the federations counts them, and
// record 1025 of the three identifier files does; a count below the removed player stays.
TEST(RostEditRemoval, CountersAtOrAboveThePlayerAreLowered) {
    struct Case {
        int stored;
        int expected;
    };
    for (const Case c : {Case{10, 9}, Case{3, 2}, Case{2, 2}}) {
        SCOPED_TRACE(c.stored);
        DeskFixture desk;
        Tournament::enter(desk, 10);
        Tournament::writeCounters(desk, c.stored, 10);
        runEditor(desk, {"3", "D", "Y", "0"});
        EXPECT_EQ(records(desk, ratingsFile).integer(lowCounterRecord), c.expected);
        EXPECT_EQ(records(desk, federationsFile).record(lowCounterRecord), rightAligned(c.expected, 3));
        for (const RecordLayout& layout : {internationalIdsFile, nationalIdsFile, birthDatesFile}) {
            EXPECT_EQ(records(desk, layout).record(highCounterRecord), rightAligned(c.expected, layout.length))
                << layout.base;
            EXPECT_EQ(records(desk, layout).record(lowCounterRecord), std::string(layout.length, ' ')) << layout.base;
        }
    }
}

// Above 512 players record 513 is player 513: he moves down like everybody else, and the
// record takes the next player's values unchanged.
TEST(RostEditRemoval, AboveFiveHundredTwelvePlayersRecord513IsAPlayer) {
    DeskFixture desk;
    Tournament::enter(desk, 600);
    runEditor(desk, {"3", "D", "Y", "0"});
    const RecordFile ratings = records(desk, ratingsFile);
    const RecordFile federations = records(desk, federationsFile);
    for (const int p : {3, 512, 513, 599}) {
        EXPECT_EQ(ratings.integer(p), Tournament::rating(p + 1)) << p;
        EXPECT_EQ(federations.record(p), Tournament::federation(p + 1)) << p;
    }
    EXPECT_EQ(ratings.integer(600), 0);
    EXPECT_EQ(federations.record(600), "///");
    EXPECT_EQ(records(desk, internationalIdsFile).record(highCounterRecord), rightAligned(599, 11));
    EXPECT_EQ(desk.control().playerCount, 599);
}

TEST(RostEditRemoval, ACounterRecordTheFileLacksIsNotCreated) {
    DeskFixture desk;
    Tournament::enter(desk, 10);
    Tournament::dropCounters(desk, 10);
    runEditor(desk, {"3", "D", "Y", "0"});
    for (const RecordLayout& layout : Tournament::masterLayouts()) {
        EXPECT_EQ(records(desk, layout).count(), 10) << layout.base;
    }
}

// The last player leaves without moving anybody: the columns lose their last line, the
// master records stay as they were, and only the counters change.
TEST(RostEditRemoval, RemovingTheLastPlayerMovesNobody) {
    DeskFixture desk;
    Tournament::enter(desk, 10, {4});
    const auto before = desk.allFiles();
    runEditor(desk, {"10", "D", "Y", "0"});
    EXPECT_EQ(desk.control().playerCount, 9);
    EXPECT_EQ(desk.control().activePlayers, 8);
    for (const Column c : {Column::ClubCode, Column::NationalRating}) {
        EXPECT_EQ(desk.file(columnFile(c)), columnText(valuesWithout(c, 10, 10)));
    }
    EXPECT_EQ(desk.file(columnFile(Column::Status)), columnText(std::vector<long>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(desk.file("NAMEN.TN1"), before.at("NAMEN.TN1"));
    EXPECT_EQ(desk.file("FIDETIT.TN1"), before.at("FIDETIT.TN1"));
    EXPECT_EQ(records(desk, ratingsFile).integer(10), Tournament::rating(10));
    EXPECT_EQ(records(desk, ratingsFile).integer(lowCounterRecord), 9);
    EXPECT_EQ(records(desk, nationalIdsFile).record(10), Tournament::nationalId(10));
    EXPECT_EQ(records(desk, nationalIdsFile).record(highCounterRecord), rightAligned(9, 6));
}

// Neither a player who had an opponent nor one whom somebody's history names as opponent
// can go, which the director is told once he has confirmed; and nobody goes when he answers
// no. Each ends with Enter awaited.
TEST(RostEditRemoval, AGameOrANoKeepsThePlayer) {
    struct Case {
        std::string player;
        bool namedAsOpponent;
        std::vector<std::string> answers;  // after the delete key, the question's and Enter
        bool refused;
    };
    const std::vector<Case> cases = {
        {"1", false, {"Y", ""}, true},
        {"3", true, {"y", ""}, true},
        {"3", false, {"N", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player + (c.namedAsOpponent ? " named" : ""));
        DeskFixture desk;
        Tournament::afterTwoRounds(desk);
        if (c.namedAsOpponent) {
            RecordFile histories = records(desk, historiesFile);
            GameHistory sixth(histories.record(6));
            sixth.setEntry(1, RoundEntry::against('S', '-', 3));
            histories.set(6, sixth.record());
            Slot slot = desk.slot();
            writeRecordFile(slot, historiesFile, histories);
        }
        const auto before = desk.allFiles();
        std::vector<std::string> typed = {c.player, "D"};
        typed.insert(typed.end(), c.answers.begin(), c.answers.end());
        typed.emplace_back("0");
        runEditor(desk, typed);
        EXPECT_EQ(desk.allFiles(), before);
        const std::string transcript = desk.console.transcript();
        const std::string refusal = c.answers.front() + "\n" + text(desk, text::CannotRemovePlayed) + "\n";
        EXPECT_EQ(transcript.find(refusal) != std::string::npos, c.refused) << transcript;
        EXPECT_NE(transcript.find(text(desk, text::PressEnter)), std::string::npos);
    }
}

TEST(RostEditRemoval, AFlagChangeAfterARemovalKeepsEveryFlagWithItsPlayer) {
    DeskFixture desk;
    Tournament::afterTwoRounds(desk);
    runEditor(desk, {"3", "D", "Y", "8", "R", "0"});
    EXPECT_EQ(column(desk, Column::Status, 9), (std::vector<long>{0, 0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(history(desk, 4).status(), 'R');
    EXPECT_EQ(history(desk, 8).status(), 'R');
    EXPECT_EQ(opponentOf(desk, 8, 2), "  5");
    EXPECT_EQ(desk.control().playerCount, 9);
    EXPECT_EQ(desk.control().activePlayers, 7);
}

// A pairing of the next round that was discarded or left incomplete is loaded again by the
// manual pairing, so its boards follow the players too, beside those of the posted round.
TEST(RostEditRemoval, APairingOfTheNextRoundIsRenumbered) {
    struct Case {
        int posted;
        int nextBoards;
        std::vector<BoardRecord> pairs;  // records 1.. of PAIRS
        std::vector<std::pair<int, int>> renumbered;
    };
    const auto board = [](int white, int black) { return BoardRecord{'N', white, black, "    "}; };
    const std::vector<Case> cases = {
        {0,
         5,
         {board(1, 6), board(7, 2), board(3, 8), board(9, 4), board(10, 0)},
         {{1, 5}, {6, 2}, {0, 7}, {8, 3}, {9, 0}}},
        // Three boards of round 3 over the last two of round 2.
        {2,
         3,
         {board(1, 10), board(3, 9), board(8, 6), board(9, 6), board(3, 0)},
         {{1, 9}, {0, 8}, {7, 5}, {8, 5}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted);
        DeskFixture desk;
        if (c.posted == 0) {
            Tournament::enter(desk, 10, {5});
        } else {
            Tournament::afterTwoRounds(desk);
        }
        RecordFile pairs(pairsFile.length, pairsFile.filler);
        for (std::size_t k = 0; k < c.pairs.size(); ++k) {
            pairs.set(static_cast<int>(k + 1), c.pairs[k].text());
        }
        Slot slot = desk.slot();
        writeRecordFile(slot, pairsFile, pairs);
        ControlRecord control = desk.control();
        control.setBoards(c.posted + 1, c.nextBoards);
        desk.setControl(control);
        runEditor(desk, {"3", "D", "Y", "0"});
        const RecordFile after = records(desk, pairsFile);
        for (std::size_t k = 0; k < c.renumbered.size(); ++k) {
            const int record = static_cast<int>(k + 1);
            const auto [white, black] = c.renumbered[k];
            EXPECT_EQ(after.record(record), board(white, black).text()) << record;
        }
    }
}

// Results typed for a pairing that was discarded stay with the two players who played the
// game; a result of the removed player's game goes with him, and a slot without a draft
// gets none.
TEST(RostEditRemoval, TypedResultsFollowTheirPlayers) {
    const std::vector<BoardRecord> typed = {
        {'N', 1, 10, "2   "}, {'N', 3, 9, "1   "}, {'N', 8, 6, "0FF "}, {'N', 4, 2, "1   "}};
    const std::vector<BoardRecord> kept = {{'N', 1, 9, "2   "}, {'N', 7, 5, "0FF "}, {'N', 3, 2, "1   "}};
    for (const bool drafted : {true, false}) {
        SCOPED_TRACE(drafted);
        DeskFixture desk;
        Tournament::afterTwoRounds(desk);
        if (drafted) {
            desk.putFile("RESDRAFT.TN1", formatResultDraft({3, typed}));
        }
        runEditor(desk, {"3", "D", "Y", "0"});
        EXPECT_EQ(desk.slot().has(resultDraftBase), drafted);
        if (drafted) {
            EXPECT_EQ(desk.file("RESDRAFT.TN1"), formatResultDraft({3, kept}));
        }
    }
}

TEST(RostEditRemoval, AFailedCommitLeavesEveryFileAsItWas) {
    DeskFixture desk;
    Tournament::afterTwoRounds(desk);
    const auto before = desk.allFiles();
    // The new control record is the last file of the removal.
    EXPECT_EQ(desk.runWithStagingBlocked(control::rostEditProgram(), {"3", "D", "Y"}, "STEUER.TN1"),
              ErrorCode::WriteFailed);
    EXPECT_EQ(desk.allFiles(), before);
}

}  // namespace
}  // namespace swiss

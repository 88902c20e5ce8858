/*
 * Checks the text of a player's round columns, the reading of a stored ranking and the decoding of
 * a list's order number. The round line needs the rank table because it prints an opponent's rank,
 * not the stored player number. The ranking and label cases work on a desk fixture, whose slot and
 * screen texts stand in for the stored tournament.
 */
#include <gtest/gtest.h>

#include "standings/listing/labels.hpp"
#include "standings/listing/ranks.hpp"
#include "standings/listing/round_line.hpp"
#include "store/platform/run_time_error.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

// Player 2 is ranked first, 3 second, 1 third.
const RankTable ranks({{2, 0, 0, 0}, {3, 0, 0, 0}, {1, 0, 0, 0}});
const ColourLetters letters{"w", "b"};

TEST(RoundLine, OpponentsByRankAndEveryRoundInSixColumns) {
    // A game, a pending game, a bye without colour and one as Black, a forfeit, no board.
    const GameHistory history = testing::historyOf("W+  2 S?  3  + FF S- FF  -  3       W=  1 ");
    const std::string shown = roundLine(history, 6, ranks, letters, ByeColour::Shown);
    // One leading blank and 17 rounds of six columns make 103, so the line keeps its width however
    // few rounds are posted.
    EXPECT_EQ(shown.size(), 103U);
    EXPECT_EQ(shown.substr(0, 37), " w+  1 b?  2  + FF b- FF  -  2       ");
    // Round 7 is not posted yet.
    EXPECT_EQ(shown.substr(37), std::string(66, ' '));
    EXPECT_EQ(roundLine(history, 6, ranks, letters, ByeColour::AsStored).substr(0, 37),
              " w+  1 b?  2  + FF S- FF  -  2       ");
}

TEST(Ranking, ARankWithoutAPlayerIsADamagedFile) {
    testing::DeskFixture desk;
    Slot slot = desk.slot();
    writeStandings(slot, {{2, 0, 0, 0}, {1, 0, 0, 0}});
    EXPECT_EQ(readRanking(slot, 2).size(), 2U);
    writeStandings(slot, {{1, 0, 0, 0}, {3, 0, 0, 0}});
    try {
        (void)readRanking(slot, 2);
        // Without this line a reading that throws nothing would pass the test unnoticed.
        FAIL() << "player 3 of 2 was taken";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::DamagedValue);
        EXPECT_EQ(error.file(), "RNGFLE.TN1");
    }
}

TEST(Labels, ThePrimaryDigitZeroNamesNoSystemAndNineIsBuchholz) {
    testing::DeskFixture desk;
    const ScreenTexts texts = ScreenTexts::load(desk.files());
    EXPECT_EQ(ListedOrder::of(70).primaryLabel(texts), "");
    // The units digit picks the primary system and the tens digit the second: 70 gives no primary
    // and second 7, 79 gives primary 9, computed as 1.
    EXPECT_EQ(ListedOrder::of(70).computed.second, 7);
    EXPECT_EQ(ListedOrder::of(79).primaryLabel(texts), codeLabel(texts, 1));
    EXPECT_EQ(ListedOrder::of(79).computed.primary, 1);
    EXPECT_TRUE(ListedOrder::of(13087).primaryRanksAlone());
    EXPECT_EQ(ListedOrder::of(13087).computed.second, 0);
    EXPECT_EQ(pointsDivisor(8), 4.0);
    EXPECT_EQ(pointsDivisor(9), 2.0);
}

}  // namespace
}  // namespace swiss::standings

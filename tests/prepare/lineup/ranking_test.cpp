#include "prepare/lineup/ranking.hpp"

#include <gtest/gtest.h>

#include "prepare/lineup/order_lists.hpp"
#include "prepare/lineup/starting_list.hpp"

namespace swiss::prepare {
namespace {

std::string stored(const std::string& name) {
    std::string record = name;
    record.resize(20, ' ');
    return record;
}

TEST(RankingTest, StartingListByRatingWithTitleBonusThenName) {
    const Entrants entrants{
        {1800, 1800, 1800, 1900, 1800, 1800},
        {5, -7, 1, 1, 1, 1},
        {stored("Carla"), stored("Dora"), stored("Bea"), stored("Zora"), stored("Anna"), stored("Eve")},
        {0, 0, 0, 0, 0, 1},
    };
    // The bonus of a code is a twentieth of its size, whatever its sign: -7 above 5, and both
    // above the untitled players of the same rating, who follow by name. Eve does not play.
    EXPECT_EQ(startingOrder(entrants), (std::vector<int>{4, 2, 1, 5, 3}));
}

// The order a director is told to expect at equal rating: a woman's title counts as a
// man's, a woman without a title (code 0) stands behind the untitled men, and a comma comes
// before any letter of a longer name.
TEST(RankingTest, EqualRatingsGoByTitleWithTheUntitledWomanLastThenByName) {
    const std::vector<std::string> names = {"Adams, Ann", "Baker, Bob", "Cole, Cy",     "Dunn, Dan",
                                            "Evans, Eve", "Fox, Fred",  "Smithers, Al", "Smith, Ann"};
    Entrants entrants{std::vector<long>(names.size(), 2000), {0, 1, -2, 3, -7, 7, 1, 1}, {}, {}};
    for (const std::string& name : names) {
        entrants.names.push_back(stored(name));
        entrants.status.push_back(0);
    }
    EXPECT_EQ(startingOrder(entrants), (std::vector<int>{5, 6, 4, 3, 2, 8, 7, 1}));
}

TEST(RankingTest, NamesCompareByUnsignedCharacterCodes) {
    const std::string accented =
        "\x9A"
        "rsula";  // a capital U with diaeresis in the stored code page
    const std::vector<RankedPlayer> players = {
        {1, 1500, stored(accented)}, {2, 1500, stored("Zeno")}, {3, 1500, stored("Zen")}};
    // A prefix is the smaller text, so "Zen" comes before "Zeno".
    EXPECT_EQ(lineupOrder(players), (std::vector<int>{3, 2, 1}));
}

TEST(RankingTest, FullTiesComeInTheReverseOfTheTreeOrder) {
    std::vector<RankedPlayer> eight;
    for (int p = 1; p <= 8; ++p) {
        eight.push_back({p, 2000, stored("Same")});
    }
    EXPECT_EQ(lineupOrder(eight), (std::vector<int>{8, 4, 6, 2, 7, 3, 5, 1}));
    EXPECT_EQ(lineupOrder({{1, 0, ""}, {2, 0, ""}}), (std::vector<int>{2, 1}));
}

TEST(RankingTest, PairingOrderPutsTheScoreAboveTheRating) {
    const PairingOrderInputs inputs{
        {2, 4, 4, 0},
        {2999, 1200, 1200, 2500},
        {1, 1, 2, 1},
        {stored("A"), stored("B"), stored("C"), stored("D")},
    };
    EXPECT_EQ(pairingOrder(inputs), (std::vector<int>{3, 2, 1, 4}));
}

TEST(RankingTest, SeekersSplitByColourValueAndOrderEachSideByItsKey) {
    // Players 1 to 3 are due White (colour value below 0), 4 to 6 Black; 6 does not play.
    const SeekerInputs inputs{
        {4, 4, 6, 4, 4, 8},                 // scores
        {1700, 1600, 1500, 1800, 1800, 0},  // opponents' average
        {1500, 1500, 1400, 1500, 1600, 2000},
        {-1, 0, -1, 1, 0, 0},  // colour difference
        {-1, -1, 0, 1, 0, 0},  // colour run
        {0, 0, 0, 0, 0, 1},
    };
    const SeekerLists lists = seekerLists(inputs);
    // White: highest score, then the lower opponents' average; Black: the higher rating.
    EXPECT_EQ(lists.white, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(lists.black, (std::vector<int>{5, 4}));
}

TEST(RankingTest, SeekersEqualInKeyKeepTheTreeOrderNotTheirNames) {
    const SeekerInputs inputs{{2, 2, 2}, {1500, 1500, 1500}, {1600, 1600, 1600}, {-1, -1, -1}, {-1, -1, -1}, {0, 0, 0}};
    // Three tied entries leave the tree as 1, 3, 2; turned round that is 2, 3, 1.
    EXPECT_EQ(seekerLists(inputs).white, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(seekerLists(inputs).black.empty());
}

}  // namespace
}  // namespace swiss::prepare

#include "prepare/winner_tree/winner_tree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace swiss::prepare {
namespace {

constexpr auto allTied = [](int /*left*/, int /*right*/) { return false; };
constexpr auto smallerFirst = [](int left, int right) { return right < left; };

std::vector<int> positions(int n) {
    std::vector<int> list(static_cast<std::size_t>(n));
    std::iota(list.begin(), list.end(), 1);
    return list;
}

// The list position minus 1 in `bits` binary digits, read backwards.
std::size_t reversed(std::size_t value, std::size_t bits) {
    std::size_t result = 0;
    for (std::size_t i = 0; i < bits; ++i) {
        result = (result << 1U) | ((value >> i) & 1U);
    }
    return result;
}

std::size_t levels(std::size_t n) {
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < leafCount(n)) {
        ++bits;
    }
    return bits;
}

TEST(WinnerTreeTest, LeavesAreTheNextPowerOfTwoAndAtLeastTwo) {
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {
        {0, 2}, {1, 2}, {2, 2}, {3, 4}, {8, 8}, {9, 16}, {512, 512}, {513, 1024}, {999, 1024}};
    for (const auto& [n, leaves] : cases) {
        EXPECT_EQ(leafCount(n), leaves) << n;
    }
}

TEST(WinnerTreeTest, TiedEntriesComeOutByTheirBitReversedLeaf) {
    EXPECT_EQ(winnerTreeOrder(positions(2), allTied), (std::vector<int>{1, 2}));
    EXPECT_EQ(winnerTreeOrder(positions(3), allTied), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(winnerTreeOrder(positions(8), allTied), (std::vector<int>{1, 5, 3, 7, 2, 6, 4, 8}));
    EXPECT_EQ(winnerTreeOrder(positions(5), allTied), (std::vector<int>{1, 5, 3, 2, 4}));
}

TEST(WinnerTreeTest, FiveHundredThirteenTiedEntriesUseTenLevels) {
    const auto order = winnerTreeOrder(positions(513), allTied);
    ASSERT_EQ(order.size(), 513U);
    // Position 513 is leaf 512 from 0, which reads backwards as 1: it follows position 1.
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 513);
    EXPECT_EQ(order[2], 257);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](int a, int b) {
        return reversed(static_cast<std::size_t>(a - 1), 10) < reversed(static_cast<std::size_t>(b - 1), 10);
    }));
}

TEST(WinnerTreeTest, ShortListsComeBackUnchanged) {
    EXPECT_TRUE(winnerTreeOrder(std::vector<int>{}, smallerFirst).empty());
    EXPECT_EQ(winnerTreeOrder(std::vector<int>{7}, smallerFirst), (std::vector<int>{7}));
}

// Any list, with keys that tie in part, comes out ordered by its key and then, among equal
// keys, by the bit-reversed leaf: the empty leaves beyond n never win a match, and a filled
// right node moves up without a comparison once its left partner is taken out.
TEST(WinnerTreeTest, OrdersByTheComparisonAndBreaksTiesByTheTree) {
    std::mt19937 random(20240611);
    for (const std::size_t n : {2U, 3U, 6U, 8U, 11U, 100U, 513U, 999U}) {
        std::vector<int> keys(n);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(n / 3));
        for (int& key : keys) {
            key = pick(random);
        }
        std::vector<std::size_t> list(n);
        std::iota(list.begin(), list.end(), 0);
        const auto order =
            winnerTreeOrder(list, [&](std::size_t left, std::size_t right) { return keys[right] < keys[left]; });
        const std::size_t bits = levels(n);
        auto expected = list;
        std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
            return keys[a] != keys[b] ? keys[a] < keys[b] : reversed(a, bits) < reversed(b, bits);
        });
        EXPECT_EQ(order, expected) << n;
    }
}

}  // namespace
}  // namespace swiss::prepare

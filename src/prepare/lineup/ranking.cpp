/*
 * Packs several ranking criteria into one double, so that a single comparison weighs them all.
 * lineupOrder sorts by such a key through the winner tree and looks at the names only between
 * equal keys.
 */
#include "prepare/lineup/ranking.hpp"

#include <algorithm>
#include <cstdlib>

#include "prepare/winner_tree/winner_tree.hpp"

namespace swiss::prepare {
namespace {

constexpr double scoreWeight = 3000;
constexpr double seekerBase = 4000;
constexpr float titleDivisor = 20;

// Byte by byte on the unsigned character codes; a prefix is the smaller text.
bool nameGreater(const std::string& a, const std::string& b) {
    // The ranges are passed swapped, so this asks whether b sorts before a. Without the casts,
    // codes above 127 would sort before ASCII where char is signed.
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

double startingKey(long rating, int titleCode) {
    const float bonus = static_cast<float>(std::abs(titleCode)) / titleDivisor;
    return static_cast<double>(rating) + static_cast<double>(bonus);
}

double pairingOrderKey(long score, long rating, int titleCode) {
    return static_cast<double>(score) * scoreWeight + startingKey(rating, titleCode);
}

double whiteSeekerKey(long score, long opponentsRating, long rating) {
    const auto s = static_cast<double>(score);
    // One point of average weighs 4000, more than a rating up to 3999 can take away. Score 4,
    // average 2000 and rating 1800 give (16000 + 2000) * 4000 - 1800 = 71998200.
    return (s * seekerBase + (seekerBase - static_cast<double>(opponentsRating))) * seekerBase -
           static_cast<double>(rating);
}

double blackSeekerKey(long score, long opponentsRating, long rating) {
    const auto s = static_cast<double>(score);
    return (s * seekerBase + static_cast<double>(rating)) * seekerBase + static_cast<double>(opponentsRating);
}

std::vector<int> lineupOrder(const std::vector<RankedPlayer>& players) {
    const auto rightBeats = [](const RankedPlayer& left, const RankedPlayer& right) {
        // Berg 2000, Adam 2000 and Cole 2100 leave the tree as Berg, Adam, Cole; the reversal
        // below makes that Cole, Adam, Berg.
        return right.key < left.key || (right.key == left.key && nameGreater(right.name, left.name));
    };
    std::vector<int> order;
    order.reserve(players.size());
    for (const RankedPlayer& player : winnerTreeOrder(players, rightBeats)) {
        order.push_back(player.number);
    }
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace swiss::prepare

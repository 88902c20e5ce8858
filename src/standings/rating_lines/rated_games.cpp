/*
 * Totals a player's games against rated opponents; each opponent's rating passes through
 * countedRating before it is summed.
 */
#include "standings/rating_lines/rated_games.hpp"

#include <algorithm>

#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr int ratingReach = 350;
constexpr int gamesOfAnUnratedPlayer = 3;

}  // namespace

int countedRating(int ownRating, int opponentRating) {
    if (ownRating <= 0) {
        return opponentRating;
    }
    // For an own rating of 1800, an opponent of 2300 counts as 2150 and one of 1300 as 1450.
    return std::clamp(opponentRating, ownRating - ratingReach, ownRating + ratingReach);
}

void RatedGames::add(int opponentRating, int halfPoints) {
    ++games_;
    halfPoints_ += halfPoints;
    ratingSum_ += static_cast<float>(countedRating(ownRating_, opponentRating));
}

int RatedGames::averageRating() const {
    if (games_ == 0) {
        return 0;
    }
    // The division is done in float and widened afterwards; dividing in double could round
    // differently.
    return static_cast<int>(roundHalfEven(static_cast<double>(ratingSum_ / static_cast<float>(games_))));
}

bool RatedGames::reported() const {
    return ownRating_ > 0 ? games_ > 0 : games_ >= gamesOfAnUnratedPlayer;
}

}  // namespace swiss::standings

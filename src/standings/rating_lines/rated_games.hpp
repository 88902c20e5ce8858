#pragma once

namespace swiss::standings {

// The 350-point rule of the rating regulations: against a rated player an opponent counts
// with at most 350 points above or below the player's own rating. An unrated player (own
// rating 0 or less) takes his opponents' ratings as they are.
int countedRating(int ownRating, int opponentRating);

// A player's games against rated opponents as a rating report counts them.
class RatedGames {
public:
    explicit RatedGames(int ownRating) : ownRating_(ownRating) {}

    void add(int opponentRating, int halfPoints);

    [[nodiscard]] int games() const { return games_; }
    [[nodiscard]] float points() const { return static_cast<float>(halfPoints_) / 2.0F; }
    // The average of the counted ratings in single precision, rounded half to even; 0
    // without games.
    [[nodiscard]] int averageRating() const;
    // A rated player is reported with one counted game, an unrated one with three.
    [[nodiscard]] bool reported() const;

private:
    int ownRating_;
    int games_ = 0;
    int halfPoints_ = 0;
    float ratingSum_ = 0.0F;
};

}  // namespace swiss::standings

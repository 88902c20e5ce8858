#pragma once

#include <string>
#include <vector>

namespace swiss::prepare {

// The keys by which LINEUP ranks players. Ratings and opponents' averages are taken to lie
// in 0..3999 and scores below 100 half points; beyond that the parts of a key run into one
// another.

// The rating with a small title bonus: a twentieth of the title code's size, worked out in
// single precision as the stored lists have always had it.
double startingKey(long rating, int titleCode);
// The score (half points) first, then the starting key.
double pairingOrderKey(long score, long rating, int titleCode);
// Highest score first, then the lowest opponents' average, then the lowest rating.
double whiteSeekerKey(long score, long opponentsRating, long rating);
// Highest score first, then the highest rating, then the highest opponents' average.
double blackSeekerKey(long score, long opponentsRating, long rating);

// Below zero a player is due White, from zero on Black.
inline long colourValue(long colourDifference, long colourRun) {
    return 5 * colourDifference + colourRun;
}

struct RankedPlayer {
    int number = 0;
    double key = 0;
    std::string name;  // as stored, blanks included; empty where names are not read
};

// Descending key, equal keys by ascending name (byte by byte), players equal in both in
// the reverse of the tree's tie order: the tree extracts ascending keys with names
// descending, and the whole order is turned round.
std::vector<int> lineupOrder(const std::vector<RankedPlayer>& players);

}  // namespace swiss::prepare

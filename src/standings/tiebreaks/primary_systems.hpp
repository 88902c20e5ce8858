#pragma once

#include <vector>

#include "standings/tiebreaks/games.hpp"
#include "store/records/standings_file.hpp"

namespace swiss::standings {

// The two primary systems that rank by themselves, from round 2 on; each gives the whole order
// and the values its records carry, from rank 1 down.

// System 7: points, then within a points group the sum of the opponents' FIDE ratings without
// the lowest, or the progressive score where a member of the group has no such sum; remaining
// ties go through passes that leave out more ratings or more early rounds. The first value is
// the rating sum, or the progressive score in points; the others are 0.
std::vector<StandingsRecord> rankByRatingSum(const Games& games, const PlayerTable& points,
                                             const PlayerTable& fideRatings);

// System 8: points, then the performance rating from the national ratings of the opponents
// met over the board. The first value is the sum of those ratings, the second the performance.
std::vector<StandingsRecord> rankByPerformance(const Games& games, const PlayerTable& points,
                                               const PlayerTable& nationalRatings);

}  // namespace swiss::standings

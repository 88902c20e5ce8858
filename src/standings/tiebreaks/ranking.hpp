#pragma once

#include <functional>
#include <vector>

#include "standings/tiebreaks/games.hpp"
#include "store/records/standings_file.hpp"

namespace swiss::standings {

// Whether player a stands lower than player b.
using StandsLower = std::function<bool(int a, int b)>;

// Players 1..N as the winner tree extracts them from the lowest standing up, the list being in
// player-number order. Players that tie completely come out in the tree's fixed order, so
// that rank 1, the last of them, is the player the standings have always put first.
std::vector<int> fromLowest(int players, const StandsLower& lower);

// The standings records from rank 1 down, for players given from the lowest standing up.
std::vector<StandingsRecord> ranked(const std::vector<int>& lowestFirst,
                                    const std::function<StandingsRecord(int player)>& record);

// Before round 2 no tie-break counts: points, and among equal points the lower player number;
// every value is 0.
std::vector<StandingsRecord> rankByPoints(const PlayerTable& points);

// Primary systems 1 to 6: points, then the primary value, the second and the third value, each
// compared by itself.
struct CodedValues {
    PlayerTable primary;
    PlayerTable second;
    PlayerTable third;
};
std::vector<StandingsRecord> rankByCodes(const PlayerTable& points, const CodedValues& values);

}  // namespace swiss::standings

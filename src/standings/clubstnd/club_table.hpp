#pragma once

#include <array>
#include <vector>

#include "store/records/standings_file.hpp"

namespace swiss::standings {

// What a club counts of each player taken for it.
struct ClubFigures {
    long points = 0;
    long first = 0;  // the first value rounded, halves to even
    long second = 0;
    long third = 0;

    [[nodiscard]] std::array<long, 4> key() const { return {points, first, second, third}; }
    void add(const ClubFigures& player);
};

struct ClubEntry {
    int club = 0;
    std::vector<int> players;  // in rank order, at most eight
    ClubFigures sums;          // of the first four
};

// Each player's figures in the club standings, by rank 1..N.
struct RankedPlayer {
    int player = 0;
    long club = 0;  // his club code
    ClubFigures figures;
};

// The players of the standings file with their club codes and points; the tie-break values
// count only while they are a tie-break code's, not a system's that ranks alone.
std::vector<RankedPlayer> rankedPlayers(const std::vector<StandingsRecord>& ranking, const std::vector<long>& clubCodes,
                                        const std::vector<long>& points, bool valuesCount);

// The clubs 1..clubCount with at least four players, ranked by the sums of their four best:
// points, then the first, the second and the third values, each compared by itself. A club
// takes its eight best-ranked players; a code outside 1..clubCount is no club.
std::vector<ClubEntry> clubStandings(const std::vector<RankedPlayer>& players, int clubCount);

}  // namespace swiss::standings

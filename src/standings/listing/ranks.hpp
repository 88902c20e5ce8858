#pragma once

#include <vector>

#include "store/records/standings_file.hpp"

namespace swiss {
class Slot;
}

namespace swiss::standings {

// Ranks 1..N of the standings file as the outputs read them. Error 53 when the file is
// missing, 62 when it holds fewer ranks, 13 naming it when a rank holds no player 1..N.
std::vector<StandingsRecord> readRanking(const Slot& slot, int players);

// The rank of every player in the standings file.
class RankTable {
public:
    // Ranks 1..N, rank k in element k - 1.
    explicit RankTable(const std::vector<StandingsRecord>& ranks);

    // 0 for a number that holds no rank.
    [[nodiscard]] int of(int player) const;

private:
    std::vector<int> ranks_;  // by player number
};

}  // namespace swiss::standings

/*
 * Reads the standings with each player number checked, and inverts them into a lookup from player
 * number to rank.
 */
#include "standings/listing/ranks.hpp"

#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"

namespace swiss::standings {

std::vector<StandingsRecord> readRanking(const Slot& slot, int players) {
    std::vector<StandingsRecord> ranking = readStandings(slot, players);
    for (const StandingsRecord& record : ranking) {
        if (record.player < 1 || record.player > players) {
            failOnFile(ErrorCode::DamagedValue, slot.fileName(standingsBase),
                       "names player " + std::to_string(record.player));
        }
    }
    return ranking;
}

// One element more than there are ranks, since player numbers start at 1. Ranks holding players 3,
// 1, 2 give the elements 0, 2, 3, 1.
RankTable::RankTable(const std::vector<StandingsRecord>& ranks) : ranks_(ranks.size() + 1, 0) {
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        const int player = ranks[k].player;
        // This constructor accepts unchecked records too; a number outside the table is skipped.
        if (player >= 1 && static_cast<std::size_t>(player) < ranks_.size()) {
            ranks_[static_cast<std::size_t>(player)] = static_cast<int>(k + 1);
        }
    }
}

int RankTable::of(int player) const {
    if (player < 1 || static_cast<std::size_t>(player) >= ranks_.size()) {
        return 0;
    }
    return ranks_[static_cast<std::size_t>(player)];
}

}  // namespace swiss::standings

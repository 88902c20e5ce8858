#pragma once

#include <string>
#include <vector>

#include "standings/tiebreaks/games.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {

// Rounds 1..R of players 1..N, from their round entries.
inline Games gamesOf(int rounds, const std::vector<std::string>& entries) {
    std::vector<GameHistory> histories;
    histories.reserve(entries.size());
    for (const std::string& entry : entries) {
        histories.push_back(testing::historyOf(entry));
    }
    return {rounds, histories};
}

}  // namespace swiss::standings

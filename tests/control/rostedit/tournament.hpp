#pragma once

#include <set>
#include <string>
#include <vector>

#include "store/records/player_files.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::testing {

// A tournament in slot 1, written in the stored formats. Every value a player has is made
// from his number, so that a shift shows which player a value belongs to.
struct Tournament {
    static std::string name(int player);
    static int rating(int player);
    static std::string federation(int player);
    static std::string internationalId(int player);
    static std::string nationalId(int player);
    static std::string birthDate(int player);
    static long columnValue(Column column, int player);

    // The master files, BASIS0, BASIS25 and BASIS26 of the players, with each master file's
    // counter record holding the count, and the control record before round 1.
    static void enter(DeskFixture& desk, int players, const std::set<int>& withdrawn = {});
    // Stores `value` in every counter record that lies beyond the players.
    static void writeCounters(DeskFixture& desk, int value, int players);
    // Cuts every master file back to its player records.
    static void dropCounters(DeskFixture& desk, int players);

    // Ten players after two posted rounds. Player 3 sat out round 1 and had the bye in round
    // 2; player 5 withdrew after round 1; the game of 2 and 7 in round 1 and of 8 and 10 in
    // round 2 are still open. PAIRS and SCORES hold round 2.
    static void afterTwoRounds(DeskFixture& desk);
    static const std::vector<Column>& derivedColumns();
    static const std::vector<RecordLayout>& masterLayouts();
};

}  // namespace swiss::testing

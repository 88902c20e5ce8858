#pragma once

#include <string>
#include <vector>

#include "support/desk_fixture.hpp"

namespace swiss::testing {

// One player of a fixture tournament, with the values the derived columns would hold.
struct FixturePlayer {
    std::string name{};
    int club = 0;
    int status = 0;
    int score = 0;  // half points
    int colourDifference = 0;
    int colourRun = 0;
    float tieBreak = 0.0F;
    int floatState = 0;
    std::vector<int> opponents{};  // one per posted round; 0 is a bye
};

struct FixtureTournament {
    std::vector<FixturePlayer> players;
    int postedRounds = 0;
    int clubCount = 5;
};

// Writes the tournament into slot 1 as the store formats hold it: names, columns, game
// histories and the control record (the players with status 0 are the active ones).
void writeTournament(DeskFixture& desk, const FixtureTournament& tournament);

// Players "Player 1".."Player n" with nothing of note and byes in every posted round.
FixtureTournament plainTournament(int players, int postedRounds = 0);

// PAIRS as the board file holds those boards, each as White and Black.
std::string pairsContent(const std::vector<std::pair<int, int>>& boards);

}  // namespace swiss::testing

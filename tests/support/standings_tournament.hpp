#pragma once

#include <string>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/standings_file.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::testing {

// One player of a small tournament for the standings, as the files hold him. Scores are in
// half points and given as the rebuild would have left them.
struct StandingsPlayer {
    std::string name;
    std::string rounds;  // the round entries of rounds 1..R, six characters each
    long decided = 0;
    long adjusted = 0;
    long wins = 0;
    long pendingGames = 0;
    long status = 0;
    long club = 0;
    long nationalRating = 0;
    int fideRating = 0;
    int title = 1;
    std::string federation = "///";
    std::string nationalId = "//////";
    std::string internationalId = "///////////";
    std::string birthDate = "//////";
};

// A titled player with every master field filled, rated at home and internationally, whose
// identifier starts with blanks: the first player the rating body's files are checked with.
StandingsPlayer fullyRecordedPlayer(std::string rounds, long decided, long club = 0);

// A game history from its round entries.
GameHistory historyOf(std::string_view rounds);

// Writes the players into slot 1: every player file and column the standings read, the club
// names, the title lines, and a control record with the players, `rounds` posted, the tie-break
// code and the clubs; the rest of the record is as the fixture had it.
void writeStandingsTournament(DeskFixture& desk, const std::vector<StandingsPlayer>& players, int rounds, int tieBreaks,
                              const std::vector<std::string>& clubs = {});

// The standings file as the standings program leaves it, rank 1 first.
void writeRanking(DeskFixture& desk, const std::vector<StandingsRecord>& ranks);
// Ranks for the players in the order given, with no tie-break values.
std::vector<StandingsRecord> ranksOf(const std::vector<int>& players);

}  // namespace swiss::testing

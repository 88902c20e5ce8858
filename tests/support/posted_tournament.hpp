#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/records/slot.hpp"

namespace swiss::testing {

// A player as PERSONAL enters him; texts are in the code page.
struct EnteredPlayer {
    std::string name;
    int title = 1;  // FIDETIT: 1 no title, negative for a woman
    int fideRating = 0;
    int nationalRating = 0;
    int club = 0;
    std::string federation = "///";
    std::string nationalId = "//////";
    std::string fideId = "///////////";
    // Flagged as not taking part, with the status letter in his history.
    bool withdrawn = false;
};

// One board as RESULTS leaves it in SCORES: White, Black (0 on the bye board) and the
// result area: the result code ("2", "1", "0", "?" or "F"), then "FF" for a game decided
// without play.
struct PlayedBoard {
    int white = 0;
    int black = 0;
    std::string result;
};

struct PostedTournament {
    std::string title = "Club Championship";
    std::string subtitle = "Spring Open";
    std::vector<EnteredPlayer> players;
    std::vector<std::string> clubs;
    std::vector<std::vector<PlayedBoard>> rounds;  // the posted rounds, in order
    // PAIRS of the next round, White and Black; with boards here the phase is 2.
    std::vector<std::pair<int, int>> nextRound;
    int byeColour = 0;
    int ruleDigits = 1011;  // a pending game gives each side half a point for the pairing
};

// Writes the tournament into the slot as the store holds it: the master files, the clubs,
// the game histories posted board by board as POSTRND posts them, the derived columns and
// the pending list as DERIVE makes them, PAIRS, SCORES of the last posted round, the title
// lines and the control record. The rest of the slot (texts, keys, print parameters) stays.
void writeTournament(Slot& slot, const PostedTournament& tournament);

// Eight players after three rounds, the fourth paired. Player 5 withdrew after round 1; round
// 2 has the bye, the forfeit won by player 7 against 8 and the still pending game of 4 and 3;
// round 3 and the paired round 4 have a bye. Names with accents, titles from none to beyond
// the table, an unrated player and one whose club is not entered.
PostedTournament smallPostedTournament();

// Seventeen players after `posted` rounds of an all-play-all schedule (player r has the bye
// in round r), the next round paired when one is left. The lower number is rated higher,
// from `topRating` down in steps of 10; player 12 withdraws after round 10, leaving his
// opponent without a board; the second board of round 5 is decided without play and the
// first board of the last posted round is pending.
PostedTournament longPostedTournament(int posted, int topRating = 2450);

}  // namespace swiss::testing

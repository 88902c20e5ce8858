#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::testing {

// A player as the player files hold him; text in the code page.
struct TestPlayer {
    std::string name;
    int title = 1;
    long rating = 0;  // national rating
    long club = 0;    // club code
    bool withdrawn = false;
    int fideRating = 0;
    std::string birthDate = "//////";
    std::string nationalId = "//////";
    std::string federation = "///";
    std::string fideId = "///////////";
    long floatState = 0;
};

// A board as the result entry leaves it: White's half points '2', '1' or '0', '?' for a game
// still open, 'F' when both lose; `forfeit` for a game decided without play. Black 0 is the
// bye.
struct TestBoard {
    int white = 0;
    int black = 0;
    char result = ' ';
    bool forfeit = false;
};

// A tournament written in the store's formats, as the programs before the lists would leave
// it: the player files, the clubs, the game histories of the posted rounds as posting makes
// them, the derived columns, the pending list, the pairing order and the pairing of the next
// round when there is one.
struct TestTournament {
    std::array<std::string, 2> titles{"Club Championship", "Spring Open"};
    std::vector<std::string> clubs;  // club 1 first
    std::vector<TestPlayer> players;
    std::vector<std::vector<TestBoard>> rounds;  // the posted rounds
    std::vector<TestBoard> nextRound;            // paired when not empty
    std::vector<int> pairingOrder;               // empty: by pairing score, then number
    OutputDevice device = OutputDevice::Printer;

    void write(Slot slot) const;
};

// Eight players after three rounds with round 4 paired: accented names, a woman's title, a
// title code beyond 9, a player without club and one with a code beyond the clubs, a club
// without players, a forfeit, a pending game, a withdrawn player and a bye.
TestTournament smallTournament();

// Seventeen players after fourteen rounds with round 15 paired: the last player withdraws
// after round 6, so his opponents win by forfeit, and from then on one player a round has
// the bye; one game of round 9 is still open.
TestTournament longTournament();

// The printer's paper to read in a test: in UTF-8, each control code as <n>, line ends as
// new lines, the blanks at the end of a line dropped.
std::string readable(std::string_view paper);

// How often `part` stands in `text`.
std::size_t occurrences(std::string_view text, std::string_view part);

}  // namespace swiss::testing

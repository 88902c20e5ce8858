#pragma once

#include <string>

#include "standings/listing/ranks.hpp"
#include "store/records/player_files.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::standings {

// Whether a bye keeps the colour letter it was stored with. The export keeps it, because the
// program that reads the export knows the stored letters.
enum class ByeColour { Shown, AsStored };

// The letters the installation shows for the stored colours "W" and "S".
struct ColourLetters {
    std::string white;
    std::string black;

    static ColourLetters load(const ScreenTexts& texts);
};

// A blank and one block of six characters for each of the 17 rounds: colour, result, the
// opponent's current rank in three characters and a blank; a bye as stored; six blanks for a
// round not posted or without an opponent.
std::string roundLine(const GameHistory& history, int postedRounds, const RankTable& ranks,
                      const ColourLetters& letters, ByeColour bye);

}  // namespace swiss::standings

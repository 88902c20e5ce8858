#pragma once

#include <functional>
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
    // A stored block with the installation's letter for its colour.
    [[nodiscard]] std::string shown(std::string block) const;
    // The colour column of a report or a card, three characters: the white letter between
    // blanks, the black letter behind two, blanks for no colour.
    [[nodiscard]] std::string column(char colour) const;
};

// A round's result as the reports and the player card show it, and the half points it brings;
// blanks and nothing for anything but a win, a draw and a loss.
struct ResultShown {
    std::string text;
    int halfPoints;
};
ResultShown resultShown(char result);

// A blank and one block of six characters for each of the 17 rounds: colour, result, the
// opponent's current rank in three characters and a blank; a bye as stored; six blanks for a
// round not posted or without an opponent.
std::string roundLine(const GameHistory& history, int postedRounds, const RankTable& ranks,
                      const ColourLetters& letters, ByeColour bye);
// The same with each opponent by his player number, the bye's colour letter shown.
std::string roundLineByNumber(const GameHistory& history, int postedRounds, const ColourLetters& letters);

}  // namespace swiss::standings

/*
 * Lays a player's history out as one line with a block for each round, and translates stored
 * colours and results for display. Both public line functions share one builder and differ in the
 * function that turns an opponent into the number printed, and in how a bye's colour is treated.
 * The colour letters must be loaded from the screen texts beforehand.
 */
#include "standings/listing/round_line.hpp"

#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

const std::string emptyBlock(RoundEntry::width, ' ');

// How the line names an opponent: by his rank or by his number.
using OpponentShown = std::function<int(int opponent)>;

std::string block(const RoundEntry& entry, const OpponentShown& shownAs, const ColourLetters& letters, ByeColour bye) {
    // The bye is recognised by its stored opponent field before that field is read as a number.
    if (entry.opponent == RoundEntry::byeOpponent) {
        return bye == ByeColour::AsStored ? entry.text() : letters.shown(entry.text());
    }
    const int opponent = entry.opponentNumber();
    if (opponent == 0) {
        return emptyBlock;
    }
    // Colour, result, three characters and a blank make six: a white win against an opponent shown
    // as 12 is "W+ 12 " where the letter for white is W. The colour is exchanged last, on the
    // finished block.
    return letters.shown(std::string{entry.colour, entry.result} + rightAligned(shownAs(opponent), 3) + " ");
}

std::string line(const GameHistory& history, int postedRounds, const OpponentShown& shownAs,
                 const ColourLetters& letters, ByeColour bye) {
    std::string line = " ";
    // Runs over all the rounds a history can hold, not just the posted ones, so lines of different
    // players stay aligned.
    for (int round = 1; round <= maxRounds; ++round) {
        line += round <= postedRounds ? block(history.entry(round), shownAs, letters, bye) : emptyBlock;
    }
    return line;
}

}  // namespace

ColourLetters ColourLetters::load(const ScreenTexts& texts) {
    return {texts[text::WhiteKey], texts[text::BlackKey]};
}

// A decided result shows the half points it brings between blanks.
ResultShown resultShown(char result) {
    const int halfPoints = RoundEntry{' ', result}.halfPoints();
    return {result == '+' || result == '=' || result == '-' ? " " + std::to_string(halfPoints) + " " : "   ",
            halfPoints};
}

std::string ColourLetters::shown(std::string block) const {
    if (block.starts_with('W')) {
        block.replace(0, 1, white);
    } else if (block.starts_with('S')) {
        block.replace(0, 1, black);
    }
    return block;
}

std::string ColourLetters::column(char colour) const {
    if (colour == 'W') {
        return " " + white + " ";
    }
    return colour == 'S' ? "  " + black : "   ";
}

std::string roundLine(const GameHistory& history, int postedRounds, const RankTable& ranks,
                      const ColourLetters& letters, ByeColour bye) {
    // An opponent without a rank is passed on as 0. Holding the table by reference is enough, as
    // the function is used only until line returns.
    return line(
        history, postedRounds, [&ranks](int opponent) { return ranks.of(opponent); }, letters, bye);
}

std::string roundLineByNumber(const GameHistory& history, int postedRounds, const ColourLetters& letters) {
    return line(
        history, postedRounds, [](int opponent) { return opponent; }, letters, ByeColour::Shown);
}

}  // namespace swiss::standings

/*
 * Builds the text lines in which a pending game is shown, one form for lists and one for typing
 * results. GameLines takes over the name and title records once and looks them up by player number
 * for each line. Both forms share the round part and the padded name, so that their columns line
 * up; the list form adds player numbers and titles.
 */
#include "scoring/pending/game_lines.hpp"

#include <algorithm>

#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

constexpr std::size_t titleSearch = 50;
constexpr std::size_t titleWidth = 38;
constexpr std::size_t nameWidth = 20;

// A number right-aligned in at least `width` characters: the lists grow as needed, so a
// game number is never cut.
std::string alignedNumber(long value, std::size_t width) {
    const std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::string pendingTitle(const std::string& shown) {
    // At most 50 leading blanks are skipped, and start never passes the end of the text, so substr
    // also accepts an empty line. With 12 leading blanks the result is characters 13 to 50.
    const std::size_t searched = std::min(shown.size(), titleSearch);
    std::size_t start = 0;
    while (start < searched && shown[start] == ' ') {
        ++start;
    }
    return shown.substr(start, titleWidth);
}

}  // namespace

ListTitles pendingTitles(const TitleLines& lines) {
    return {pendingTitle(lines.shown(1)), pendingTitle(lines.shown(2))};
}

GameLines::GameLines(const ScreenTexts& texts, RecordFile names, RecordFile titleCodes)
    : roundWord_(texts[text::PendingRoundWord]),
      abbreviations_(TitleAbbreviations::load(texts)),
      names_(std::move(names)),
      titleCodes_(std::move(titleCodes)) {}

std::string GameLines::name(int player) const {
    return leftAligned(names_.record(player), nameWidth);
}

std::string GameLines::side(int player) const {
    return alignedNumber(player, 3) + " " + name(player) + abbreviations_.of(titleCodes_.integer(player));
}

std::string GameLines::roundPart(const PendingGame& game) const {
    return roundWord_ + alignedNumber(game.round, 3) + "   ";
}

std::string GameLines::listed(int number, const PendingGame& game) const {
    return alignedNumber(number, 3) + "  " + roundPart(game) + side(game.white) + "  -  " + side(game.black);
}

std::string GameLines::forEntry(int number, const PendingGame& game) const {
    return alignedNumber(number, 2) + "   " + roundPart(game) + name(game.white) + " - " + name(game.black) + "  ";
}

}  // namespace swiss::scoring

/*
 * Puts accepted corrections into the histories and builds the text of the protocol from the
 * result. The corrections have to be applied first: that step records the replaced entries which
 * the protocol prints, and the comparison of the two sides of each game must read the corrected
 * histories. Entries are stored with fixed colour letters and translated only when they are shown.
 */
#include "scoring/resfix/corrections.hpp"

#include <array>
#include <utility>

#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char formFeed = 12;

// The entry of a player in a round; an empty one for a number that names nobody.
RoundEntry entryOf(const std::vector<GameHistory>& histories, int player, int round) {
    if (player < 1 || static_cast<std::size_t>(player) > histories.size()) {
        return {};
    }
    return histories[static_cast<std::size_t>(player - 1)].entry(round);
}

// The order within a pair matters: the first character is this player's, the second his
// opponent's. Tables therefore list both directions of an unequal pair.
bool oneOf(const auto& pairs, char mine, char theirs) {
    for (const auto& [a, b] : pairs) {
        if (a == mine && b == theirs) {
            return true;
        }
    }
    return false;
}

// The two sides of a game agree when each names the other with opposite colours (or none)
// and results that add up to one game.
bool agree(int me, const RoundEntry& mine, const RoundEntry& theirs) {
    // A "+" needs a "-" on the other side, and a draw or a pending game needs its like. Two wins,
    // or "W" against "W", do not agree.
    constexpr std::array<std::pair<char, char>, 3> colours = {{{'W', 'S'}, {'S', 'W'}, {' ', ' '}}};
    constexpr std::array<std::pair<char, char>, 4> results = {{{'+', '-'}, {'-', '+'}, {'?', '?'}, {'=', '='}}};
    return theirs.opponentNumber() == me && oneOf(colours, mine.colour, theirs.colour) &&
           oneOf(results, mine.result, theirs.result);
}

std::string correctionLines(const Correction& c, const ScreenTexts& texts) {
    std::string lines = texts.inserted(text::ProtocolPlayerRound, numberItem(c.player)) + numberItem(c.round);
    lines += lineEnd;
    lines += texts[text::ProtocolOldEntry] + " " + shownEntry(c.old, texts) + std::string(11, ' ') +
             texts[text::ProtocolNewEntry] + " " + shownEntry(c.entry, texts);
    lines += lineEnd;
    lines += lineEnd;
    return lines;
}

std::string mismatchLine(int player, int round, const RoundEntry& entry, const ScreenTexts& texts) {
    return texts.inserted(text::ProtocolPlayerRound, " " + rightAligned(player, 3)) + " " + rightAligned(round, 2) +
           "   " + shownEntry(entry, texts) + std::string(lineEnd);
}

// Each check starts from one player's entry and looks up the opponent named there. Both players of
// a corrected game are on the list, so if 5 and 12 name each other but both hold "+", the game
// appears twice, once from each side. If 12 names 7 instead, his own check compares him with 7.
std::string mismatches(const std::vector<CheckedEntry>& checks, const std::vector<GameHistory>& histories,
                       const ScreenTexts& texts) {
    std::string lines;
    for (const CheckedEntry& check : checks) {
        if (check.player == 0) {
            continue;
        }
        const RoundEntry mine = entryOf(histories, check.player, check.round);
        const int opponent = mine.opponentNumber();
        // Without a numbered opponent there is no second entry to compare.
        if (opponent == 0) {
            continue;
        }
        const RoundEntry theirs = entryOf(histories, opponent, check.round);
        if (agree(check.player, mine, theirs)) {
            continue;
        }
        // The heading is written with the first mismatch only, so a protocol without mismatches
        // has none.
        if (lines.empty()) {
            lines = texts[text::ProtocolMismatchHeading] + std::string(lineEnd) + std::string(lineEnd);
        }
        lines += mismatchLine(check.player, check.round, mine, texts);
        lines += mismatchLine(opponent, check.round, theirs, texts);
    }
    return lines;
}

}  // namespace

void applyCorrections(std::vector<GameHistory>& histories, std::vector<Correction>& corrections) {
    for (Correction& c : corrections) {
        GameHistory& history = histories.at(static_cast<std::size_t>(c.player - 1));
        // The old entry has to be saved before it is overwritten, or the protocol would show the
        // new one twice. A player number outside the histories makes at() throw.
        c.old = history.entry(c.round);
        history.setEntry(c.round, c.entry);
    }
}

std::string shownEntry(const RoundEntry& entry, const ScreenTexts& texts) {
    std::string shown = entry.text();
    if (entry.colour == 'W' || entry.colour == 'S') {
        // Only the first character of the installed key text replaces the stored letter: with "B"
        // installed for black, a stored "S" is shown as "B". If the installed text is empty the
        // stored letter stays, and a blank colour is left alone.
        const std::string& letter = texts[entry.colour == 'W' ? text::WhiteKey : text::BlackKey];
        if (!letter.empty()) {
            shown[0] = letter[0];
        }
    }
    return shown;
}

std::string correctionProtocol(const std::vector<Correction>& corrections, const std::vector<CheckedEntry>& checks,
                               const std::vector<GameHistory>& histories, const ScreenTexts& texts) {
    std::string page;
    for (const Correction& c : corrections) {
        page += correctionLines(c, texts);
    }
    page += mismatches(checks, histories, texts);
    // Added whether or not there were mismatches, so that the page is ejected in either case.
    page += formFeed;
    return page;
}

}  // namespace swiss::scoring

/*
 * Lays out the pairing order list and works out the marks and sums shown in it. orderLayout picks
 * one of four shapes from the kind of list and the rounds posted, and headings() and rows() both
 * switch on it, so their blank counts and field widths have to change together. The printer's
 * condensed state runs through the calls: header() must come before the players of a page, because
 * it switches condensed print on for every layout but the short list.
 */
#include "lists/orderprt/order_lines.hpp"

#include <array>
#include <cstdlib>

#include "store/dialogue/line_printer.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int titleIndent = 20;
constexpr int roundLineIndent = 10;
constexpr int pageWordEnd = 70;
// The rows of a two-line layout put the rounds under the player, behind this many blanks.
constexpr int roundsIndent = 26;
// How many characters of the history each layout has room for: the rounds it can show, the
// last one without its closing blank.
constexpr std::size_t historyUpToNine = 54;
// The history is a leading blank and six characters a round; without the closing blank that makes
// 1 + 13 * 6 - 1 = 78 here, and 1 + 17 * 6 - 1 = 102 for the longest layout.
constexpr std::size_t historyUpToThirteen = 78;
constexpr std::size_t historyBeyond = 102;

// The float state's two directions, the last round first: "-" down, "+" up.
constexpr std::array<std::string_view, 9> floatMarks = {"  ", "- ", " -", "--", "+ ", " +", "++", "+-", "-+"};

std::string points(double value) {
    return formatted(value, "###.#");
}

// The narrow form is one place shorter, for the layout that has player, rounds and scores on one
// line; its heading has one blank less before the sum as well.
std::string sum(double value, bool narrow = false) {
    return formatted(value, narrow ? "####.#" : "#####.#");
}

}  // namespace

// The short list keeps its layout however many rounds are posted. With every round, 9 rounds still
// fit on one line, 10 to 13 take the second layout, and 14 or more the last.
OrderLayout orderLayout(bool everyRound, int postedRounds) {
    if (!everyRound) {
        return OrderLayout::Status;
    }
    constexpr int lastOfOneLine = 9;
    constexpr int lastOfWideLines = 13;
    if (postedRounds <= lastOfOneLine) {
        return OrderLayout::UpToNine;
    }
    return postedRounds <= lastOfWideLines ? OrderLayout::UpToThirteen : OrderLayout::Beyond;
}

// DERIVE writes states 0 to 8 only; another value shows no float.
std::string floatMark(long floatState) {
    // The fallback is two blanks, as wide as every other mark, so the columns behind it stay in
    // place. State 7 gives "+-": up in the last round, down in the one before.
    if (floatState < 0 || floatState >= static_cast<long>(floatMarks.size())) {
        return std::string(floatMarks[0]);
    }
    return std::string(floatMarks[static_cast<std::size_t>(floatState)]);
}

// A player who must have a colour gets its letter, one who would rather have it the mild
// mark; the colour difference speaks before the run.
std::string colourPreferenceMark(const ScreenTexts& texts, long colourDifference, long colourRun) {
    // Values beyond 1 either way are the strong cases and are tested first, so a strong run
    // outranks a mild difference: difference 1 with run -2 gives White's letter, while difference
    // 1 with run -1 gives the mild black mark.
    if (colourDifference > 1 || colourRun > 1) {
        return texts[text::BlackKey];
    }
    if (colourDifference < -1 || colourRun < -1) {
        return texts[text::WhiteKey];
    }
    if (colourDifference != 0) {
        return texts[colourDifference > 0 ? text::BlackKeySecond : text::WhiteKeySecond];
    }
    if (colourRun != 0) {
        return texts[colourRun > 0 ? text::BlackKeySecond : text::WhiteKeySecond];
    }
    return " ";
}

long opponentsScoreSum(const GameHistory& history, int posted, const std::vector<long>& pairingScores) {
    long total = 0;
    // The second limit keeps the loop within the rounds a history can hold, even if more are given
    // as posted.
    for (int round = 1; round <= posted && round <= maxRounds; ++round) {
        const int opponent = history.entry(round).opponentNumber();
        if (opponent >= 1 && opponent <= static_cast<int>(pairingScores.size())) {
            total += pairingScores[static_cast<std::size_t>(opponent - 1)];
        }
    }
    return total;
}

OrderLines::OrderLines(const ScreenTexts& texts, OrderLayout layout, int postedRounds)
    : texts_(texts), layout_(layout), postedRounds_(postedRounds) {}

void OrderLines::header(LinePrinter& printer, int page) const {
    const std::string& pageWord = texts_[text::PageWord];
    printer.line(blanks(titleIndent) + asText(PrinterCode::DoubleWidthOn) + texts_[text::TitleStandings] +
                 asText(PrinterCode::DoubleWidthOff) + "   " +
                 texts_.inserted(text::AfterRound, numberString(postedRounds_)));
    printer.line(blanks(roundLineIndent) + texts_[text::PairingOrderForRound] + numberItem(postedRounds_ + 1));
    printer.line(blanks(pageWordEnd - static_cast<int>(pageWord.size())) + pageWord + numberString(page));
    // Condensed print stays on after this call, so the headings and the rows that follow depend on
    // it.
    if (layout_ != OrderLayout::Status) {
        printer.code(PrinterCode::CondensedOn);
    }
    printer.endLine();
    for (const std::string& line : headings()) {
        printer.line(line);
    }
}

void OrderLines::player(LinePrinter& printer, const OrderedPlayer& player) const {
    for (const std::string& line : rows(player)) {
        printer.line(line);
    }
}

// The points heading stands over the points, the sum's heading after it.
std::vector<std::string> OrderLines::headings() const {
    const std::string& pointsHeading = texts_[text::HeadingPoints];
    const std::string& sumHeading = texts_[text::HeadingBuchholz];
    switch (layout_) {
        case OrderLayout::Status:
            return {"      (" + texts_[text::WithdrawKey] + "=" + texts_[text::LegendWithdrawn] + ")",
                    blanks(38) + pointsHeading + "   " + sumHeading};
        case OrderLayout::UpToNine:
            return {blanks(91) + pointsHeading + "  " + sumHeading};
        case OrderLayout::UpToThirteen:
            return {blanks(101) + pointsHeading + "   " + sumHeading};
        case OrderLayout::Beyond:
            break;
    }
    // The points stand on the player's line, which this layout prints uncondensed, so the heading
    // leaves condensed print too and restores it at its end for the rows.
    return {asText(PrinterCode::CondensedOff) + blanks(37) + pointsHeading + "   " + sumHeading +
            asText(PrinterCode::CondensedOn)};
}

std::string OrderLines::identity(const OrderedPlayer& player, int leading) const {
    return blanks(leading) + rightAligned(std::to_string(player.number), 3) + ". " + player.floatMark + " " +
           player.colourMark + "  " + player.name + " " + player.title;
}

std::vector<std::string> OrderLines::rows(const OrderedPlayer& player) const {
    // The pending mark sits between points and sum and has a fixed width, so the sums line up
    // whether or not games are pending.
    const std::string scores = points(player.points) + player.pendingMark;
    switch (layout_) {
        case OrderLayout::Status:
            return {identity(player, 2) + "  " + player.status + scores + sum(player.opponentsSum)};
        case OrderLayout::UpToNine:
            // substr takes what is there when the history is shorter than the limit, so a short
            // history does not fail but moves the scores to the left.
            return {identity(player, 1) + "   " + player.history.substr(0, historyUpToNine) + scores +
                    sum(player.opponentsSum, true)};
        case OrderLayout::UpToThirteen:
            return {identity(player, 1), blanks(roundsIndent) + player.history.substr(0, historyUpToThirteen) + scores +
                                             sum(player.opponentsSum)};
        case OrderLayout::Beyond:
            break;
    }
    // The round line alone takes 26 + 102 = 128 characters, and the scores go on the player's line
    // instead. The second line ends with condensed print on, the state header() left, so each
    // player starts from the same one.
    return {asText(PrinterCode::CondensedOff) + identity(player, 2) + "  " + scores + sum(player.opponentsSum),
            asText(PrinterCode::CondensedOn) + blanks(roundsIndent) + player.history.substr(0, historyBeyond)};
}

}  // namespace swiss::lists

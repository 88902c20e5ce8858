/*
 * Turns the data of a cross table into finished text rows: one form for the screen and the list
 * file, three for the printer. The CrossRows constructor works out the fixed texts and the
 * performances once; rows are then put together on request from shared pieces such as identity,
 * rounds, points and pending mark. nextRoundColumns runs earlier, while the data is still being
 * gathered, because its result is part of that data. The blanks that printed() puts between fields
 * are counted again in the constants for the heading positions, so the two must change together.
 */
#include "lists/crosstab/cross_rows.hpp"

#include "standings/performance/performance.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr std::size_t numberWidth = 3;
constexpr std::size_t nameWidth = 20;
constexpr std::size_t titleWidth = 3;
constexpr std::string_view unpaired = ".....";
constexpr char storedWithdrawn = 'R';

// The printed history: the rounds, the next-round column, and dots to a fixed length, of
// which each layout shows its first characters.
constexpr int dottedLength = 72;
constexpr std::size_t manyRoundsDots = 30;
constexpr std::size_t narrowHistory = 35;
// Below 13 rounds printedHistory gives 72 characters of rounds and dots, 5 for the next round and
// a blank: 78, so the wide row cuts nothing off.
constexpr std::size_t wideHistory = 78;
constexpr std::size_t twoLineHistory = 102;

// On the screen the first five rounds stand on the player's line, the rest below it.
constexpr int roundsOnFirstLine = 5;

constexpr std::size_t narrowPoints = 4;
constexpr std::size_t widePoints = 5;
constexpr std::size_t markWidth = 5;
constexpr std::size_t performanceWidth = 7;
constexpr std::string_view performancePrefix = "ELO-";

// Where each printed layout's points and performance end: the headings stand right-aligned
// over them. Each is the sum of the fields before it, as the rows below lay them out.
constexpr std::size_t identityWidth = numberWidth + 1 + nameWidth + 1 + titleWidth;
// 28 for the identity, then 1 + 35 + 1 + 1 + 4, which puts the end of the points at column 70. The
// wide layout comes to 116 and the two-line one to 117, counted on its second line.
constexpr std::size_t narrowPointsEnd = identityWidth + 1 + narrowHistory + 1 + 1 + narrowPoints;
constexpr std::size_t widePointsEnd = identityWidth + 1 + wideHistory + 1 + 1 + 2 + widePoints;
constexpr std::size_t twoLinePointsEnd = 4 + twoLineHistory + 1 + 1 + 4 + widePoints;

// Setting 1 gives a bye no colour, 2 gives white, and every other value black. The blank form is
// two characters, to match a one-character letter and its blank.
std::string byeColourText(const CrossLetters& letters, int setting) {
    if (setting == 1) {
        return "  ";
    }
    return (setting == 2 ? letters.white : letters.black) + " ";
}

std::string rightEdgeAt(std::size_t end, std::string_view before, std::string_view text) {
    // The lengths are subtracted as int, so that texts too long for the edge give a negative count
    // and not a huge unsigned one.
    return std::string(before) + blanks(static_cast<int>(end) - static_cast<int>(before.size() + text.size())) +
           std::string(text);
}

}  // namespace

CrossLetters CrossLetters::load(const ScreenTexts& texts) {
    return {standings::ColourLetters::load(texts), texts[text::WithdrawKey]};
}

std::vector<std::string> nextRoundColumns(const std::vector<BoardRecord>& boards, int players,
                                          const CrossLetters& letters, int byeColour) {
    // Players start with dots and keep them when no board names them, which is also how an empty
    // board list yields a column of dots for everyone. The max keeps a negative count from
    // becoming an enormous size.
    std::vector<std::string> columns(static_cast<std::size_t>(std::max(players, 0)), std::string(unpaired));
    const auto set = [&](int player, const std::string& column) {
        // The empty side of a bye is number 0 and is dropped here, so the loop below can set both
        // sides of a board without asking which one is filled.
        if (player >= 1 && player <= players) {
            columns[static_cast<std::size_t>(player - 1)] = column;
        }
    };
    const std::string bye = byeColourText(letters, byeColour) + "  0";
    for (const BoardRecord& board : boards) {
        set(board.white, board.black == 0 ? bye : letters.white + " " + rightAligned(board.black, numberWidth));
        set(board.black, board.white == 0 ? bye : letters.black + " " + rightAligned(board.white, numberWidth));
    }
    return columns;
}

// Keeps references to texts and data, so both must outlive this object. legend_ reads letters_,
// which works because letters_ is declared before it in the class; members are initialised in that
// order, not in the order written here.
CrossRows::CrossRows(const ScreenTexts& texts, const CrossTableData& data)
    : data_(data),
      letters_(CrossLetters::load(texts)),
      abbreviations_(TitleAbbreviations::load(texts)),
      texts_(texts),
      pointsHeading_(texts[text::HeadingPoints]),
      performanceHeading_(texts[text::PerformanceShort]),
      legend_("     (" + letters_.status + " = " + texts[text::LegendWithdrawn] + ")") {
    // An opponent number outside 1..players, such as 0, is rated 0 and never used as an index.
    const auto ratingOf = [&data](int player) {
        return player >= 1 && player <= data.players() ? data.ratings[static_cast<std::size_t>(player - 1)] : 0L;
    };
    // Histories are walked in player order, so performances_ follows the same rule as the data:
    // player p is element p - 1.
    for (const GameHistory& history : data.histories) {
        // The table shows the tournament as it stands, so a pending game counts half a point.
        const auto games =
            standings::performanceGames(history, data.rounds(), ratingOf, standings::PendingGameScores::HalfPoint);
        performances_.push_back(standings::performanceRating(games));
    }
}

std::string CrossRows::identity(int player) const {
    return rightAligned(player, numberWidth) + " " + leftAligned(data_.names.record(player), nameWidth) + " " +
           abbreviations_.of(data_.titleCodes.integer(player));
}

// Rounds first..last as the history holds them, with the installation's colour letters.
std::string CrossRows::rounds(int player, int first, int last) const {
    // The player number is not checked here or in the other row methods; callers must pass
    // 1..players().
    const GameHistory& history = data_.histories[static_cast<std::size_t>(player - 1)];
    std::string text;
    for (int round = first; round <= last; ++round) {
        text += letters_.shown(history.entry(round).text());
    }
    return text;
}

std::string CrossRows::nextRound(int player) const {
    return data_.nextRound[static_cast<std::size_t>(player - 1)];
}

// Rounds, next-round column and filler in one string, which printed() cuts to the layout's length.
// The filler shrinks as rounds are added, so the length stays the same below 13 rounds; from 13 on
// a fixed 30 dots follow. The subtraction is unsigned, so dottedLength must cover 12 rounds of
// RoundEntry::width.
std::string CrossRows::printedHistory(int player) const {
    const int rounds = data_.rounds();
    std::string history = this->rounds(player, 1, rounds) + nextRound(player);
    if (rounds < roundsOnWideLine) {
        return history +
               std::string(
                   static_cast<std::size_t>(dottedLength) - RoundEntry::width * static_cast<std::size_t>(rounds), '.') +
               " ";
    }
    return history + std::string(manyRoundsDots, '.');
}

char CrossRows::status(int player, bool asStored) const {
    const char stored = data_.histories[static_cast<std::size_t>(player - 1)].status();
    // Screen and file rows show the installation's letter for a withdrawn player, while printed
    // rows ask for the stored one. An empty text leaves the stored letter, as it has no first
    // character to take.
    return !asStored && stored == storedWithdrawn && !letters_.status.empty() ? letters_.status[0] : stored;
}

std::string CrossRows::points(int player, std::size_t width) const {
    // Points are held in half points, so a stored 7 is shown as 3.5.
    return formatted(static_cast<double>(data_.points[static_cast<std::size_t>(player - 1)]) / 2.0, width, 1);
}

// The table has room for the mark without its first blank.
std::string CrossRows::pendingMark(int player) const {
    // substr(1) throws on an empty string, so the mark must have at least one character even when
    // nothing is pending.
    return pendingGamesMark(texts_, data_.pendingGames[static_cast<std::size_t>(player - 1)]).substr(1);
}

std::string CrossRows::performance(int player) const {
    return formatted(performances_[static_cast<std::size_t>(player - 1)], performanceWidth, 0);
}

// With 6 rounds the first line ends after round 5 and the second holds round 6 and, while the next
// round is paired, its column. Up to 5 rounds there is a single line. Callers that count lines per
// page or window must use the same limit of 5.
std::vector<std::string> CrossRows::shown(int player) const {
    const int rounds = data_.rounds();
    const bool paired = data_.control.phase == Phase::Paired;
    const std::string start =
        identity(player) + " " + status(player, false) + points(player, narrowPoints) + pendingMark(player) + "   ";
    const std::string next = paired ? nextRound(player) : "";
    if (rounds <= roundsOnFirstLine) {
        return {start + this->rounds(player, 1, rounds) + next};
    }
    return {start + this->rounds(player, 1, roundsOnFirstLine),
            this->rounds(player, roundsOnFirstLine + 1, rounds) + next};
}

// substr shortens a long history but does not fill up a short one, so the points stand under their
// heading only if printedHistory delivers at least the layout's length.
std::vector<std::string> CrossRows::printed(int player, PrintedForm form) const {
    const std::string history = printedHistory(player);
    const std::string stored(1, status(player, true));
    switch (form) {
        case PrintedForm::Narrow:
            return {identity(player) + " " + history.substr(0, narrowHistory) + " " + stored +
                    points(player, narrowPoints) + pendingMark(player)};
        case PrintedForm::Wide:
            return {identity(player) + " " + history.substr(0, wideHistory) + " " + stored + "  " +
                    points(player, widePoints) + pendingMark(player) + performance(player)};
        default:
            return {identity(player), "    " + history.substr(0, twoLineHistory) + " " + stored + "    " +
                                          points(player, widePoints) + pendingMark(player) + performance(player)};
    }
}

std::vector<std::string> CrossRows::printedHeadings(PrintedForm form) const {
    if (form == PrintedForm::Narrow) {
        return {legend_, rightEdgeAt(narrowPointsEnd, "", pointsHeading_)};
    }
    // The performance ends 12 columns after the points, 5 for the pending mark and 7 for its own
    // field: column 128 in the wide layout, 129 in the two-line one. Both heading lines end there,
    // so the prefix stands right above the performance heading.
    const std::size_t pointsEnd = form == PrintedForm::Wide ? widePointsEnd : twoLinePointsEnd;
    const std::size_t performanceEnd = pointsEnd + markWidth + performanceWidth;
    const std::string pointsLine = rightEdgeAt(pointsEnd, "", pointsHeading_);
    return {rightEdgeAt(performanceEnd, legend_, performancePrefix),
            rightEdgeAt(performanceEnd, pointsLine, performanceHeading_)};
}

}  // namespace swiss::lists

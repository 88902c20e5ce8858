/*
 * Builds the text of the standings list for the screen, a text file and the printer, and outputs
 * nothing itself. The data is read once into the sources, which stay unchanged while lines are
 * made. Each rank is turned into a player index, which picks that player's points, status, name,
 * club and history out of parallel columns. The line builders join a common beginning with the
 * figures and, in the list with every round, with slices of one long string of round entries. The
 * number of posted rounds decides how that string is split, and headings, line counts and screen
 * windows follow the same limits.
 */
#include "standings/standprt/standings_list.hpp"

#include "store/dialogue/line_printer.hpp"
#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {

// The points, the value and the second value; the value of a primary system that ranks alone
// has a format of its own and no second value beside it.
struct LineFigures {
    const char* points;
    const char* value;
    const char* valueAlone;
    const char* second;
};

namespace {

using Figures = LineFigures;

// The initializers follow the field order points, value, valueAlone, second. All four are plain
// strings, so a swapped pair would compile and show up only as wrong columns.
constexpr Figures screenShort{"#####.#", "#####.#", "######.#", "######.##"};
constexpr Figures screenEveryRound{"#####.#", "####.#", "######.#", "#####.##"};
constexpr Figures fileShort{"#####.#", "#####.##", "######.##", "######.##"};
constexpr Figures fileEveryRound{"#####.#", "####.##", "######.##", "#####.##"};
constexpr Figures printerShort{"###.#", "#####.##", "######.##", "######.##"};
constexpr Figures printerFewRounds{"###.#", "####.#", "######.#", "#####.##"};
constexpr Figures printerManyRounds{"###.#", "#####.##", "######.##", "#####.##"};

// Rounds up to here fit beside the printed line; up to the second limit on a line below it.
constexpr int roundsBesideLine = 9;
constexpr int roundsOnTwoLines = 13;

constexpr std::size_t nameWidth = 20;
constexpr std::size_t clubWidth = 18;
// The widths of the round entries come to six characters a round: 54 for 9 rounds, 78 for 13, 102
// for 17 and 24 for the last four. A width that is no multiple of six would cut an entry in two.
constexpr std::size_t screenRounds = 78;
constexpr std::size_t printedRoundsBeside = 54;
constexpr std::size_t printedRoundsWide = 102;
constexpr std::size_t lastRoundsWidth = 24;  // rounds 14 to 17
constexpr int lastRoundsIndent = 49;
constexpr int printedRoundsIndent = 26;
constexpr int pageWordEnd = 70;
constexpr int titleIndent = 20;

// Players per window shrink as each player takes more rows: 16 players of one row and 8 of two
// rows both fill 16 rows, and 5 of three rows fill 15.
constexpr int screenWindowShort = 16;
constexpr int screenWindowEveryRound = 8;
constexpr int screenWindowThreeRows = 5;

int textLength(const std::string& text) {
    return static_cast<int>(text.size());
}

}  // namespace

// The values are matched to the fields of ListSources by position. Several neighbours share a
// type, such as the columns of long and the two record files, so entries in the wrong order would
// compile and mix up the data.
ListSources readListSources(const Slot& slot, const ControlRecord& control) {
    const int players = control.playerCount;
    return {control.postedRounds,
            ListedOrder::of(control.tieBreaks),
            readRanking(slot, players),
            readColumn(slot, Column::DecidedScore, players),
            readColumn(slot, Column::Status, players),
            readColumn(slot, Column::PendingGames, players),
            readColumn(slot, Column::ClubCode, players),
            ClubNames::read(slot, control.clubCount),
            readPlayerRecords(slot, namesFile, players),
            readPlayerRecords(slot, titlesFile, players),
            historiesOf(readHistoryFile(slot, players), players)};
}

// The rank table is built from the member sources_, because the parameter has already been moved
// from; this relies on sources_ being declared before ranks_. The texts are kept by reference and
// must outlive the list.
StandingsList::StandingsList(const ScreenTexts& texts, ListSources sources)
    : texts_(texts),
      sources_(std::move(sources)),
      ranks_(sources_.ranking),
      abbreviations_(TitleAbbreviations::load(texts)),
      letters_(ColourLetters::load(texts)) {
    // The two systems that rank by themselves get a blank second heading, since shown() has no
    // second value for them.
    switch (sources_.order.computed.primary) {
        case TieBreakOrder::ratingSumSystem:
            valueLabel_ = texts[text::HeadingSum];
            secondLabel_ = " ";
            break;
        case TieBreakOrder::performanceSystem:
            valueLabel_ = "ELO-" + texts[text::PerformanceShort];
            secondLabel_ = " ";
            break;
        default:
            valueLabel_ = sources_.order.primaryLabel(texts);
            secondLabel_ = codeLabel(texts, sources_.order.computed.second);
            break;
    }
}

std::string StandingsList::afterRound() const {
    return texts_.inserted(text::AfterRound, numberString(sources_.postedRounds));
}

std::string StandingsList::titleWithRound(ListTitle title) const {
    const TextId name = title == ListTitle::Final ? text::TitleFinalStandings : text::TitleStandings;
    return texts_[name] + " " + afterRound();
}

std::string StandingsList::labels(std::string_view gap) const {
    return texts_[text::HeadingPoints] + std::string(gap) + valueLabel_ + " " + secondLabel_;
}

std::string StandingsList::columnHeading(ListKind kind) const {
    const std::string lead = kind == ListKind::Short ? blanks(52) : texts_[text::HeadingRoundEntries];
    return lead + labels("  ");
}

// The page word ends at column 70 whatever stands before it: a lead of 13 characters and a word of
// 5 leave 52 blanks between them. The number follows from column 71, so its digits don't move the
// word. Only the interim list names its round here.
std::string StandingsList::pageLine(ListTitle title, int page) const {
    const std::string& pageWord = texts_[text::PageWord];
    const std::string lead = title == ListTitle::Interim ? afterRound() : std::string();
    return lead + blanks(pageWordEnd - textLength(lead) - textLength(pageWord)) + pageWord + numberString(page);
}

// The cases must follow those of printedLines, so that the figures' labels stand over the line
// that holds the figures. From round 14 on that line is in normal width, so the heading leaves
// condensed print and switches it on again for what follows.
std::vector<std::string> StandingsList::printedHeadings(ListKind kind) const {
    if (kind == ListKind::Short) {
        return {"      (" + texts_[text::WithdrawKey] + "=" + texts_[text::LegendWithdrawn] + ")",
                blanks(51) + texts_[text::HeadingPoints] + "   " + valueLabel_ + "  " + secondLabel_};
    }
    const int r = sources_.postedRounds;
    if (r <= roundsBesideLine) {
        return {blanks(52) + texts_[text::HeadingRoundEntries] + labels("  ")};
    }
    if (r <= roundsOnTwoLines) {
        return {blanks(27) + texts_[text::HeadingRoundEntries] + blanks(24) + labels("   ")};
    }
    return {asText(PrinterCode::CondensedOff) + blanks(49) + labels("   ") + asText(PrinterCode::CondensedOn)};
}

std::vector<std::string> StandingsList::printedHeader(ListKind kind, ListTitle title, int page) const {
    const TextId name = title == ListTitle::Final ? text::TitleFinalStandings : text::TitleStandings;
    std::vector<std::string> header{
        blanks(titleIndent) + asText(PrinterCode::DoubleWidthOn) + texts_[name] + asText(PrinterCode::DoubleWidthOff),
        pageLine(title, page)};
    // The list with every round is printed condensed from under its page line.
    header.push_back(kind == ListKind::EveryRound ? asText(PrinterCode::CondensedOn) : std::string());
    const std::vector<std::string> headings = printedHeadings(kind);
    header.insert(header.end(), headings.begin(), headings.end());
    return header;
}

// Has to agree with the number of lines screenLines returns for one rank: one for the short list,
// two up to round 13, three beyond.
int StandingsList::screenWindow(ListKind kind) const {
    if (kind == ListKind::Short) {
        return screenWindowShort;
    }
    return sources_.postedRounds > roundsOnTwoLines ? screenWindowThreeRows : screenWindowEveryRound;
}

// Turns a rank into the zero-based index of its player in the columns: if rank 3 is held by player
// 12, the result is 11. The rank must lie in 1..N, as nothing is checked here.
std::size_t StandingsList::indexOf(int rank) const {
    return static_cast<std::size_t>(sources_.ranking[static_cast<std::size_t>(rank - 1)].player - 1);
}

std::string StandingsList::common(int rank) const {
    const std::size_t at = indexOf(rank);
    const int player = static_cast<int>(at + 1);
    // A null result means that no club was found for the code; the field is then filled with
    // blanks.
    const std::string* club = sources_.clubs.find(sources_.clubCodes[at]);
    return rightAligned(rank, 3) + ". " + leftAligned(sources_.names.record(player), nameWidth) + " " +
           abbreviations_.of(sources_.titleCodes.integer(player)) + " " +
           leftAligned(club == nullptr ? std::string_view() : std::string_view(*club), clubWidth);
}

// Converts a stored record to the numbers on show. The performance system keeps its rating in the
// second value and the sum of ratings in the first, so the second is the one shown. The rating sum
// is shown as stored, while the coded systems hold the primary value doubled: 27 becomes 13.5.
StandingsList::Shown StandingsList::shown(const StandingsRecord& record) const {
    const TieBreakOrder& order = sources_.order.computed;
    switch (order.primary) {
        case TieBreakOrder::ratingSumSystem:
            return {record.first, 0.0};
        case TieBreakOrder::performanceSystem:
            return {static_cast<double>(record.second), 0.0};
        default:
            return {record.first / 2.0, record.second / pointsDivisor(order.second)};
    }
}

std::string StandingsList::figures(const LineFigures& formats, int rank) const {
    const StandingsRecord& record = sources_.ranking[static_cast<std::size_t>(rank - 1)];
    const std::size_t at = indexOf(rank);
    const Shown values = shown(record);
    // Points are held in half points, so 11 is shown as 5.5. The mark for pending games comes
    // directly after them and before any tie-break value.
    std::string line = formatted(static_cast<double>(sources_.points[at]) / 2.0, formats.points) +
                       pendingGamesMark(texts_, sources_.pendingGames[at]);
    if (sources_.order.primaryRanksAlone()) {
        return line + formatted(values.value, formats.valueAlone);
    }
    return line + formatted(values.value, formats.value) + formatted(values.second, formats.second);
}

std::string StandingsList::rounds(int rank) const {
    return roundLine(sources_.histories[indexOf(rank)], sources_.postedRounds, ranks_, letters_, ByeColour::Shown);
}

// Serves the text file as well as the screen; just the formats differ. The status mark appears in
// the short list only.
std::vector<std::string> StandingsList::screenLines(ListKind kind, const LineFigures& formats, int rank) const {
    if (kind == ListKind::Short) {
        return {common(rank) + " " + statusMark(texts_, sources_.status[indexOf(rank)]) + figures(formats, rank)};
    }
    const std::string roll = rounds(rank);
    std::vector<std::string> lines{common(rank) + "  " + figures(formats, rank), roll.substr(0, screenRounds)};
    if (sources_.postedRounds > roundsOnTwoLines) {
        // The tail is cut from the end of the string, not from position 78, so it holds rounds 14
        // to 17 only if the string covers 17 rounds (78 + 24 = 102). A string shorter than 24
        // characters would make the start position wrap round and substr throw.
        lines.push_back(blanks(lastRoundsIndent) + roll.substr(roll.size() - lastRoundsWidth));
    }
    return lines;
}

// Up to round 9 all fits on one line; up to round 13 the figures close the second line, after the
// rounds; beyond that they move up to the first line, because the rounds take the whole width of
// the second.
std::vector<std::string> StandingsList::printedLines(ListKind kind, int rank) const {
    if (kind == ListKind::Short) {
        return {"  " + common(rank) + " " + statusMark(texts_, sources_.status[indexOf(rank)]) +
                figures(printerShort, rank)};
    }
    const std::string roll = rounds(rank);
    const int r = sources_.postedRounds;
    if (r <= roundsBesideLine) {
        return {" " + common(rank) + "  " + roll.substr(0, printedRoundsBeside) + figures(printerFewRounds, rank)};
    }
    if (r <= roundsOnTwoLines) {
        return {" " + common(rank),
                blanks(printedRoundsIndent) + roll.substr(0, screenRounds) + figures(printerManyRounds, rank)};
    }
    // Each rank leaves condensed print for its first line and returns to it for the rounds, so the
    // printer is in condensed print again when the next rank or the page end follows.
    return {asText(PrinterCode::CondensedOff) + "  " + common(rank) + " " + figures(printerManyRounds, rank),
            asText(PrinterCode::CondensedOn) + blanks(printedRoundsIndent) + roll.substr(0, printedRoundsWide)};
}

// Must equal the size of what printedLines returns, because the page layout reserves this many
// lines for an empty slot.
int StandingsList::printedLinesPerRank(ListKind kind) const {
    return kind == ListKind::EveryRound && sources_.postedRounds > roundsBesideLine ? 2 : 1;
}

std::vector<std::string> StandingsList::lines(ListDevice device, ListKind kind, int rank) const {
    switch (device) {
        case ListDevice::Screen:
            return screenLines(kind, kind == ListKind::Short ? screenShort : screenEveryRound, rank);
        case ListDevice::File:
            return screenLines(kind, kind == ListKind::Short ? fileShort : fileEveryRound, rank);
        default:
            return printedLines(kind, rank);
    }
}

}  // namespace swiss::standings

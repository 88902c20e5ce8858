/*
 * Builds the player lines of the tournament report from the records of one slot. reportPlayerLines
 * reads the sources once into LineSources, which then composes one line for each player number. On
 * the way, roundBlock translates the stored round entries, and reportedBirthDate and
 * reportedPoints bring the stored date and the half-point score into the report's form. Player
 * numbers start at 1 throughout, but the score and history vectors start at 0.
 */
#include "standings/ratetab/player_lines.hpp"

#include <algorithm>
#include <cctype>

#include "scoring/scorebook/scorebook.hpp"
#include "standings/listing/ranks.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/record_file.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t pointsWidth = 4;
constexpr int yearsOfACentury = 100;
constexpr std::string_view noOpponent = "  0000 - ";

// Any result other than "+" and "=" comes out as "-", so a bye cannot carry an unknown code into
// the report.
char byeResult(char result) {
    switch (result) {
        case '+':
            return '+';
        case '=':
            return 'H';
        default:
            return '-';
    }
}

// Only the stored letters "W" and "S" are translated; any other character passes through
// unchanged.
char colourCode(char colour) {
    switch (colour) {
        case 'W':
            return 'w';
        case 'S':
            return 'b';
        default:
            return colour;
    }
}

// The standard allows "-" as a colour only beside no opponent, and its readers refuse a
// file that has it elsewhere or a blank one; a game not played is not rated, so any fixed
// rule will do.
char unplayedColour(int player, int opponent) {
    // Both players' lines are made separately, yet they must name opposite colours: for the game
    // of 3 against 8, player 3 gets "w" and player 8 gets "b".
    return player < opponent ? 'w' : 'b';
}

// A forfeit keeps its "+" or "-"; a draw agreed without play is the standard's unrated draw.
char unplayedResult(char result) {
    return result == '=' ? 'D' : result;
}

// For played games only. A draw "=" and a pending "?" go into the report as they are stored.
char resultCode(char result) {
    switch (result) {
        case '+':
            return '1';
        case '-':
            return '0';
        default:
            return result;
    }
}

bool isDigit(char c) {
    // The cast is needed because std::isdigit is undefined for negative values, which code page
    // characters above 127 become where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Everything the player lines are made from.
struct LineSources {
    RankTable ranks;
    std::vector<long> scores;
    std::vector<GameHistory> histories;
    TitleAbbreviations titles;
    RecordFile names;
    RecordFile titleCodes;
    RecordFile federations;
    RecordFile fideIds;
    RecordFile ratings;
    RecordFile birthDates;
    int rounds;
    int currentYear;

    // Expects p from 1 to the number of players. The vectors are read at p - 1, the record files
    // and the rank table at p itself.
    [[nodiscard]] ReportPlayerLine line(int p) const {
        const auto at = static_cast<std::size_t>(p - 1);
        ReportPlayerLine line;
        line.number = p;
        line.title = titles.of(titleCodes.integer(p));
        line.name = names.record(p);
        line.rating = ratings.integer(p);
        line.federation = withoutFiller(federations.record(p));
        line.fideId = withoutFiller(fideIds.record(p));
        line.birthDate = reportedBirthDate(birthDates.record(p), currentYear);
        line.points = reportedPoints(scores[at]);
        line.rank = ranks.of(p);
        for (int round = 1; round <= rounds; ++round) {
            // Every posted or empty round adds a block, so a round keeps its place in the line
            // even when nothing is entered for it.
            line.roundBlocks.push_back(roundBlock(histories[at].entry(round), p));
        }
        return line;
    }
};

}  // namespace

// The order of the tests matters: the bye must be caught before the unplayed game, or a bye with a
// blank colour and "+" would be written as a forfeit. For player 5 the unplayed entry with
// opponent " 12" and result "+" gives "    12 w +", ten characters like the bye block.
std::string roundBlock(const RoundEntry& entry, int player) {
    if (entry.colour == ' ' && entry.result == ' ' && entry.opponent == "   ") {
        return leftAligned("", player_line::blockWidth);
    }
    if (entry.opponent == RoundEntry::byeOpponent) {
        return std::string(noOpponent) + byeResult(entry.result);
    }
    if (entry.colour == ' ' && (entry.result == '+' || entry.result == '-' || entry.result == '=')) {
        return "   " + entry.opponent + " " + unplayedColour(player, entry.opponentNumber()) + " " +
               unplayedResult(entry.result);
    }
    return "   " + entry.opponent + " " + colourCode(entry.colour) + " " + resultCode(entry.result);
}

// With the current year 2024 the integer division gives the century 2000: 24 becomes 2024, while
// 25 would be 2025 and so becomes 1925.
int birthYear(int twoDigits, int currentYear) {
    const int year = currentYear / yearsOfACentury * yearsOfACentury + twoDigits;
    return year > currentYear ? year - yearsOfACentury : year;
}

std::string reportedBirthDate(std::string_view stored, int currentYear) {
    // The length is checked first because the substr calls below rely on it. One character that is
    // not a digit blanks the whole date.
    if (stored.size() != birthDatesFile.length || !std::all_of(stored.begin(), stored.end(), isDigit)) {
        return leftAligned("", player_line::birthDate.width);
    }
    // In 2024 the stored "150378" has the year digits "78", which become 1978, and the result is
    // "1978/03/15".
    const int year = birthYear(static_cast<int>(numericValue(stored.substr(4, 2))), currentYear);
    return std::to_string(year) + "/" + std::string(stored.substr(2, 2)) + "/" + std::string(stored.substr(0, 2));
}

std::string reportedPoints(long halfPoints) {
    // An even score has no decimal yet and gets one by a second alignment, which must keep the
    // last four characters: 8 half points give "   4", then "   4.0", then " 4.0". An odd score
    // such as 9 is already " 4.5".
    const std::string points = rightAligned(numberString(static_cast<float>(halfPoints) / 2.0F), pointsWidth);
    return halfPoints % 2 == 0 ? rightAligned(points + ".0", pointsWidth) : points;
}

std::vector<ReportPlayerLine> reportPlayerLines(const Slot& slot, const ControlRecord& control,
                                                const ScreenTexts& texts, int currentYear) {
    const auto size = scoring::sizeOf(control);
    // The values must follow the member order of LineSources. Six record files stand side by side
    // with the same type, so two swapped ones would still compile and fill the wrong fields.
    const LineSources sources{RankTable(readRanking(slot, size.players)),
                              readColumn(slot, Column::DecidedScore, size.players),
                              historiesOf(readHistoryFile(slot, size.players), size.players),
                              TitleAbbreviations::load(texts),
                              readPlayerRecords(slot, namesFile, size.players),
                              readPlayerRecords(slot, titlesFile, size.players),
                              readPlayerRecords(slot, federationsFile, size.players),
                              readPlayerRecords(slot, internationalIdsFile, size.players),
                              readPlayerRecords(slot, ratingsFile, size.players),
                              readPlayerRecords(slot, birthDatesFile, size.players),
                              size.rounds,
                              currentYear};
    std::vector<ReportPlayerLine> lines;
    for (int p = 1; p <= size.players; ++p) {
        lines.push_back(sources.line(p));
    }
    return lines;
}

}  // namespace swiss::standings

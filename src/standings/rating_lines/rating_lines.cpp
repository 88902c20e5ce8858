/*
 * Writes the header and player lines of the comma-separated rating report; both text methods list
 * their fields in column order and leave separators and stray commas to joined.
 */
#include "standings/rating_lines/rating_lines.hpp"

#include <algorithm>
#include <initializer_list>

#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t pointsWidth = 4;
constexpr std::size_t gamesWidth = 2;
constexpr std::size_t ratingWidth = 4;
constexpr std::size_t roundsWidth = 2;

// The standard's fixed fields of the header: no rating, no average, no category.
constexpr std::string_view noRating = "0";
constexpr std::string_view noAverage = " 0.0";
constexpr std::string_view noCategory = "0000";

// Needs at least one field, since pop_back takes off the last comma and is undefined on an empty
// string.
std::string joined(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        // Each field is cleaned before its separator is added; cleaning the finished line would
        // wipe out the separators too.
        line += withoutCommas(field) + ',';
    }
    line.pop_back();
    return line;
}

}  // namespace

std::string withoutCommas(std::string field) {
    // One character replaces one, so a field keeps its width.
    std::replace(field.begin(), field.end(), ',', ' ');
    return field;
}

std::string RatingReportHeader::text() const {
    return joined({identifier, tournamentName, std::string(noRating), federation, date, std::string(noAverage),
                   rightAligned(rounds, roundsWidth), std::string(noCategory)});
}

std::string RatingReportLine::text() const {
    return joined({identifier, leftAligned(name, nameWidth), std::string(1, sex), federation, birthDate,
                   rightAligned(numberString(points), pointsWidth), rightAligned(games, gamesWidth),
                   rightAligned(averageRating, ratingWidth)});
}

}  // namespace swiss::standings

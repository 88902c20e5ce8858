#pragma once

#include <string>

// The comma-separated rating reports that the rating body reads (the rating file written from
// the tournament files and the one made from the tournament report file): a header line for
// the tournament, then one line per player with his games against rated opponents. Fields are
// joined by commas with no blanks added; a comma inside a field would add a column, so it is
// written as a blank.

namespace swiss::standings {

struct RatingReportHeader {
    std::string identifier;  // as the report has it: typed, or from the chief arbiter's line
    std::string tournamentName;
    std::string federation;
    std::string date;
    int rounds = 0;

    [[nodiscard]] std::string text() const;
};

struct RatingReportLine {
    std::string identifier;  // already in the report's width
    std::string name;        // padded or cut to 32 characters
    char sex = 'm';
    std::string federation;
    std::string birthDate;  // day.month.year, two digits each
    float points = 0.0F;
    int games = 0;
    int averageRating = 0;

    static constexpr std::size_t nameWidth = 32;

    [[nodiscard]] std::string text() const;
};

// The field with every comma turned into a blank.
std::string withoutCommas(std::string field);

}  // namespace swiss::standings

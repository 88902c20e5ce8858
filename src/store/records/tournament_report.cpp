/*
 * Builds the lines of the tournament report and reads a stored report back as lines. LineField
 * carries the column arithmetic both ways: place writes a value into a field and LineField::in
 * cuts one out. Columns count from 1, string positions from 0.
 */
#include "store/records/tournament_report.hpp"

#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
namespace {

void place(std::string& line, const LineField& field, std::string_view value) {
    // The line must already reach the field's first column, because replace throws on a start
    // beyond the end.
    line.replace(field.column - 1, field.width, leftAligned(value, field.width));
}

}  // namespace

std::string LineField::in(std::string_view line) const {
    // substr throws on a start past the end, hence the test. From a line of 50 characters, a field
    // at column 49 of width 4 takes two characters and is padded with two blanks.
    const std::string_view present = column <= line.size() ? line.substr(column - 1, width) : std::string_view{};
    return leftAligned(present, width);
}

std::string ReportPlayerLine::text() const {
    namespace columns = player_line;
    // Starts as 89 blanks, so each field below lands inside the line; rank, the last, covers
    // columns 86 to 89.
    std::string line(columns::fixedLength, ' ');
    place(line, columns::tag, report_tag::player);
    place(line, columns::number, rightAligned(number, columns::number.width));
    place(line, columns::title, title);
    place(line, columns::name, name);
    place(line, columns::rating, rightAligned(rating, columns::rating.width));
    place(line, columns::federation, federation);
    place(line, columns::fideId, fideId);
    place(line, columns::birthDate, birthDate);
    place(line, columns::points, points);
    place(line, columns::rank, rightAligned(rank, columns::rank.width));
    for (const std::string& block : roundBlocks) {
        // Appended behind column 89, so round 1 starts at column 90 and round 2 at column 100.
        line += leftAligned(block, columns::blockWidth);
    }
    return line;
}

std::string reportHeaderLine(std::string_view tag, std::string_view value) {
    return std::string(tag) + " " + std::string(value);
}

std::vector<std::string> readTournamentReport(const Slot& slot) {
    const std::string file = slot.fileName(tournamentReportBase);
    const auto content = codePageFromUtf8(slot.readExisting(tournamentReportBase));
    if (!content) {
        failOnFile(ErrorCode::DamagedValue, file, "is not UTF-8 text that the code page can hold");
    }
    std::vector<std::string> lines;
    for (const std::string_view line : textLines(*content)) {
        // Copied into strings of their own, since the converted content ends with this function.
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace swiss

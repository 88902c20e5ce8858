/*
 * Converts the two title lines between file text and TitleLines, and builds centred and default
 * titles. The marker stays in the stored form from reading to writing, and only shown takes it
 * off. Title numbers count from 1, array indexes from 0.
 */
#include "store/records/title_lines.hpp"

#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
namespace {

constexpr char marker = '/';

std::string withoutLeadingBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    // A line of blanks alone gives an empty string; substr would throw on npos.
    return first == std::string_view::npos ? std::string() : std::string(line.substr(first));
}

}  // namespace

std::string TitleLines::shown(int k) const {
    const std::string& line = stored[static_cast<std::size_t>(k - 1)];
    // Drops the first character without testing that it is the marker.
    return line.empty() ? line : line.substr(1);
}

void TitleLines::setCentred(int k, std::string_view title) {
    // The halves are whole numbers: a title of 10 characters gets 34 blanks on each side, 78
    // columns in all. A title over titleWidth would wrap the unsigned subtraction.
    const std::string pad((titleWidth - title.size()) / 2, ' ');
    stored[static_cast<std::size_t>(k - 1)] = marker + pad + std::string(title) + pad;
}

TitleLines TitleLines::slotDefault(std::string_view defaultTitle, int slot) {
    return {{marker + std::string(defaultTitle) + " " + numberString(slot), std::string(1, marker)}};
}

TitleLines parseTitleLines(std::string_view content, const std::string& file) {
    const auto lines = textLines(content);
    if (lines.size() < 2) {
        failOnFile(ErrorCode::InputPastEnd, file, "holds fewer than 2 title lines");
    }
    // Blanks behind the marker are not leading ones, so a centred title keeps its position.
    return {{withoutLeadingBlanks(lines[0]), withoutLeadingBlanks(lines[1])}};
}

std::string formatTitleLines(const TitleLines& lines) {
    return lines.stored[0] + "\r\n" + lines.stored[1] + "\r\n";
}

TitleLines readTitleLines(const Slot& slot) {
    return parseTitleLines(slot.readExisting(titleLinesBase), slot.fileName(titleLinesBase));
}

void writeTitleLines(Slot& slot, const TitleLines& lines) {
    slot.replace(titleLinesBase, formatTitleLines(lines));
}

}  // namespace swiss

/*
 * Cleans a typed line and turns it into an item, a menu digit or a number within limits. The
 * helpers at the top measure escape sequences so that withoutControls can skip them whole;
 * skipping only the ESC would leave the printable rest in the text. The two range functions differ
 * in order: roundedChoice rounds and then tests, valueInRange tests and then rounds.
 */
#include "store/text/answers.hpp"

#include <algorithm>

#include "store/text/numbers.hpp"

namespace swiss {
namespace {

constexpr char escape = '\x1b';

bool isFinalByte(char c) {
    return c >= '@' && c <= '~';
}

// Length of the control sequence that starts with ESC at `at`.
std::size_t sequenceLength(std::string_view line, std::size_t at) {
    std::size_t end = at + 1;
    if (end >= line.size()) {
        // An ESC at the end of the line stands alone.
        return 1;
    }
    if (line[end] == '[') {
        ++end;
        while (end < line.size() && !isFinalByte(line[end])) {
            ++end;
        }
        // Counts the final byte when there is one: ESC [ 1 ; 5 C has length 6. A sequence without
        // a final byte takes the rest of the line.
        return end - at + (end < line.size() ? 1 : 0);
    }
    if (line[end] == 'O' && end + 1 < line.size()) {
        return 3;
    }
    return 2;
}

}  // namespace

std::string withoutControls(std::string_view line) {
    std::string clean;
    clean.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        // Unsigned, so that characters from 0x80 up pass the test against 0x20 and are kept; as
        // signed values they would be negative and be dropped.
        const auto c = static_cast<unsigned char>(line[at]);
        if (c == static_cast<unsigned char>(escape)) {
            at += sequenceLength(line, at);
            continue;
        }
        if (c == '\t') {
            // A tab becomes a blank rather than vanishing, so the words around it stay apart.
            clean += ' ';
        } else if (c >= 0x20 && c != 0x7F) {
            clean += static_cast<char>(c);
        }
        ++at;
    }
    return clean;
}

std::string trimmedLine(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(' ');
    return std::string(line.substr(first, last - first + 1));
}

std::optional<std::string> typedItem(std::string_view line) {
    std::string item = trimmedLine(line);
    if (item.starts_with('"')) {
        const auto close = item.find('"', 1);
        // Text after the closing quote is dropped, and without a closing quote the rest of the
        // line is taken. Commas and blanks inside the quotes stay.
        return item.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    if (item.find(',') != std::string::npos) {
        return std::nullopt;
    }
    return item;
}

int firstDigit(std::string_view answer) {
    if (answer.empty() || answer.front() < '0' || answer.front() > '9') {
        // An empty answer, a non-digit and a typed 0 all give 0, so callers cannot tell them
        // apart.
        return 0;
    }
    return answer.front() - '0';
}

std::optional<int> roundedChoice(std::string_view answer, int first, int last) {
    // Clamped first, so that no typed number is too large to round; the test is the same.
    const double value = std::clamp(numericValue(answer), first - 1.0, last + 1.0);
    // With 1..3, a typed 900 is clamped to 4 and refused below; 3.5 also rounds to 4 and is
    // refused.
    const long chosen = roundHalfEven(value);
    if (chosen < first || chosen > last) {
        return std::nullopt;
    }
    return static_cast<int>(chosen);
}

std::optional<int> valueInRange(std::string_view answer, int first, int last) {
    const double value = numericValue(answer);
    if (value < first || value > last) {
        return std::nullopt;
    }
    // Rounding cannot leave the range here, because the limits are whole numbers and the value
    // lies between them.
    return static_cast<int>(roundHalfEven(value));
}

}  // namespace swiss

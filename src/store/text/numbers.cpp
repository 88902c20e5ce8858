/*
 * Turns numbers into text for screens, lists and files, and reads such text back. The item, line
 * and right-aligned integer forms all wrap a number string, while the pattern form goes through
 * printf with rounding of its own. For reading, numericValue takes whatever number a text starts
 * with and falls back to 0, but the parse functions demand that the whole trimmed text is a
 * number.
 */
#include "store/text/numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace swiss {

std::string numberString(long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}

namespace {

// A real in the number string form: at most `digits` significant digits, shown as digits
// from 10 to the power -digits up to 10 to the power digits and with an exponent after
// `exponentLetter` beyond.
std::string realString(double value, int digits, char exponentLetter) {
    // Zero would fall below the lower limit and take an exponent; -0.0 compares equal and gets the
    // blank sign too.
    if (value == 0.0) {
        return " 0";
    }
    const double magnitude = std::fabs(value);
    const double fixedUpTo = std::pow(10.0, digits);
    char text[48];
    if (magnitude >= fixedUpTo || magnitude < 1 / fixedUpTo) {
        // One digit stands before the point, hence digits - 1 behind it: 15000000 as a single
        // gives 1.500000E+07, shortened below to 1.5E+07.
        std::snprintf(text, sizeof text, "%.*E", digits - 1, magnitude);
    } else {
        std::snprintf(text, sizeof text, "%.*g", digits, magnitude);
    }
    const std::string written(text);
    const auto exponent = written.find('E');
    std::string mantissa = written.substr(0, exponent);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') {
            mantissa.pop_back();
        }
    }
    if (mantissa.starts_with("0.")) {
        mantissa.erase(0, 1);
    }
    if (exponent != std::string::npos) {
        mantissa += exponentLetter + written.substr(exponent + 1);
    }
    return (value < 0 ? "-" : " ") + mantissa;
}

}  // namespace

std::string numberString(float value) {
    constexpr int singleDigits = 7;
    return realString(static_cast<double>(value), singleDigits, 'E');
}

std::string numberString(double value) {
    constexpr int doubleDigits = 16;
    return realString(value, doubleDigits, 'D');
}

std::string numberItem(long value) {
    return numberString(value) + ' ';
}
std::string numberItem(float value) {
    return numberString(value) + ' ';
}
std::string numberItem(double value) {
    return numberString(value) + ' ';
}
std::string numberLine(long value) {
    return numberItem(value) + "\r\n";
}
std::string numberLine(float value) {
    return numberItem(value) + "\r\n";
}

std::string inPrintZones(const std::vector<std::string>& items, int column) {
    constexpr std::size_t zone = 14;
    const auto before = static_cast<std::size_t>(column - 1);
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Zones count from the screen's column, not from the start of the line, so the columns
            // before it are added and taken off again. From column 10, a 3-character item puts the
            // cursor at 12 and the line grows to 5, so the next item starts in column 15. An item
            // ending exactly on a zone's edge leaves the next zone blank.
            const std::size_t cursor = before + line.size();  // counted from 0
            line.resize((cursor / zone + 1) * zone - before, ' ');
        }
        line += items[i];
    }
    return line;
}

std::string rightAligned(std::string_view text, std::size_t width) {
    std::string padded(width, ' ');
    padded += text;
    return padded.substr(padded.size() - width);
}

std::string leftAligned(std::string_view text, std::size_t width) {
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

std::string rightAligned(long value, std::size_t width) {
    return rightAligned(numberString(value), width);
}

std::string formatted(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    // A printed figure rounds its last digit half away from zero, and never shows "-0.0".
    const double scale = std::pow(10.0, decimals);
    // Scaling makes the last wanted digit the units digit: 0.25 with one decimal becomes 2.5, 3,
    // then 0.3, where printf alone would usually give 0.2.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, rounded);
    const std::string_view text(digits);
    // 1234.5 through "###.#" needs 6 characters for 5 places and becomes "%1234.5"; a minus sign
    // takes a place as well.
    if (text.size() > pattern.size()) {
        return "%" + std::string(text);
    }
    return rightAligned(text, pattern.size());
}

std::string formatted(double value, std::size_t width, int decimals) {
    std::string pattern(width, '#');
    // Width 5 with 1 decimal puts the point at index 3: "###.#". Decimals that do not fit leave a
    // pattern for whole numbers.
    if (decimals > 0 && static_cast<std::size_t>(decimals) < width) {
        pattern[width - static_cast<std::size_t>(decimals) - 1] = '.';
    }
    return formatted(value, pattern);
}

// lrint follows the current floating-point rounding mode, so halves go to even only while that is
// the default.
long roundHalfEven(double value) {
    return std::lrint(value);
}

// The scan marks out sign, digits and point itself, so strtod never sees an exponent or a word
// such as "inf": "12E3" gives 12 and " -3.5x" gives -3.5.
double numericValue(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return 0.0;
    }
    text.remove_prefix(start);
    std::size_t length = 0;
    if (length < text.size() && (text[length] == '-' || text[length] == '+')) {
        ++length;
    }
    bool digits = false;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
        ++length;
        digits = true;
    }
    if (length < text.size() && text[length] == '.') {
        ++length;
        while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
            ++length;
            digits = true;
        }
    }
    if (!digits) {
        return 0.0;
    }
    const std::string number(text.substr(0, length));
    return std::strtod(number.c_str(), nullptr);
}

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<long> parseInteger(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so the end is
    // compared too: "12x" is refused.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parseReal(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const std::string number(text);
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // isfinite refuses "inf", "nan" and values too large for a float. A "D" exponent fails the end
    // check, since strtof stops before it.
    if (end != number.c_str() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The lines are views into content, whose buffer must outlive them. A final line end adds no empty
// line, but empty lines in between are kept.
std::vector<std::string_view> textLines(std::string_view content) {
    if (const auto end = content.find('\x1a'); end != std::string_view::npos) {
        content = content.substr(0, end);
    }
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // npos + 1 wraps to 0, so without this break a last line lacking its LF would be pushed
        // forever.
        if (end == std::string_view::npos) {
            break;
        }
        content.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace swiss

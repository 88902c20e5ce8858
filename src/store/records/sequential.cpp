/*
 * Converts between number lists and text with one value on each line. Both readers share
 * readValues and differ only in the parser they hand it, so length and damage are judged alike for
 * whole numbers and reals. A failure goes through failOnFile with the file name the caller passed
 * in; the text itself is already in memory.
 */
#include "store/records/sequential.hpp"

#include <cstdint>
#include <limits>

#include "store/platform/run_time_error.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
namespace {

[[noreturn]] void tooShort(const std::string& file, std::size_t count) {
    failOnFile(ErrorCode::InputPastEnd, file, "holds fewer than " + std::to_string(count) + " values");
}

[[noreturn]] void damaged(const std::string& file, std::size_t line) {
    failOnFile(ErrorCode::DamagedValue, file, "line " + std::to_string(line) + " holds no valid number");
}

// The first `count` lines of a sequential file, each one value as `parse` reads it.
template <typename Value, typename Parse>
std::vector<Value> readValues(std::string_view content, const std::string& file, std::size_t count, Parse parse) {
    const auto lines = textLines(content);
    // Checked before any value is parsed, so a short file is reported as short even when one of
    // its lines is also damaged. Lines beyond count are never looked at.
    if (lines.size() < count) {
        tooShort(file, count);
    }
    std::vector<Value> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = parse(lines[i]);
        // Tests whether the parser gave a value, not the value itself, so a stored 0 passes.
        if (!value) {
            damaged(file, i + 1);
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::vector<long> readNumbers(std::string_view content, const std::string& file, std::size_t count) {
    return readValues<long>(content, file, count, [](std::string_view line) { return parseInteger(line); });
}

std::vector<float> readReals(std::string_view content, const std::string& file, std::size_t count) {
    return readValues<float>(content, file, count, [](std::string_view line) { return parseReal(line); });
}

std::string numberLines(const std::vector<long>& values) {
    std::string text;
    // Only a size hint; longer numbers still fit because the string grows.
    text.reserve(values.size() * 7);
    for (const long v : values) {
        text += numberLine(v);
    }
    return text;
}

std::string realLines(const std::vector<float>& values) {
    std::string text;
    for (const float v : values) {
        text += numberLine(v);
    }
    return text;
}

long fitting16Bits(long value, const std::string& file) {
    // Both limits are allowed: -32768 and 32767 pass, 32768 fails.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        failOnFile(ErrorCode::DamagedValue, file, "value " + std::to_string(value) + " does not fit its field");
    }
    return value;
}

}  // namespace swiss

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

// The number forms that every screen, printed list and stored file shares.

// Sign position (a blank, or "-") and digits: 7 gives " 7", -5 gives "-5".
std::string numberString(long value);
// A single-precision real: at most 7 significant digits, no trailing zeros, no point for a
// whole number and no 0 before the point below 1, so a half is " .5".
std::string numberString(float value);
// A double-precision real: as a single-precision one, with up to 16 significant digits
// before it takes an exponent ("D+16"), so a count of the millions stays in digits.
std::string numberString(double value);
// A number as an item of a screen or printer line: its number string and one trailing blank.
std::string numberItem(long value);
std::string numberItem(float value);
std::string numberItem(double value);
// One value of a sequential file: the number item and CR LF.
std::string numberLine(long value);
std::string numberLine(float value);
// Items joined as a printing statement joins them with its zone separator, the line starting
// at `column`: each item after the first begins the next 14-column print zone after the one
// the cursor stands in, the zones counted from column 1 (columns 1, 15, 29 ...).
std::string inPrintZones(const std::vector<std::string>& items, int column = 1);

inline std::string numberString(int value) {
    return numberString(static_cast<long>(value));
}
inline std::string numberItem(int value) {
    return numberItem(static_cast<long>(value));
}
inline std::string numberLine(int value) {
    return numberLine(static_cast<long>(value));
}

// The last `width` characters of `width` blanks followed by the text.
std::string rightAligned(std::string_view text, std::size_t width);
// The text cut or padded with blanks to exactly `width` characters.
std::string leftAligned(std::string_view text, std::size_t width);
// The number string of `value`, right-aligned in `width` characters.
std::string rightAligned(long value, std::size_t width);
inline std::string rightAligned(int value, std::size_t width) {
    return rightAligned(static_cast<long>(value), width);
}

// A number through a format pattern such as "###.#": rounded (halves away from zero) to as
// many decimals as "#" follow the point and right-aligned in the pattern's width, with a 0 before the point
// below 1. A number too wide for its pattern is shown whole behind "%", as the lists always
// showed an overflow rather than a wrong figure.
std::string formatted(double value, std::string_view pattern);
// The same with the pattern given by its width and its number of decimals.
std::string formatted(double value, std::size_t width, int decimals);

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
long roundHalfEven(double value);

// The number a text begins with after leading blanks; 0 when it begins with no number.
double numericValue(std::string_view text);

// An integer as a file holds it, surrounding blanks ignored; nullopt when it is no integer.
std::optional<long> parseInteger(std::string_view text);
std::optional<float> parseReal(std::string_view text);

// The lines of a sequential text file: CR LF or LF alone ends a line, Ctrl-Z ends the file.
std::vector<std::string_view> textLines(std::string_view content);

}  // namespace swiss

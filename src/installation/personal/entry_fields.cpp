/*
 * Checks what was typed for a rating, a birth date or a title and turns it into the value to
 * store, or turns a stored value back into display text. The reading functions answer with an
 * empty optional when the input does not fit, and leave the message to the caller. Titles are
 * matched against the installed screen texts through one table, which also serves the way back
 * from code to abbreviation.
 */
#include "installation/personal/entry_fields.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "store/platform/code_page.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

struct TitleText {
    int title;
    TextId text;
    bool womensOnly;
};

// The title codes and their abbreviations; code 1 is no title.
constexpr std::array<TitleText, 8> titleTexts = {{
    {2, text::TitleCodeWfm, true},
    {3, text::TitleCodeFm, false},
    {4, text::TitleCodeWim, true},
    {5, text::TitleCodeIm, false},
    {6, text::TitleCodeWgm, true},
    {7, text::TitleCodeGm, false},
    {8, text::TitleCodeWwc, true},
    {9, text::TitleCodeWc, false},
}};

// Empty text is refused explicitly, because all_of is true for an empty range. The unsigned char
// keeps isdigit defined for characters above 127.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int value(std::string_view digits) {
    return std::atoi(std::string(digits).c_str());
}

// With only two digits the century is unknown, so 29.02.00 passes while 29.02.1900 is refused.
bool isLeap(int year, bool fullYear) {
    return fullYear ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
}

// The month must already be known to lie in 1 to 12, since it indexes the table.
int daysIn(int month, int year, bool fullYear) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year, fullYear) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Day, month and year as typed: three separated parts, or six or eight digits.
std::optional<std::array<std::string, 3>> dateParts(std::string_view typed) {
    if (allDigits(typed) && (typed.size() == 6 || typed.size() == 8)) {
        return std::array<std::string, 3>{std::string(typed.substr(0, 2)), std::string(typed.substr(2, 2)),
                                          std::string(typed.substr(4))};
    }
    // Every separator opens a new part, so "1..90" yields three parts with an empty one in the
    // middle; the digit check below refuses it.
    std::vector<std::string> parts(1);
    for (const char c : typed) {
        if (c == '.' || c == '-' || c == '/') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 ||
        (parts[2].size() != 2 && parts[2].size() != 4)) {
        return std::nullopt;
    }
    if (!std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return allDigits(p); })) {
        return std::nullopt;
    }
    return std::array<std::string, 3>{parts[0], parts[1], parts[2]};
}

std::string twoDigits(int n) {
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::optional<int> ratingFrom(std::string_view typed) {
    // The length is tested before the value, so that a long row of digits never reaches atoi.
    // Leading zeros are allowed: "0900" is 900.
    if (!allDigits(typed) || typed.size() > 4 || value(typed) > highestRating) {
        return std::nullopt;
    }
    return value(typed);
}

std::optional<std::string> birthDateFrom(std::string_view typed) {
    const auto parts = dateParts(typed);
    if (!parts) {
        return std::nullopt;
    }
    const int day = value((*parts)[0]);
    const int month = value((*parts)[1]);
    const int year = value((*parts)[2]);
    const bool fullYear = (*parts)[2].size() == 4;
    // The order matters: daysIn() is reached only once the month is known to be valid.
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year, fullYear)) {
        return std::nullopt;
    }
    // Only the last two digits of the year are kept: 7.3.1985 becomes 070385, and 1901 and 2001
    // are both stored as 01.
    return twoDigits(day) + twoDigits(month) + twoDigits(year % 100);
}

std::string shownBirthDate(std::string_view stored) {
    // Text that is not six characters long, such as an empty date, is shown unchanged.
    if (stored.size() != 6) {
        return std::string(stored);
    }
    return std::string(stored.substr(0, 2)) + "." + std::string(stored.substr(2, 2)) + "." +
           std::string(stored.substr(4, 2));
}

std::optional<int> titleFrom(std::string_view typed, const ScreenTexts& texts) {
    const std::string wanted = upperCase(trimmedLine(typed));
    for (const TitleText& t : titleTexts) {
        // An empty entry matches no title, even if an installed abbreviation were blank.
        if (!wanted.empty() && upperCase(trimmedLine(texts[t.text])) == wanted) {
            return t.title;
        }
    }
    return std::nullopt;
}

std::string titleShown(int code, const ScreenTexts& texts) {
    // The sign is dropped, so 5 and -5 show the same abbreviation; codes outside the table, such
    // as 1, give an empty string.
    const int title = std::abs(code);
    const auto* found =
        std::find_if(titleTexts.begin(), titleTexts.end(), [&](const TitleText& t) { return t.title == title; });
    return found == titleTexts.end() ? std::string() : trimmedLine(texts[found->text]);
}

// Expects the magnitude, as titleFrom() returns it; unlike titleShown() it does not drop a sign,
// so a negative code answers false.
bool isWomensTitle(int title) {
    const auto* found =
        std::find_if(titleTexts.begin(), titleTexts.end(), [&](const TitleText& t) { return t.title == title; });
    return found != titleTexts.end() && found->womensOnly;
}

}  // namespace swiss::installation

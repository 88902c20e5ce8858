#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/text/screen_texts.hpp"

namespace swiss::installation {

inline constexpr int highestRating = 2999;

// A rating as typed: digits only, 0 to 2999.
std::optional<int> ratingFrom(std::string_view typed);

// A birth date typed as DD.MM.YY, DD.MM.YYYY (with ".", "-" or "/" between the parts, a
// part of one digit allowed) or as the six or eight digits alone; it must be a calendar
// date. Stored as DDMMYY. A two-digit year is taken as leap when it divides by 4.
std::optional<std::string> birthDateFrom(std::string_view typed);
// DDMMYY as DD.MM.YY.
std::string shownBirthDate(std::string_view stored);

// A title typed as its abbreviation in any letter case (the installed ones, GM, WIM and so
// on): its code magnitude 2 to 9.
std::optional<int> titleFrom(std::string_view typed, const ScreenTexts& texts);
// The abbreviation of a title code, blank-trimmed; empty for no title.
std::string titleShown(int code, const ScreenTexts& texts);
// Titles that only women hold.
bool isWomensTitle(int title);

}  // namespace swiss::installation

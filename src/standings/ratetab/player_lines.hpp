#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/slot.hpp"
#include "store/records/tournament_report.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::standings {

// The round block of the report for one round entry of a player. Every round without an
// opponent is "0000" and the standard's codes for a bye: "+" won, "H" drawn, "-" lost. A
// game not played keeps its opponent, white for the lower of the two numbers: a forfeit its
// "+" or "-", a draw "D".
std::string roundBlock(const RoundEntry& entry, int player);

// The year of a two-digit birth year: the latest century that does not put it after the
// current year.
int birthYear(int twoDigits, int currentYear);

// "year/month/day" from a stored DDMMYY date; blanks unless all six are digits.
std::string reportedBirthDate(std::string_view stored, int currentYear);

// The points of a half-point score in four characters, always with one decimal: " 4.5",
// " 4.0", "10.5", and "  .5" for half a point.
std::string reportedPoints(long halfPoints);

// The player lines of every player 1..N in player-number order, read from the slot.
std::vector<ReportPlayerLine> reportPlayerLines(const Slot& slot, const ControlRecord& control,
                                                const ScreenTexts& texts, int currentYear);

}  // namespace swiss::standings

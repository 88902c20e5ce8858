#pragma once

#include <string>
#include <vector>

namespace swiss::standings {

// The comma-separated rating report of a tournament report file, given as its lines in the
// code page: the header line, then a line for each player with counted games, in the file's
// order. Games count when they were played (colour "w" or "b") against a rated opponent.
std::vector<std::string> ratingReportOf(const std::vector<std::string>& tournamentReport);

// The identifier as the report writes it: up to three leading blanks or zeros dropped, then
// eight characters; one with more than eight significant digits is written whole.
std::string reportedIdentifier(const std::string& fideId);

}  // namespace swiss::standings

#pragma once

#include <string>
#include <vector>

#include "standings/listing/ranks.hpp"
#include "standings/listing/round_line.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/club_names.hpp"
#include "store/records/record_file.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::standings {

// INTDAT: a line of both title lines as stored, one line per rank, and the footer line, one
// byte per character in the code page. The reader outside the suite knows every column by its
// position, so the layout never changes: a player without a club has no club field at all.
inline constexpr std::string_view exportBase = "INTDAT";

// Everything a rank line shows, by player number.
struct ExportSources {
    int postedRounds = 0;
    std::vector<StandingsRecord> ranking;  // ranks 1..N
    RecordFile names;
    RecordFile federations;
    RecordFile nationalIds;
    RecordFile internationalIds;
    RecordFile birthDates;
    RecordFile fideRatings;
    std::vector<long> clubCodes;  // players 1..N at 0..N-1, as the columns below
    std::vector<long> nationalRatings;
    std::vector<long> decidedScores;
    std::vector<GameHistory> histories;
    ClubNames clubs;
};

std::string exportTitleLine(const TitleLines& lines);
std::string exportRankLine(const ExportSources& sources, const RankTable& ranks, const ColourLetters& letters,
                           int rank);
std::string exportFooterLine(const ListFooter& footer);

// The whole file, CR LF after every line.
std::string exportFile(const TitleLines& lines, const ExportSources& sources, const ColourLetters& letters,
                       const ListFooter& footer);

}  // namespace swiss::standings

#pragma once

#include <map>
#include <string>
#include <vector>

#include "standings/clubstnd/club_table.hpp"
#include "standings/listing/labels.hpp"
#include "store/dialogue/line_printer.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/club_names.hpp"
#include "store/records/record_file.hpp"

namespace swiss::standings {

// Everything the printed club standings show.
struct ClubPrint {
    ListTitles titles;
    int clubsAsked = 0;
    std::vector<ClubEntry> clubs;        // ranked, the first club first
    std::map<int, ClubFigures> figures;  // by player number
    ListedOrder order;
    ClubNames clubNames;
    RecordFile names;
    RecordFile titleCodes;
};

// The printout at 80 columns, up to the asked number of clubs, with the footer; the pages
// are the printer's own, as the list is meant to be read as one.
void printClubStandings(LinePrinter& printer, const ScreenTexts& texts, const ClubPrint& print);

}  // namespace swiss::standings

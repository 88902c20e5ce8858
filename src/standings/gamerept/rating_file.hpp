#pragma once

#include "standings/gamerept/report_tables.hpp"
#include "store/dialogue/desk.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::standings {

// ELORATE: the comma-separated rating file made from the tournament's own files, asked for
// by the output device code instead of any printed report. The director types its head;
// then come the rated players in the order of the standings, then the unrated ones.
inline constexpr std::string_view ratingFileBase = "ELORATE";

void writeRatingFile(Desk& desk, Slot& slot, const ReportTables& tables, const TitleLines& titles);

}  // namespace swiss::standings

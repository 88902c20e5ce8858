#pragma once

#include "standings/gamerept/forms.hpp"
#include "standings/gamerept/report_tables.hpp"
#include "store/dialogue/line_printer.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::standings {

// What every printed report of a run shares.
struct ReportContext {
    const ReportTables& tables;
    const ScreenTexts& texts;
    const TitleAbbreviations& titles;
    const ListTitles& titleLines;
    const ListFooter& footer;
    const Certification& certification;
    // The standings' first value is a rating sum or a performance rather than half points.
    bool primaryRanksAlone = false;
};

// One game report for each place from `firstPlace` to `lastPlace`, two to a page. Run-time
// error 24 or 25 from the printer.
void printGameReports(LinePrinter& printer, const ReportContext& context, int firstPlace, int lastPlace);

// The rating reports of the places, in English: first the rated players, then the unrated
// ones with at least three games against rated opponents. Run-time error 24 or 25 from the
// printer.
void printRatingReports(LinePrinter& printer, const ReportContext& context, int firstPlace, int lastPlace);

}  // namespace swiss::standings

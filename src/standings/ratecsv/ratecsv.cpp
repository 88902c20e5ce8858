/*
 * Turns the tournament report into the rating report, joins its lines with a carriage return and
 * line feed after each, the last included, and replaces the slot's report file with the result.
 */
#include "standings/ratecsv/ratecsv.hpp"

#include <string>

#include "standings/ratecsv/rating_report.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/tournament_report.hpp"

namespace swiss::standings {
namespace {

constexpr std::string_view ratingReportBase = "RATGREPO";

Program runRateCsv(Desk& desk) {
    Slot slot = desk.activeSlot();
    std::string content;
    for (const std::string& line : ratingReportOf(readTournamentReport(slot))) {
        content += line + "\r\n";
    }
    // The text is complete by now, so the file is replaced in one call, and only then shown as
    // written.
    slot.replace(ratingReportBase, content);
    showFileWritten(desk, slot, ratingReportBase);
    return Program::MainDesk;
}

}  // namespace

ProgramEntry rateCsvProgram() {
    return {Program::RateCsv, Trap::None, runRateCsv};
}

}  // namespace swiss::standings

#include "standings/ratetab/ratetab.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "standings/ratetab/player_lines.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/platform/clock.hpp"
#include "store/records/control_record.hpp"
#include "store/records/tournament_report.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int promptColumn = 5;
constexpr std::size_t countWidth = 4;

// The header lines the director types. The prompts are the standard's own English words.
struct HeaderQuestion {
    int row;
    std::string_view prompt;
    std::string_view tag;
};

constexpr std::array<HeaderQuestion, 10> headerQuestions = {{
    {3, "Tournament name             ", report_tag::tournamentName},
    {5, "Tournament city             ", report_tag::city},
    {7, "host federation              ", report_tag::federation},
    {9, "Date of start of tournament ", report_tag::startDate},
    {11, "Date of end of tournament   ", report_tag::endDate},
    {13, "number of teams            ", report_tag::teams},
    {15, "type of tournament         ", report_tag::type},
    {17, "name of the chief arbiter  ", report_tag::chiefArbiter},
    {19, "name(s) of deputy ", report_tag::deputies},
    {21, "allotted time per moves ", report_tag::timeControl},
}};

// The header in tag order: the typed lines, with the two counts after the dates.
std::vector<std::string> askHeader(Desk& desk, int players, int ratedPlayers) {
    desk.clear();
    std::vector<std::string> lines;
    for (const HeaderQuestion& question : headerQuestions) {
        desk.moveTo(question.row, promptColumn);
        lines.push_back(reportHeaderLine(question.tag, desk.askLineAsTyped(question.prompt)));
        if (question.tag == report_tag::endDate) {
            lines.push_back(reportHeaderLine(report_tag::players, rightAligned(players, countWidth)));
            lines.push_back(reportHeaderLine(report_tag::ratedPlayers, rightAligned(ratedPlayers, countWidth)));
        }
    }
    return lines;
}

Program runRateTab(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    const std::vector<ReportPlayerLine> players = reportPlayerLines(slot, control, desk.texts(), currentYear());
    const auto rated =
        std::count_if(players.begin(), players.end(), [](const ReportPlayerLine& player) { return player.rating > 0; });
    std::vector<std::string> lines = askHeader(desk, static_cast<int>(players.size()), static_cast<int>(rated));
    for (const ReportPlayerLine& player : players) {
        lines.push_back(player.text());
    }
    // The old report stays until the new one is complete. A pending game stays "?", which the
    // rating body refuses, so the director learns that this file cannot be sent yet.
    const std::string note = control.pendingEntries > 0 ? desk.text(text::ReportKeepsPendingGames) : std::string();
    writeListFile(desk, slot, tournamentReportBase, lines, note);
    return Program::RateCsv;
}

}  // namespace

ProgramEntry rateTabProgram() {
    return {Program::RateTab, Trap::None, runRateTab};
}

}  // namespace swiss::standings

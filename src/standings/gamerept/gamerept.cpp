/*
 * Runs the dialogue around the game and rating reports and starts the printing. After the check
 * for pending entries the output device decides the path: a text file is written at once and the
 * program ends, otherwise a Run is filled and the menu loop begins. Inside that loop the director
 * picks a report, gives the certification the first time, and then prints one range of places
 * after another. Answering "0" goes one level up, from the places to the menu and from the menu to
 * the main desk.
 */
#include "standings/gamerept/gamerept.hpp"

#include <optional>

#include "standings/gamerept/forms.hpp"
#include "standings/gamerept/rating_file.hpp"
#include "standings/gamerept/report_tables.hpp"
#include "standings/gamerept/reports.hpp"
#include "store/records/control_record.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int placesHeadingRow = 17;
constexpr int firstPlaceRow = 20;
constexpr int lastPlaceRow = 22;
constexpr int refusalRow = 23;

// The values are the numbers shown in the menu; chooseReport casts the checked answer straight to
// this type, so both must change together.
enum class Report : int { Games = 1, Ratings = 2 };

struct Places {
    int first;
    int last;
};

// One run of GAMEREPT: the loaded tables, and the certification once it has been typed.
struct Run {
    // The desk is only referred to and must outlive the run. Everything else but the certification
    // is const, so all reports of one run are made from the same loaded data.
    Desk& desk;
    const TitleLines titleLines;
    const ListTitles titles;
    const ReportTables tables;
    const TitleAbbreviations abbreviations;
    const ListFooter footer;
    const bool primaryRanksAlone;
    std::optional<Certification> certification;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
};

Program refuse(Desk& desk) {
    desk.showLine(desk.text(text::RefusedWhilePending));
    desk.show(desk.text(text::PressEnterBack));
    desk.waitForEnter();
    return Program::MainDesk;
}

std::optional<Report> chooseReport(Run& run) {
    Desk& desk = run.desk;
    for (;;) {
        desk.clear();
        desk.showTitleLines(run.titleLines);
        desk.showLine(run.texts()[text::HeadingReportMenu]);
        desk.showLine();
        desk.showLine(run.texts()[text::ItemReportGames] + "  1");
        desk.showLine(run.texts()[text::ItemReportRatings] + "  2");
        desk.showLine();
        const std::string answer =
            desk.ask(run.texts()[text::PromptYourChoice] + " " + run.texts()[text::HintZeroBack] + " ");
        if (answer == "0") {
            return std::nullopt;
        }
        // Any other answer falls through, and the whole menu is drawn again without a message.
        if (const auto report = valueInRange(answer, 1, 2)) {
            return static_cast<Report>(*report);
        }
    }
}

std::optional<int> askLastPlace(Run& run, int first) {
    Desk& desk = run.desk;
    for (;;) {
        desk.clearRow(lastPlaceRow);
        const std::string answer = desk.ask(run.texts()[text::PromptToRank], {refusalRow, {}});
        if (answer == "0") {
            return std::nullopt;
        }
        // The lower limit is the first place already given, so the range is never reversed: with
        // 30 players and first place 12, answers from 12 to 30 are taken.
        if (const auto last = valueInRange(answer, first, run.tables.players())) {
            return last;
        }
        // Only this row is asked again; the first place stays on the screen and in force.
        desk.refuseAnswer(run.texts()[text::InvalidInput], {refusalRow, {}});
    }
}

// nullopt when the director goes back to the report menu.
std::optional<Places> askPlaces(Run& run, const std::string& heading) {
    Desk& desk = run.desk;
    for (;;) {
        desk.clear();
        desk.showLine(run.titleLines.shown(1));
        desk.showLine(run.titleLines.shown(2));
        desk.moveTo(placesHeadingRow);
        desk.show(heading);
        desk.moveTo(firstPlaceRow);
        const std::string answer = desk.ask(run.texts()[text::PromptFromRank]);
        if (answer == "0") {
            return std::nullopt;
        }
        const auto first = valueInRange(answer, 1, run.tables.players());
        // An invalid first place starts the whole screen again, unlike an invalid last place,
        // which is refused with a message on its own row.
        if (!first) {
            continue;
        }
        const auto last = askLastPlace(run, *first);
        // A "0" at the second question leaves for the report menu too, and does not return to the
        // first question.
        if (!last) {
            return std::nullopt;
        }
        return Places{*first, *last};
    }
}

void printReports(Run& run, Report report, const Places& places) {
    // The certification is dereferenced without a check, so it must have been typed before;
    // runReports sees to that.
    const ReportContext context{run.tables, run.texts(),        run.abbreviations,    run.titles,
                                run.footer, *run.certification, run.primaryRanksAlone};
    LinePrinter printer(run.desk.printer(), wideLineWidth);
    if (report == Report::Games) {
        printGameReports(printer, context, places.first, places.last);
    } else {
        printRatingReports(printer, context, places.first, places.last);
    }
}

Program runReports(Run& run) {
    while (const auto report = chooseReport(run)) {
        const TextId item = *report == Report::Games ? text::ItemReportGames : text::ItemReportRatings;
        const std::string& heading = run.texts()[item];
        // Asked under the heading of whichever report is chosen first, and then kept: choosing the
        // other report later uses the same four texts without asking again.
        if (!run.certification) {
            run.certification = askCertification(run.desk, heading);
        }
        // After each print the places are asked again for the same report, until the director
        // answers "0".
        while (const auto places = askPlaces(run, heading)) {
            printReports(run, *report, *places);
        }
    }
    return Program::MainDesk;
}

Program runGameRept(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    // Tested before the titles and tables are loaded, so a refused run reads nothing but the
    // control record.
    if (control.pendingEntries > 0) {
        return refuse(desk);
    }
    const TitleLines titleLines = readTitleLines(slot);
    ReportTables tables = ReportTables::load(slot, control);
    // This branch needs neither menu nor certification; the rating file has a form of its own.
    if (control.outputDevice == OutputDevice::TextFile) {
        writeRatingFile(desk, slot, tables, titleLines);
        return Program::MainDesk;
    }
    // The tables are moved into the run, so the local ones must not be used below this point.
    Run run{desk,
            titleLines,
            listTitles(titleLines),
            std::move(tables),
            TitleAbbreviations::load(desk.texts()),
            ListFooter::standard(desk.texts()),
            TieBreakOrder::decode(control.tieBreaks).asComputed().primaryRanksAlone(),
            std::nullopt};
    return runReports(run);
}

}  // namespace

ProgramEntry gameReptProgram() {
    return {Program::GameRept, Trap::Standard, runGameRept};
}

}  // namespace swiss::standings

/*
 * Runs the standings list as a program: it reads the control record of the active slot, loads the
 * list once and follows the path of the chosen output device. The paths share one Run, which holds
 * the desk, the slot and the finished list, and they ask their questions before any output is
 * made. The printer and screen paths repeat until a question goes unanswered, while the file path
 * writes one file and ends. The screen path can pass over to the printer path, and each way out
 * leads back to the main desk.
 */
#include "standings/standprt/standprt.hpp"

#include "standings/standprt/list_questions.hpp"
#include "standings/standprt/standings_list.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/control_record.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr std::string_view listFileStem = "RANGTXT";
constexpr int copiesLimit = 3;
constexpr int dialogueRow = 15;

// Lives in runStandPrt for the whole program and is handed on by reference. The list refers to the
// desk's texts, so the desk has to outlive it.
struct Run {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    TitleLines titleLines;
    StandingsList list;

    [[nodiscard]] bool gamesPending() const { return control.pendingEntries > 0; }
};

void print(Run& run, ListKind kind, ListTitle title, const PrintChoice& choice) {
    PageFrame frame;
    frame.titles = listTitles(run.titleLines);
    frame.emptyLinesAfterTitles = 2;
    // The callbacks capture the local variables by reference, which holds because the frame is
    // printed before this function returns.
    frame.header = [&](LinePrinter& printer, int page) {
        for (const std::string& line : run.list.printedHeader(kind, title, page)) {
            printer.line(line);
        }
    };
    frame.entryCount = run.list.players();
    frame.entry = [&](LinePrinter& printer, int rank) {
        for (const std::string& line : run.list.lines(ListDevice::Printer, kind, rank)) {
            printer.line(line);
        }
    };
    // An empty slot is as long as a rank, so the last page is as long as the others.
    frame.emptySlotLines = run.list.printedLinesPerRank(kind);
    // The list with every round is already in condensed print at its end, switched on by its
    // header, so the switch is requested for the short list alone.
    frame.end = {2, kind == ListKind::Short ? FooterCondensed::BeforeEmptyLines : FooterCondensed::Never, false, false};
    frame.footer = ListFooter::standard(run.desk.texts());
    frame.startWidth = wideLineWidth;
    frame.print(run.desk.printer(), choice);
}

PrintDialogue dialogueFor(const Run& run, ListKind kind) {
    // Where a rank takes two lines, the dialogue counts players per page.
    const bool playersPerPage = run.list.printedLinesPerRank(kind) > 1;
    return {PrintList::Standings, copiesLimit, dialogueRow, playersPerPage ? LinesHalving::Down : LinesHalving::None,
            false};
}

// Kind, title, copies and lines, and the pages; then the next kind may be printed.
Program printerPath(Run& run) {
    // Nothing is printed until all three answers are there; an empty one at any step ends the
    // program without output from that turn.
    for (;;) {
        const auto kind = askListKind(run.desk, run.titleLines, text::DevicePrinter);
        if (!kind) {
            return Program::MainDesk;
        }
        const auto title = askListTitle(run.desk, run.gamesPending());
        if (!title) {
            return Program::MainDesk;
        }
        const auto choice = askPrintParameters(run.desk, run.slot, dialogueFor(run, *kind));
        if (!choice) {
            return Program::MainDesk;
        }
        print(run, *kind, *title, *choice);
    }
}

ScreenPager pagerFor(const Run& run, ListKind kind) {
    ScreenPager pager;
    pager.titles = listTitles(run.titleLines);
    // No title is asked for on the screen, so the interim one is used even when no game is
    // pending.
    pager.heading = {run.list.titleWithRound(ListTitle::Interim), run.list.columnHeading(kind)};
    pager.entryCount = run.list.players();
    pager.window = run.list.screenWindow(kind);
    // The kind is captured by value because the pager is returned and used after this parameter is
    // gone; the run belongs to the caller and still exists then.
    pager.rows = [&run, kind](int rank) { return run.list.lines(ListDevice::Screen, kind, rank); };
    return pager;
}

Program screenPath(Run& run) {
    for (;;) {
        const auto kind = askListKind(run.desk, run.titleLines, text::DeviceScreen);
        if (!kind) {
            return Program::MainDesk;
        }
        // "PR" prints; the output device on disk stays the screen.
        if (pagerFor(run, *kind).run(run.desk) == PagerExit::Print) {
            // The printer path asks for the kind again and does not return to the screen list.
            return printerPath(run);
        }
    }
}

Program filePath(Run& run) {
    const auto kind = askListKind(run.desk, run.titleLines, text::DeviceFile);
    if (!kind) {
        return Program::MainDesk;
    }
    const auto title = askListTitle(run.desk, run.gamesPending());
    if (!title) {
        return Program::MainDesk;
    }
    const ListTitles titles = listTitles(run.titleLines);
    std::vector<std::string> lines{titles[0], titles[1], run.list.titleWithRound(*title),
                                   run.list.columnHeading(*kind)};
    // Ranks count from 1 up to and including the number of players; with no players the file holds
    // just the titles and the heading.
    for (int rank = 1; rank <= run.list.players(); ++rank) {
        const std::vector<std::string> player = run.list.lines(ListDevice::File, *kind, rank);
        lines.insert(lines.end(), player.begin(), player.end());
    }
    writeListFile(run.desk, run.slot, listFileStem, lines);
    return Program::MainDesk;
}

Program runStandPrt(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    // The list reads its data here, before any question is asked, so later turns show the same
    // standings without reading them again.
    Run run{desk, slot, control, readTitleLines(slot), StandingsList(desk.texts(), readListSources(slot, control))};
    switch (control.outputDevice) {
        case OutputDevice::Screen:
            return screenPath(run);
        case OutputDevice::TextFile:
            return filePath(run);
        default:
            return printerPath(run);
    }
}

}  // namespace

ProgramEntry standPrtProgram() {
    return {Program::StandPrt, Trap::Standard, runStandPrt};
}

}  // namespace swiss::standings

/*
 * Reads the active slot, turns its pending entries into a list of games and then prints them,
 * shows them or takes their results. runPending gathers the input in Run and branches on the
 * output device. The entry branch goes on through settle to commitSettlement, and only that path
 * returns Derive; the others end at MainDesk. The game list lives in KeptState, outside a single
 * run, and Run only refers to it.
 */
#include "scoring/pending/pending.hpp"

#include <memory>
#include <vector>

#include "scoring/pending/game_lines.hpp"
#include "scoring/pending/games.hpp"
#include "scoring/pending/result_entry.hpp"
#include "scoring/pending/settlement.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

constexpr int screenWindow = 16;
constexpr int titleLineFill = 74;
constexpr int copiesLimit = 3;
constexpr int dialogueRow = 7;

// What PENDING keeps when its trap starts it again after a printer error: the variables are
// not cleared, so the game list survives and the pending entries, read again, are merged
// into it rather than into an empty one.
struct KeptState {
    std::vector<PendingGame> games;
};

// One run's view of the slot: everything read at the start.
struct Run {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    ListTitles titles;
    GameLines lines;
    // Refers to the list in KeptState, so changes to the games outlive this run.
    std::vector<PendingGame>& games;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
};

std::string listTitleLine(const ScreenTexts& texts, int page) {
    const std::string& title = texts[text::TitlePendingGames];
    const std::string& pageWord = texts[text::PageWord];
    // The page word ends at column 74 whatever the lengths of the two texts: a title of 20
    // characters and a word of 5 get 49 blanks between them.
    return title + blanks(titleLineFill - static_cast<int>(title.size() + pageWord.size())) + pageWord + " " +
           numberItem(page);
}

Program printList(Run& run) {
    Desk& desk = run.desk;
    desk.clear();
    desk.showLine(run.titles[0]);
    desk.showLine(run.titles[1]);
    desk.showLine();
    desk.showLine(run.texts()[text::TitlePendingGames]);
    const auto choice = askPrintParameters(desk, run.slot, {PrintList::PendingGames, copiesLimit, dialogueRow});
    if (!choice) {
        return Program::MainDesk;
    }
    PageFrame frame;
    frame.titles = run.titles;
    frame.header = [&run](LinePrinter& printer, int page) {
        printer.line(listTitleLine(run.texts(), page));
        printer.endLine();
    };
    frame.entryCount = static_cast<int>(run.games.size());
    frame.entry = [&run](LinePrinter& printer, int number) {
        // Games are numbered from 1 for the reader, so game 1 is element 0.
        printer.line(run.lines.listed(number, run.games[static_cast<std::size_t>(number - 1)]));
    };
    frame.footer = ListFooter::withLeadingColumns(run.texts());
    frame.print(desk.printer(), *choice);
    return Program::MainDesk;
}

Program showList(Run& run) {
    ScreenPager pager;
    pager.titles = run.titles;
    pager.heading = {run.texts()[text::TitlePendingGames], ""};
    pager.entryCount = static_cast<int>(run.games.size());
    pager.window = screenWindow;
    pager.rows = [&run](int number) {
        return std::vector<std::string>{run.lines.listed(number, run.games[static_cast<std::size_t>(number - 1)])};
    };
    // "PR" prints at once; the output device on disk stays as MAINDESK handed it over.
    return pager.run(run.desk) == PagerExit::Leave ? Program::MainDesk : printList(run);
}

// Every game starts with the still-open key as its result text. SCORES is read before any
// result is typed, so that a damaged file costs no typing.
Program enterAndSave(Run& run, RecordFile histories) {
    const auto keys = keysToTypeWith(run.desk, run.slot);
    if (!keys) {
        return Program::MainDesk;
    }
    RecordFile scores = readScoresToSettle(run.slot, run.control);
    for (PendingGame& game : run.games) {
        // A game that the director never picks keeps this text, and settle passes over it, so a
        // partly answered list settles just the answered games.
        game.result = (*keys)[ResultKey::StillOpen];
    }
    if (enterResults(run.desk, run.titles, run.lines, *keys, run.games) == EntryEnd::LeaveUnsaved) {
        return Program::MainDesk;
    }
    auto settlement = settle(run.games, *keys, std::move(histories), std::move(scores), run.control);
    // No game got a result, so nothing is written and no rebuild is started.
    if (!settlement) {
        return Program::MainDesk;
    }
    // The commit must come before the return, since Derive rebuilds its values from the stored
    // histories.
    commitSettlement(run.slot, *settlement);
    return Program::Derive;
}

Program runPending(Desk& desk, KeptState& kept) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    if (control.pendingEntries <= 0) {
        return Program::MainDesk;
    }
    const ListTitles titles = pendingTitles(readTitleLines(slot));
    const int players = control.playerCount;
    const auto pending = readPendingList(slot, control.pendingEntries);
    RecordFile histories = readHistoryFile(slot, players);
    // This needs the histories before the entry branch moves them away below. After a restart
    // kept.games may already hold games, and only new ones are appended.
    addPendingGames(kept.games, pending, histories, control.postedRounds, players);
    Run run{desk,
            slot,
            control,
            titles,
            GameLines(desk.texts(), readPlayerRecords(slot, namesFile, players),
                      readPlayerRecords(slot, titlesFile, players)),
            kept.games};
    switch (control.outputDevice) {
        case OutputDevice::Printer:
            return printList(run);
        case OutputDevice::Screen:
            return showList(run);
        // Any device other than printer or screen means that results are to be typed.
        default:
            return enterAndSave(run, std::move(histories));
    }
}

}  // namespace

ProgramEntry pendingProgram() {
    // The returned function shares ownership of this state, so a restart through the same entry
    // finds the same games, while a new call of pendingProgram begins with an empty list.
    auto kept = std::make_shared<KeptState>();
    return {Program::Pending, Trap::PrinterInPlace, [kept](Desk& desk) { return runPending(desk, *kept); }};
}

}  // namespace swiss::scoring

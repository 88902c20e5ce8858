/*
 * Produces the pairing list or the result list of one round on the screen, on the printer or in a
 * list file. printPairList reads everything into a PairList first, and the functions that follow
 * only draw on it. The job handed over picks the list, the list and the control record pick the
 * round, and the output device picks the function that shows it. Before any output, a result list
 * whose boards belong to another round is replaced by a notice. Each normal way out leads back to
 * the main desk.
 */
#include "lists/pairprnt/pairprnt.hpp"

#include <optional>
#include <string>
#include <vector>

#include "lists/pairprnt/board_lines.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int screenWindow = 16;
constexpr int copiesLimit = 7;
constexpr int dialogueRow = 7;
constexpr int titleLineFill = 70;

// Everything one run lists, read at its start.
struct PairList {
    // Held by reference, as are the desk's texts inside lines, so the desk must outlive the run.
    Desk& desk;
    Slot slot;
    ControlRecord control;
    BoardList list;
    int round;
    ListTitles titles;
    std::vector<BoardRecord> boards;
    BoardLines lines;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& title() const {
        return texts()[list == BoardList::Pairings ? text::PairingsOfRound : text::ResultsOfRound];
    }
    [[nodiscard]] std::string titleWithRound() const { return title() + " " + numberItem(round); }
    // Board numbers start at 1, so board 1 is element 0. There is no range check here; callers
    // count from 1 to boardCount().
    [[nodiscard]] std::string boardLine(int number) const {
        return lines.line(number, boards[static_cast<std::size_t>(number - 1)]);
    }
    [[nodiscard]] int boardCount() const { return static_cast<int>(boards.size()); }
};

// The job is the list; a job that names neither leaves no file to open.
BoardList listOf(HandOver job) {
    if (job == HandOver::Main) {
        return BoardList::Pairings;
    }
    if (job == HandOver::Second) {
        return BoardList::Results;
    }
    // Thrown after the job has been consumed but before a board file is read.
    throw RunTimeError(ErrorCode::BadFileName, {}, "no board list was asked for");
}

// The pairing list is of the round about to be played; the result list is of the last posted
// round, or of the round being played once all its results are in SCORES.
int listedRound(BoardList list, const ControlRecord& control) {
    // With 4 posted rounds the pairing list names round 5. The result list names round 4, or round
    // 5 once the phase is ResultsEntered.
    const bool nextRound = list == BoardList::Pairings || control.phase == Phase::ResultsEntered;
    return control.postedRounds + (nextRound ? 1 : 0);
}

// Once the next round was paired again after its results were entered, SCORES holds that
// round's games, not those of the last posted round that the result list would name.
bool resultsGone(const PairList& run) {
    // Only a result list of the last posted round can be affected. For the round being played,
    // round is postedRounds + 1 and the check is skipped, as it is before round 1 has been posted.
    if (run.list != BoardList::Results || run.round != run.control.postedRounds || run.round < 1) {
        return false;
    }
    const int players = run.control.playerCount;
    // The histories are read only here, so the other lists do without that file.
    return !boardsHoldRound(run.boards, historiesOf(readHistoryFile(run.slot, players), players), run.round);
}

void showHeading(const PairList& run) {
    run.desk.showLine(run.titles[0]);
    run.desk.showLine(run.titles[1]);
    run.desk.showLine();
    run.desk.showLine(run.titleWithRound());
}

Program showResultsGone(const PairList& run) {
    showHeading(run);
    run.desk.showLine();
    run.desk.showLine(run.texts()[text::BoardResultsGone]);
    run.desk.show(run.texts()[text::PressEnterBack]);
    run.desk.waitForEnter();
    return Program::MainDesk;
}

std::string pageTitleLine(const PairList& run, int page) {
    const std::string& pageWord = run.texts()[text::PageWord];
    // Title, fill and page word together take 70 characters: a title of 20 and a page word of 4
    // leave 46 blanks. The lengths become int before the subtraction, so longer texts give a
    // negative fill and not a huge unsigned one.
    const auto fill = titleLineFill - static_cast<int>(run.title().size() + pageWord.size());
    return run.titleWithRound() + blanks(fill) + pageWord + " " + numberItem(page);
}

// Reached directly for the printer and also from the pager on the screen, which is why it clears
// the desk and draws its own heading before asking.
Program printBoards(PairList& run) {
    run.desk.clear();
    showHeading(run);
    const auto choice = askPrintParameters(run.desk, run.slot, {PrintList::Pairings, copiesLimit, dialogueRow});
    // No choice means that nothing is printed.
    if (!choice) {
        return Program::MainDesk;
    }
    PageFrame frame;
    frame.titles = run.titles;
    // The callbacks hold run by reference. That works because frame.print is called before this
    // function returns.
    frame.header = [&run](LinePrinter& printer, int page) {
        printer.line(pageTitleLine(run, page));
        printer.endLine();
    };
    frame.entryCount = run.boardCount();
    frame.entry = [&run](LinePrinter& printer, int board) { printer.line(run.boardLine(board)); };
    frame.footer = ListFooter::standard(run.texts());
    frame.print(run.desk.printer(), *choice);
    return Program::MainDesk;
}

Program showBoards(PairList& run) {
    ScreenPager pager;
    pager.titles = run.titles;
    pager.heading = {run.titleWithRound(), ""};
    pager.entryCount = run.boardCount();
    pager.window = screenWindow;
    pager.rows = [&run](int board) { return std::vector<std::string>{run.boardLine(board)}; };
    // Any exit other than Leave goes on to print the same run, without reading the files again.
    return pager.run(run.desk) == PagerExit::Leave ? Program::MainDesk : printBoards(run);
}

Program writeBoards(PairList& run) {
    std::vector<std::string> lines = {run.titles[0], run.titles[1], run.titleWithRound()};
    for (int board = 1; board <= run.boardCount(); ++board) {
        lines.push_back(run.boardLine(board));
    }
    // The file name follows the list, so pairings and results do not overwrite each other. The
    // lines are written without page titles or a footer.
    writeListFile(run.desk, run.slot, run.list == BoardList::Pairings ? "PAIRTXT" : "SCORTXT", lines);
    return Program::MainDesk;
}

BoardPlayers readBoardPlayers(const Slot& slot, const ControlRecord& control) {
    return {readPlayerRecords(slot, namesFile, control.playerCount),
            readPlayerRecords(slot, titlesFile, control.playerCount),
            readColumn(slot, Column::PairingScore, control.playerCount)};
}

Program printPairList(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    const HandOver job = consumeHandOver(slot, control);
    BoardPlayers players = readBoardPlayers(slot, control);
    const ListTitles titles = listTitles(readTitleLines(slot));
    const BoardList list = listOf(job);
    const int round = listedRound(list, control);
    // The values are given in the order of PairList's fields. The players are moved into the lines
    // last and must not be used after this.
    PairList run{desk,
                 slot,
                 control,
                 list,
                 round,
                 titles,
                 readBoards(slot, list == BoardList::Pairings ? pairsFile : scoresFile, control, round),
                 BoardLines(list, desk.texts(), std::move(players))};
    // Decided before the output device is looked at, so the notice appears on the screen even when
    // the list was meant for the printer or a file.
    if (resultsGone(run)) {
        return showResultsGone(run);
    }
    switch (control.outputDevice) {
        case OutputDevice::Screen:
            return showBoards(run);
        case OutputDevice::TextFile:
            return writeBoards(run);
        // Every device other than the screen and the text file counts as the printer.
        default:
            return printBoards(run);
    }
}

}  // namespace

ProgramEntry pairPrntProgram() {
    return {Program::PairPrnt, Trap::None, printPairList};
}

}  // namespace swiss::lists

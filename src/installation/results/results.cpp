/*
 * Takes the results of the round after the last posted one, board by board. runResults loads the
 * boards into a RoundSheet and then repeats three steps: draw the page, ask for a line, act on it.
 * An accepted result goes into the sheet and is saved before the next board is offered. While the
 * round is open the results go to a draft file; the one that completes it writes the scores and
 * moves the phase to ResultsEntered, and later corrections go straight into the scores.
 */
#include "installation/results/results.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "installation/results/round_sheet.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/platform/files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

constexpr int headingRow = 2;
constexpr int boardsPerPage = 16;
constexpr int hintRow = 22;
constexpr int promptRow = 23;
constexpr std::size_t nameWidth = 20;
constexpr std::size_t lineWidth = 79;

// What RESULTS works on while the director types.
struct Entry {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    TitleLines titles;
    ResultKeys keys;
    RecordFile names;
    RoundSheet sheet;
    // Counts from 1 and stays 1 when the round has no boards.
    int current = 1;
    // Set while an answer is handled, then shown and cleared by the next showSheet.
    std::string message;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& text(TextId id) const { return desk.texts()[id]; }
    // Decides where save writes: the draft while this is false, SCORES once it is true.
    [[nodiscard]] bool complete() const { return control.phase == Phase::ResultsEntered; }
};

// Screen ------------------------------------------------------------------------------

std::string resultText(const Entry& entry, const BoardRecord& board) {
    const char code = board.resultCode();
    // Code F already says that the game was lost without play, so it gets no suffix; code 2 with
    // the mark FF shows as "1-0 ff".
    const bool withoutPlay = board.forfeitMark() == "FF" && code != 'F';
    std::string shown;
    switch (code) {
        case '2':
            shown = "1-0";
            break;
        case '1':
            shown = "1/2";
            break;
        case '0':
            shown = "0-1";
            break;
        case '?':
            shown = entry.text(text::ResultStillOpen);
            break;
        case 'F':
            shown = "0-0";
            break;
        default:
            // A code not listed above shows nothing, so the line ends after the names.
            return {};
    }
    return withoutPlay ? shown + " ff" : shown;
}

std::string sideText(const Entry& entry, int player) {
    // Player 0 is the bye. It has no record in the names file, so it must be caught before the
    // lookup below.
    if (player == 0) {
        return rightAligned(0, 3) + " " + leftAligned(entry.text(text::ByeBoardName), nameWidth);
    }
    return rightAligned(player, 3) + " " + leftAligned(entry.names.record(player), nameWidth);
}

std::string boardLine(const Entry& entry, int k) {
    const BoardRecord& board = entry.sheet.board(k);
    const std::string marker = k == entry.current ? ">" : " ";
    // An empty board keeps its row and number but shows no players.
    if (isEmptyBoard(board)) {
        return marker + rightAligned(k, 3);
    }
    return marker + rightAligned(k, 3) + "  " + sideText(entry, board.white) + " - " + sideText(entry, board.black) +
           "  " + resultText(entry, board);
}

std::string joined(const std::vector<std::string>& pieces, std::string_view gap) {
    std::string row;
    for (const std::string& piece : pieces) {
        row += (row.empty() ? "" : std::string(gap)) + piece;
    }
    return row;
}

// The keys with their results, each entry whole: on one row, with one blank between entries
// where two do not fit, else on two rows. The texts' own limits keep it within two.
std::vector<std::string> keysLegend(const Entry& entry) {
    const auto key = [](std::string_view typed, std::string_view meaning) {
        return "<" + std::string(typed) + ">=" + std::string(meaning);
    };
    const std::vector<std::string> entries = {
        key(entry.keys[ResultKey::WhiteWins], "1-0"),
        key(entry.keys[ResultKey::Draw], "1/2"),
        key(entry.keys[ResultKey::BlackWins], "0-1"),
        key(entry.keys[ResultKey::StillOpen], entry.text(text::ResultStillOpen)),
        key(bothLoseInput, entry.text(text::LegendBothLose)),
        key(entry.text(text::QuitKey), entry.text(text::LegendLeave)),
    };
    constexpr std::string_view gap = "  ";
    // The second gap is the first without one of its two blanks, so the wider spacing wins
    // whenever it fits.
    for (const std::string_view between : {gap, gap.substr(1)}) {
        if (std::string row = joined(entries, between); row.size() <= lineWidth) {
            return {row};
        }
    }
    std::vector<std::string> rows(1);
    for (const std::string& piece : entries) {
        // A row of 70 characters takes a piece of 7, as 70 + 2 + 7 = 79 still fits; a piece of 8
        // starts the next row.
        if (!rows.back().empty() && rows.back().size() + gap.size() + piece.size() > lineWidth) {
            rows.emplace_back();
        }
        rows.back() += (rows.back().empty() ? "" : std::string(gap)) + piece;
    }
    return rows;
}

// The rows are laid out from the prompt upwards, so a legend of two rows takes the empty row
// under the heading rather than a board's.
void showSheet(Entry& entry) {
    Desk& desk = entry.desk;
    const std::vector<std::string> legend = keysLegend(entry);
    // With a legend of one row the keys stand on row 21, the message on 20 and the boards on 4 to
    // 19. With two rows everything above moves up by one: keys from 20, message on 19, boards on 3
    // to 18.
    const int keysRow = hintRow - static_cast<int>(legend.size());
    const int messageRow = keysRow - 1;
    const int firstBoardRow = messageRow - boardsPerPage;
    // Rounds up: 33 boards give 48 / 16 = 3 pages. Without boards the division gives 0, so at
    // least one page is counted.
    const int pages = std::max(1, (entry.sheet.boardCount() + boardsPerPage - 1) / boardsPerPage);
    // Pages count from 0 here and from 1 on the screen: board 16 is on page 0, and board 17 opens
    // page 1, which begins with board 1 * 16 + 1 = 17.
    const int page = (entry.current - 1) / boardsPerPage;
    desk.clear();
    desk.showLine(entry.titles.shown(1));
    desk.moveTo(headingRow);
    desk.show(leftAligned(entry.texts().inserted(text::HeadingResultsOfRound, numberItem(entry.sheet.round())), 60) +
              entry.text(text::PageWord) + numberString(page + 1) + " /" + numberString(pages));
    desk.moveTo(firstBoardRow);
    const int first = page * boardsPerPage + 1;
    const int last = std::min(entry.sheet.boardCount(), first + boardsPerPage - 1);
    for (int k = first; k <= last; ++k) {
        desk.showLine(boardLine(entry, k));
    }
    desk.moveTo(messageRow);
    // Cut to the line width, so that a long message does not run into the legend below.
    desk.show(entry.message.substr(0, lineWidth));
    entry.message.clear();
    for (std::size_t k = 0; k < legend.size(); ++k) {
        desk.moveTo(keysRow + static_cast<int>(k));
        desk.show(legend[k]);
    }
    desk.moveTo(hintRow);
    desk.show(entry.text(text::LegendOtherBoards));
}

// Saving ------------------------------------------------------------------------------

RecordFile scoresOf(const RoundSheet& sheet) {
    // Starts from an empty file, so nothing of the round that SCORES held before is carried over.
    RecordFile scores(scoresFile.length, scoresFile.filler);
    for (int k = 1; k <= sheet.boardCount(); ++k) {
        scores.set(k, sheet.board(k).text());
    }
    return scores;
}

// Until the round is complete SCORES still holds the posted round, which the result list
// reads; so the results go to a file of their own, and SCORES comes with phase 3. The result
// that completes the round goes straight into that commit: a crash then leaves the draft
// without it or the complete round, never a full draft in a round still open.
void saveWhileOpen(Entry& entry) {
    if (!entry.sheet.complete()) {
        entry.slot.replace(resultDraftBase, formatResultDraft(entry.sheet.draft()));
        return;
    }
    // From here on complete() is true, and the next save goes through saveComplete.
    entry.control.phase = Phase::ResultsEntered;
    entry.control.handOver = HandOver::None;
    Commit commit(entry.slot.directory());
    commit.put(entry.slot.fileName(scoresFile.base), scoresOf(entry.sheet).content());
    commit.put(entry.slot.fileName(controlRecordBase), formatControlRecord(entry.control));
    commit.remove(entry.slot.fileName(resultDraftBase));
    commit.apply();
    entry.message = entry.texts().inserted(text::StatusResultsEntered, numberItem(entry.sheet.round()));
}

void saveComplete(Entry& entry) {
    // The file is read again and only the records of this round's boards are replaced; records
    // behind them stay as they are.
    RecordFile scores = readRecordFile(entry.slot, scoresFile);
    for (int k = 1; k <= entry.sheet.boardCount(); ++k) {
        scores.set(k, entry.sheet.board(k).text());
    }
    writeRecordFile(entry.slot, scoresFile, scores);
}

void save(Entry& entry) {
    // The phase is tested, not the sheet: the result that fills the last open board still finds
    // the round open and so takes the path that changes the phase.
    if (entry.complete()) {
        saveComplete(entry);
    } else {
        saveWhileOpen(entry);
    }
}

// Answers ----------------------------------------------------------------------------

std::string refusalText(const Entry& entry, ResultRefusal refusal) {
    switch (refusal) {
        case ResultRefusal::NotAKey:
            return entry.text(text::NotAResultKey);
        case ResultRefusal::ForfeitNeedsWinner:
            return entry.text(text::ForfeitNeedsWinner);
        case ResultRefusal::ByeIsDecided:
            return entry.text(text::ByeIsDecided);
        case ResultRefusal::None:
            break;
    }
    return {};
}

// A reading of board k: taken and saved, or refused with its message.
void enter(Entry& entry, int k, const ResultReading& reading) {
    if (reading.refusal != ResultRefusal::None) {
        // Matters when the board was named by its number: the marker moves there, so the next line
        // typed corrects that board.
        entry.current = k;
        entry.message = refusalText(entry, reading.refusal);
        return;
    }
    entry.sheet.setResult(k, reading.area);
    // Saved after each result, so leaving the screen needs no save of its own.
    save(entry);
    entry.current = entry.sheet.nextBoard(k);
}

// A board number, alone (go there) or followed by its result.
void enterByNumber(Entry& entry, const ScreenAnswer& answer) {
    // More than four characters count as board 0 without being converted, since std::stol throws
    // on a number too long for it; "12345" is thus refused below as no such board.
    const long k = answer.board.size() > 4 ? 0 : std::stol(std::string(answer.board));
    if (k < 1 || k > entry.sheet.boardCount()) {
        entry.message = entry.text(text::NoSuchBoard);
        return;
    }
    // A number alone only moves the marker; neither the sheet nor the disk changes.
    if (answer.command == ScreenCommand::Board) {
        entry.current = static_cast<int>(k);
        return;
    }
    enter(entry, static_cast<int>(k), readResult(entry.keys, answer.result, entry.sheet.board(static_cast<int>(k))));
}

// False when the director leaves. The screen's own commands come before the keys, which
// therefore never hold one.
bool answer(Entry& entry, const std::string& typed) {
    if (typed.empty()) {
        // Enter goes to the next board and from the last back to the first: of 20 boards, 7 leads
        // to 8 and 20 to 20 % 20 + 1 = 1. The test for no boards avoids a division by zero.
        entry.current = entry.sheet.boardCount() == 0 ? 1 : entry.current % entry.sheet.boardCount() + 1;
        return true;
    }
    const ScreenAnswer command = readScreenAnswer(entry.texts(), entry.keys, typed);
    switch (command.command) {
        case ScreenCommand::Leave:
        // Both ways of leaving are alike here, because each accepted result is already on disk.
        case ScreenCommand::LeaveUnsaved:
            return false;
        case ScreenCommand::Board:
        case ScreenCommand::BoardAndResult:
            enterByNumber(entry, command);
            return true;
        case ScreenCommand::None:
            break;
    }
    // Without boards there is none for the marker to name, so this must come before the sheet is
    // asked for the current one.
    if (entry.sheet.boardCount() == 0) {
        entry.message = entry.text(text::NotAResultKey);
        return true;
    }
    enter(entry, entry.current, readResult(entry.keys, typed, entry.sheet.board(entry.current)));
    return true;
}

// Start ------------------------------------------------------------------------------

// Why there is nothing to enter, if there is nothing.
std::optional<TextId> nothingToEnter(const ControlRecord& control) {
    // Tested first, because after the last round there is no next one to pair and the message
    // about pairing would mislead.
    if (control.postedRounds >= maxRounds) {
        return text::AllSeventeenRoundsPosted;
    }
    if (control.effectivePhase() == Phase::Unpaired) {
        return text::StatusNextRoundNotPaired;
    }
    return std::nullopt;
}

Program runResults(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    const TitleLines titles = readTitleLines(slot);
    // Settled before the keys are fetched and the boards are read, as both are needed only when
    // there is something to enter.
    if (const auto reason = nothingToEnter(control)) {
        desk.clear();
        desk.showTitleLines(titles);
        desk.showLine(desk.text(*reason));
        desk.showLine(desk.text(text::PressEnter));
        desk.waitForEnter();
        return Program::MainDesk;
    }
    const auto keys = keysToTypeWith(desk, slot);
    // Without keys the director goes back to the main desk, and nothing has been written here.
    if (!keys) {
        return Program::MainDesk;
    }
    // The round being played is the one after the last posted: with 4 posted, results are entered
    // for round 5.
    const int round = control.postedRounds + 1;
    // An open round takes its boards from the pairings, as SCORES still holds the round before.
    // Once the results are complete, the boards come from SCORES with their results and can be
    // corrected.
    const bool open = control.effectivePhase() == Phase::Paired;
    Entry entry{desk,
                slot,
                control,
                titles,
                *keys,
                readPlayerRecords(slot, namesFile, control.playerCount),
                RoundSheet(round, readBoards(slot, open ? pairsFile : scoresFile, control, round)),
                1,
                {}};
    if (open) {
        // Results typed in an earlier session come back first, and then the byes are set on the
        // sheet.
        entry.sheet.takeUp(readResultDraft(slot));
        entry.sheet.presetByes();
        // Draft and byes may already fill the sheet. As save otherwise runs only after a typed
        // result, the round is completed here.
        if (entry.sheet.complete()) {
            saveWhileOpen(entry);
        }
    }
    // Starting from 0, before the first board, lets the sheet choose where entry begins.
    entry.current = entry.sheet.nextBoard(0);
    for (;;) {
        showSheet(entry);
        desk.moveTo(promptRow);
        const std::string prompt = entry.texts().inserted(text::PromptBoardResult, numberString(entry.current)) + " ";
        // False means that the director leaves; other answers, refused ones included, lead to a
        // redrawn sheet with its message.
        if (!answer(entry, desk.askWholeLine(prompt))) {
            break;
        }
    }
    desk.clear();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry resultsProgram() {
    return {Program::Results, Trap::None, runResults};
}

}  // namespace swiss::installation

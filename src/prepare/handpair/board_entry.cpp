/*
 * Holds the dialogue for typing boards, either one chosen board at a time or the whole round from
 * board 1. Both ways go through enterBoard, which asks for White and Black, shows the resulting
 * pair and writes to the board table only after the director confirms. Its result steers the
 * caller: an abandoned entry ends the dialogue, while a rejected one leaves the board as it was
 * and the caller asks again.
 */
#include "prepare/handpair/editor.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {
namespace {

// Typed for White or Black, it leaves the entry; the boards accepted so far stay.
constexpr int abandonEntry = 1000;

}  // namespace

Editor::After Editor::changeBoards() {
    for (;;) {
        const std::optional<int> board = askBoardToChange();
        if (!board) {
            return After::Redraw;
        }
        // Accepted and rejected entries both go back to the question which board to change.
        if (enterBoard(*board) == Entry::Abandoned) {
            return After::Redraw;
        }
    }
}

Editor::After Editor::enterAllBoards() {
    // The table is emptied before the first question, so abandoning at board 1 leaves no boards at
    // all.
    boards_.emptyAll();
    // The loop header does not advance the board: after a rejected entry the same board is asked
    // for again.
    for (int board = 1; board <= boards_.limit();) {
        showHead();
        const Entry entry = enterBoard(board);
        if (entry == Entry::Abandoned) {
            break;
        }
        if (entry == Entry::Accepted) {
            ++board;
        }
    }
    return After::Redraw;
}

// Nullopt when the director goes back to the menu.
std::optional<int> Editor::askBoardToChange() {
    showHead();
    desk_.moveTo(countRow);
    desk_.show(boardsFilledLine());
    for (;;) {
        desk_.clearRow(firstQuestionRow);
        const int board = typedWholeNumber(desk_.ask(text(text::PromptBoardToChange)));
        if (board < 1) {
            return std::nullopt;
        }
        // A number below 1 leaves the dialogue, but one above the limit is simply asked for again.
        if (board <= boards_.limit()) {
            showBoardNowOn(board);
            return board;
        }
    }
}

void Editor::showBoardNowOn(int board) {
    const Board& pair = boards_[board];
    if (pair.filled) {
        desk_.moveTo(nowOnBoardRow);
        desk_.show(text(text::NowOnBoard) + numberItem(board) + "  " + pairText(pair.white, pair.black));
        return;
    }
    showHead();
    desk_.show(text(text::BoardStillEmpty));
}

Editor::Entry Editor::enterBoard(int board) {
    desk_.moveTo(boardRow);
    desk_.show(text(text::BoardWord) + numberItem(board));
    for (;;) {
        const std::optional<int> white = askPlayer(whiteRow, text(text::PromptWhiteNumber));
        if (!white) {
            return Entry::Abandoned;
        }
        const std::optional<int> black = askPlayer(blackRow, text(text::PromptBlackNumber));
        if (!black) {
            return Entry::Abandoned;
        }
        // Two zeros would make an empty board, so the entry starts over from White.
        if (*white == 0 && *black == 0) {
            desk_.clearRow(blackRow);
            continue;
        }
        // The names shown are those that will be stored, since fill seats the same numbers the
        // same way. White 0 and Black 7 show player 7 as White against the bye.
        const Board typed = seated(*white, *black);
        desk_.clearRow(namesRow);
        desk_.show(pairText(typed.white, typed.black));
        if (!confirm()) {
            return Entry::Rejected;
        }
        boards_.fill(board, *white, *black);
        return Entry::Accepted;
    }
}

// A player number 0..N (0: none), or nullopt when the director abandons the entry.
std::optional<int> Editor::askPlayer(int row, const std::string& prompt) {
    for (;;) {
        desk_.clearRow(row);
        const int number = typedWholeNumber(desk_.ask(prompt));
        // The refusal message stands in the row below the question, so that row is cleared after
        // each answer.
        desk_.clearRow(row + 1);
        // Tested before the range, so the abandoning number is never taken for a player.
        if (number == abandonEntry) {
            return std::nullopt;
        }
        if (number >= 0 && number <= roster_.playerCount()) {
            return number;
        }
        desk_.show(text(text::NoSuchPlayerNumber));
    }
}

}  // namespace swiss::prepare

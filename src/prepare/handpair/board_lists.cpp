/*
 * Carries out the menu items that list, swap or check the boards held in memory, whether saved or
 * not. The lists and the check are built as plain lines first, so the printer and the screen get
 * the same text from listLines or checkLines. The menu offers these actions only when a board is
 * filled; the range questions rely on that, because with a count of 0 no answer could satisfy
 * them.
 */
#include "prepare/handpair/editor.hpp"
#include "prepare/handpair/pairing_check.hpp"
#include "prepare/handpair/screen_pages.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {

Editor::After Editor::printList() {
    showListHead(text(text::HeadingListBoardsPrinter));
    const auto [first, last] = askRange(text(text::AskFirstBoardToPrint), text(text::AskLastBoardToPrint));
    // The printed list carries its own title lines and round line, whereas showInPages is handed
    // them separately.
    std::vector<std::string> lines = {titles_.shown(1), titles_.shown(2), "", roundLine()};
    const std::vector<std::string> boards = listLines(first, last);
    lines.insert(lines.end(), boards.begin(), boards.end());
    printLines(desk_, lines, true);
    return After::Redraw;
}

Editor::After Editor::showList() {
    showListHead(text(text::HeadingListBoardsScreen));
    const auto [first, last] = askRange(text(text::AskFirstBoardToShow), text(text::AskLastBoardToShow));
    showInPages(desk_, titles_, {roundLine()}, listLines(first, last), text(text::PressEnter), text(text::PressEnter));
    return After::Redraw;
}

Editor::After Editor::swapBoards() {
    showListHead(text(text::ItemSwapBoards));
    const int a = askNumber(firstQuestionRow, text(text::AskFirstSwapBoard), 1, boards_.filledCount());
    const int b = askNumber(secondQuestionRow, text(text::AskSecondSwapBoard), 1, boards_.filledCount());
    desk_.moveTo(swapLinesRow);
    desk_.showLine(roundLine());
    // Both boards are shown as they stand before the swap; without a yes the table stays
    // unchanged.
    desk_.showLine(boardLine(a));
    desk_.showLine(boardLine(b));
    if (confirm()) {
        // Whole boards change places, so each pair keeps its colours. The same number typed twice
        // changes nothing.
        boards_.swap(a, b);
    }
    return After::Redraw;
}

// The printed check carries neither heading nor page end, and leaves the menu standing.
Editor::After Editor::printCheck() {
    printLines(desk_, checkLines(), false);
    return After::AskAgain;
}

Editor::After Editor::showCheck() {
    showInPages(desk_, titles_, {}, checkLines(), text(text::PressEnter), text(text::PressEnter));
    return After::Redraw;
}

void Editor::showListHead(const std::string& heading) {
    showHead();
    desk_.showLine(heading);
    desk_.show(boardsFilledLine());
}

// A list runs over boards 1 to the count of filled boards, the count its head line shows.
std::pair<int, int> Editor::askRange(const std::string& firstPrompt, const std::string& lastPrompt) {
    const int count = boards_.filledCount();
    const int first = askNumber(firstQuestionRow, firstPrompt, 1, count);
    // The first answer is the lower limit for the last: with 6 boards filled and 3 as the first,
    // only 3 to 6 are accepted.
    const int last = askNumber(secondQuestionRow, lastPrompt, first, count);
    return {first, last};
}

std::vector<std::string> Editor::listLines(int first, int last) const {
    std::vector<std::string> lines;
    for (int board = first; board <= last; ++board) {
        lines.push_back("  " + boardLine(board));
    }
    return lines;
}

std::vector<std::string> Editor::checkLines() const {
    std::vector<std::string> lines = findingLines(checkPairing(boards_, roster_), roster_, desk_.texts());
    // A check without findings still gives one line, so the director sees that it ran.
    if (lines.empty()) {
        lines.push_back(text(text::CheckFindsNothing));
    }
    return lines;
}

}  // namespace swiss::prepare

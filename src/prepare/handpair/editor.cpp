/*
 * Runs the menu for pairing a round by hand and does its loading and saving. One table of items
 * both draws the menu and selects the action for an answer. Each action works on the boards in
 * memory and returns whether the menu must be drawn again or only its question repeated. Nothing
 * reaches the files until save, which first refuses pairings with placement findings and then
 * commits the boards and the control record together. The number and name helpers further down
 * serve the other editor dialogues too.
 */
#include "prepare/handpair/editor.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "prepare/handpair/pairing_check.hpp"
#include "prepare/handpair/screen_pages.hpp"
#include "store/dialogue/frame.hpp"
#include "store/dialogue/keys.hpp"
#include "store/dialogue/questions.hpp"
#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {

// One menu line with the action behind it. An item with needsBoards set is refused while no board
// is filled, so its action can count on at least one.
struct Editor::MenuItem {
    TextId text;
    int key;
    bool needsBoards;
    After (Editor::*action)();
};

const std::vector<Editor::MenuItem>& Editor::menuItems() {
    static const std::vector<MenuItem> items = {
        {text::ItemChangeBoards, 1, true, &Editor::changeBoards},
        {text::ItemEnterAllBoards, 2, false, &Editor::enterAllBoards},
        {text::ItemRuleCheckPrinter, 3, true, &Editor::printCheck},
        {text::ItemRuleCheckScreen, 4, true, &Editor::showCheck},
        {text::ItemListBoardsPrinter, 5, true, &Editor::printList},
        {text::ItemListBoardsScreen, 6, true, &Editor::showList},
        {text::ItemSwapBoards, 7, true, &Editor::swapBoards},
        {text::ItemLoadPairing, 8, false, &Editor::loadBoards},
        {text::ItemSavePairing, 9, true, &Editor::save},
    };
    return items;
}

// The board limit is asked of the member roster_, as the parameter has already been moved from.
// Members are initialised in the order of their declaration, so roster_ must be declared before
// boards_.
Editor::Editor(Desk& desk, const Slot& slot, const ControlRecord& control, TitleLines titles, Roster roster)
    : desk_(desk),
      slot_(slot),
      control_(control),
      titles_(std::move(titles)),
      roster_(std::move(roster)),
      boards_(roster_.boardLimit()) {}

Program Editor::run() {
    showMenu();
    for (;;) {
        desk_.clearRow(menuPromptRow);
        const std::string answer = desk_.ask(text(text::PromptHandPairMenu));
        // The old message is cleared only after the next answer, so it stays readable while the
        // question waits.
        desk_.clearRow(messageRow);
        if (answer == "0") {
            return Program::MainDesk;
        }
        // An answer that fits no item gives key 0, which no item has, so the question is repeated.
        const auto item = std::ranges::find(menuItems(), menuKey(answer), &MenuItem::key);
        if (item == menuItems().end()) {
            continue;
        }
        if (item->needsBoards && boards_.filledCount() == 0) {
            showMessage(text(text::NoBoardsYet));
            continue;
        }
        // Drawing the menu clears the screen, so an action that leaves a message for the director
        // returns AskAgain instead.
        if ((this->*item->action)() == After::Redraw) {
            showMenu();
        }
    }
}

void Editor::showMenu() {
    showHead();
    desk_.showLine(text(text::HeadingPairByHand));
    for (const MenuItem& item : menuItems()) {
        desk_.showLine(text(item.text) + rightAligned(std::to_string(item.key), 3));
    }
    desk_.showLine(text(text::ItemLeaveWithoutSaving) + rightAligned("0", 3));
}

void Editor::showMessage(const std::string& message) {
    desk_.clearRow(messageRow);
    desk_.show(message);
}

Editor::After Editor::loadBoards() {
    const int stored = control_.boardsOf(roster_.round());
    std::optional<RecordFile> pairs;
    try {
        pairs = readBoardFile(slot_, pairsFile, stored);
    } catch (const RunTimeError& error) {
        // The editor is the way to make the pairing anew, so a damaged stored one is named
        // and left alone, and the boards typed so far stay.
        showMessage(errorLine(error));
        return After::AskAgain;
    }
    // The table is replaced before the stored count is tested, so loading a round without a stored
    // pairing also empties the boards typed so far.
    boards_.load(pairs->firstRecords(std::min(stored, boards_.limit())), roster_.playerCount());
    if (stored <= 0) {
        showMessage(text(text::NoStoredPairing));
        return After::AskAgain;
    }
    // With a limit of 10 and 8 boards filled, 2 are missing and the message gives the number; a
    // single missing board has its own wording. Stored records that name no valid player count as
    // missing too.
    const int missing = boards_.limit() - boards_.filledCount();
    if (missing > 1) {
        showMessage(numberItem(missing) + text(text::BoardsStillMissing));
    } else if (missing == 1) {
        showMessage(text(text::OneBoardMissing));
    } else {
        showMessage(boardsFilledLine());
    }
    return After::AskAgain;
}

Editor::After Editor::save() {
    // Only placement findings block the save. The full check is a separate menu item and does not
    // have to be run first.
    const std::vector<Finding> refused = placementFindings(boards_, roster_);
    if (!refused.empty()) {
        showInPages(desk_, titles_, {}, findingLines(refused, roster_, desk_.texts()), text(text::PairingNotSaved),
                    text(text::PressEnter));
        // The pages of findings have taken over the screen, so the menu has to be drawn again.
        return After::Redraw;
    }
    commitPairing();
    showMessage(text(text::PairingSaved));
    return After::AskAgain;
}

// The boards and the board count with the phase are one step: a crash leaves both old or
// both new. The filled boards are stored closed up, so the board count covers them all.
void Editor::commitPairing() {
    RecordFile pairs = readRecordFile(slot_, pairsFile);
    const std::vector<BoardRecord> filled = boards_.filledRecords();
    // With only boards 1 and 3 filled, board 3 is written as record 2. The table in memory keeps
    // its gap.
    for (std::size_t i = 0; i < filled.size(); ++i) {
        pairs.set(static_cast<int>(i) + 1, filled[i].text());
    }
    const int count = static_cast<int>(filled.size());
    control_.setBoards(roster_.round(), count);
    // A partial pairing may be saved, but it sets the phase to Unpaired even if the round was
    // fully paired before.
    control_.phase = count == boards_.limit() ? Phase::Paired : Phase::Unpaired;
    Commit commit(slot_.directory());
    commit.put(slot_.fileName(pairsFile.base), pairs.content());
    commit.put(slot_.fileName(controlRecordBase), formatControlRecord(control_));
    commit.apply();
}

void Editor::showHead() {
    desk_.clear();
    desk_.showTitleLines(titles_);
}

bool Editor::confirm() {
    return askYesNo(desk_, text(text::AskInputCorrect) + "  " + yesOrNo(desk_.texts()) + "  ", confirmRow);
}

// Enter reads as 0, so it is asked again like any number outside the range.
int Editor::askNumber(int row, const std::string& prompt, int low, int high) {
    // The only way out is a number in the range, so low must not exceed high.
    for (;;) {
        desk_.clearRow(row);
        const int value = typedWholeNumber(desk_.ask(prompt));
        if (value >= low && value <= high) {
            return value;
        }
    }
}

std::string Editor::boardsFilledLine() const {
    return numberItem(boards_.filledCount()) + text(text::BoardsFilled);
}

std::string Editor::roundLine() const {
    return text(text::PairingOfRound) + " " + numberItem(roster_.round());
}

std::string Editor::boardLine(int board) const {
    const Board& pair = boards_[board];
    // An empty board shows just its number.
    std::string line = rightAligned(board, 3);
    if (pair.filled) {
        line += "   " + listedName(pair.white) + " - " + listedName(pair.black);
    }
    return line;
}

// In a list the names stand in columns; the bye board shows the bye in Black's column.
std::string Editor::listedName(int player) const {
    // The bye text is padded to the length of a name so that the columns stay in line.
    return player == 0 ? leftAligned(text(text::ByeBoardName), namesFile.length) : roster_[player].name;
}

// The two names as a phrase, without the blanks that pad them in the name file.
std::string Editor::pairText(int white, int black) const {
    return trimmedLine(listedName(white)) + " " + text(text::AgainstWord) + " " + trimmedLine(listedName(black));
}

// The item is the answer's value, so "12" chooses none and 1.4 the first.
int menuKey(const std::string& answer) {
    // Anything outside the items becomes 0, the value for no item.
    return valueInRange(answer, 1, lastMenuKey).value_or(0);
}

int typedWholeNumber(const std::string& answer) {
    constexpr double beyondEveryField = 100000;
    // The value is limited before the conversion, because turning a double too large for int into
    // one is undefined: 5000000 comes out as 100000.
    const double value = std::clamp(numericValue(answer), -beyondEveryField, beyondEveryField);
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(roundHalfEven(value));
}

}  // namespace swiss::prepare

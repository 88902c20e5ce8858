/*
 * Runs the title and key editor as a loop: draw the menu, ask for an item, run its action, and
 * start again until item 0 hands control back to the main desk. The result keys are read anew for
 * each drawing of the menu and passed to the chosen action, so a key stored in one round is there
 * for the next. The control record, by contrast, is read once before the loop.
 */
#include "control/titledit/titledit.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "control/titledit/title_editor.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

using Action = void (*)(TitleEditor&, const ResultKeys&);

struct MenuItem {
    int number;
    TextId text;
    bool emptyLineAfter;
    Action action;  // none for the way back
};

// The order here is the order on the screen. chosenItem relies on two things: the last entry is
// the way back, and each number from 1 to lastItem has an entry, because the search result is used
// without a test. A new item therefore changes the array size and lastItem together.
constexpr std::array<MenuItem, 9> menu = {{
    {1, text::ItemFirstTitleLine, true, [](TitleEditor& e, const ResultKeys&) { editTitleLine(e, 1); }},
    {2, text::ItemSecondTitleLine, true, [](TitleEditor& e, const ResultKeys&) { editTitleLine(e, 2); }},
    {3, text::ItemKeyWhiteWins, false,
     [](TitleEditor& e, const ResultKeys& k) { editResultKey(e, k, ResultKey::WhiteWins); }},
    {4, text::ItemKeyDraw, false, [](TitleEditor& e, const ResultKeys& k) { editResultKey(e, k, ResultKey::Draw); }},
    {5, text::ItemKeyBlackWins, true,
     [](TitleEditor& e, const ResultKeys& k) { editResultKey(e, k, ResultKey::BlackWins); }},
    {6, text::ItemKeyPending, true,
     [](TitleEditor& e, const ResultKeys& k) { editResultKey(e, k, ResultKey::StillOpen); }},
    {7, text::ItemPresentSettings, true, [](TitleEditor& e, const ResultKeys&) { showSettings(e); }},
    {8, text::ItemShowTieBreakOrder, true, [](TitleEditor& e, const ResultKeys&) { showTieBreaks(e); }},
    {0, text::ItemBackToMainMenu, true, nullptr},
}};

constexpr std::size_t literalWidth = 3;
constexpr int lastItem = 8;

// The key file that cannot serve is named once, before the menu: the editor goes on with the
// shipped keys, and storing any key writes all four, which mends the file.
void tellOfShippedKeys(TitleEditor& editor, const RunTimeError& fault) {
    Desk& desk = editor.desk;
    (void)editor.freshScreen();
    const ResultKeys shipped = shippedResultKeys();
    const std::string listed = " " + shipped[ResultKey::WhiteWins] + ", " + shipped[ResultKey::Draw] + ", " +
                               shipped[ResultKey::BlackWins] + editor.text(text::ListAnd) +
                               shipped[ResultKey::StillOpen];
    desk.showLine(fault.what());
    desk.showLine(editor.texts().inserted(text::KeysShippedInstead, listed));
    desk.showLine();
    desk.show(editor.text(text::PressEnter));
    desk.waitForEnter();
    editor.toldOfShippedKeys = true;
}

// Draws the menu; the result keys are read with it, as the key editor starts from them.
ResultKeys showMenu(TitleEditor& editor) {
    Desk& desk = editor.desk;
    // A fault does not stop the menu, since read.keys is returned either way. The notice must come
    // before the redraw below, which would otherwise be wiped by the notice's own screen.
    KeysRead read = readKeysOrShipped(editor.texts(), editor.slot);
    if (read.fault && !editor.toldOfShippedKeys) {
        tellOfShippedKeys(editor, *read.fault);
    }
    (void)editor.freshScreen();
    desk.showLine(editor.text(text::HeadingTitleLinesKeys));
    desk.showLine();
    desk.showLine();
    for (const MenuItem& item : menu) {
        desk.showLine(editor.text(item.text) + rightAligned(item.number, literalWidth));
        if (item.emptyLineAfter) {
            desk.showLine();
        }
    }
    return read.keys;
}

// The item an answer chooses: "0" leaves, a value from 1 to 8 is rounded to its item, and
// anything else chooses nothing.
std::optional<MenuItem> chosenItem(std::string_view answer) {
    // Zero is compared as text because the range below starts at 1; an answer of 00 does not leave
    // by this way.
    if (answer == "0") {
        return menu.back();
    }
    const auto number = valueInRange(answer, 1, lastItem);
    if (!number) {
        return std::nullopt;
    }
    return *std::find_if(menu.begin(), menu.end(), [&](const MenuItem& item) { return item.number == *number; });
}

Program runTitlEdit(Desk& desk) {
    desk.clear();
    // The slot is taken once here, so all actions of this run work on the same one.
    TitleEditor editor{desk, desk.activeSlot(), {}, false};
    editor.control = readControlRecord(editor.slot);
    for (;;) {
        const ResultKeys keys = showMenu(editor);
        const auto item = chosenItem(desk.ask(editor.text(text::PromptTitleMenu)));
        if (!item) {
            continue;
        }
        // The way back has no function to call, so this test must stand before the call below.
        if (item->action == nullptr) {
            return Program::MainDesk;
        }
        item->action(editor, keys);
    }
}

}  // namespace

// The file is read on each call, so a title stored a moment ago already heads the next screen. The
// lines are returned so that a caller can edit them without a second read.
TitleLines TitleEditor::freshScreen() const {
    TitleLines titles = readTitleLines(slot);
    desk.clear();
    desk.showTitleLines(titles);
    return titles;
}

ProgramEntry titlEditProgram() {
    return {Program::TitlEdit, Trap::None, runTitlEdit};
}

}  // namespace swiss::control

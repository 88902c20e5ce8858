#include "control/ruleedit/ruleedit.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "control/ruleedit/rule_editor.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

struct MenuItem {
    int number;
    TextId text;
    bool beforeFirstPostingOnly;  // posted rounds have already credited pending games by it
    void (*action)(RuleEditor&);  // none for the way back
};

// The items are numbered from 5 on; 1 to 4 choose nothing.
constexpr std::array<MenuItem, 5> menu = {{
    {5, text::ItemSparePoints, false, editSpareDigit},
    {6, text::ItemSearchInterval, false, editPromptInterval},
    {7, text::ItemTieBreakOrder, false, editTieBreakOrder},
    {8, text::ItemProvisionalPoints, true, editProvisionalPoints},
    {0, text::ItemBackToMainMenu, false, nullptr},
}};

constexpr std::size_t literalWidth = 2;

bool offered(const MenuItem& item, const ControlRecord& control) {
    return !item.beforeFirstPostingOnly || control.postedRounds <= 0;
}

void showMenu(const RuleEditor& editor) {
    Desk& desk = editor.desk;
    editor.freshScreen();
    desk.showLine(editor.text(text::HeadingTournamentRules));
    for (const MenuItem& item : menu) {
        if (offered(item, editor.control)) {
            desk.showLine();
            desk.showLine(editor.text(item.text) + rightAligned(item.number, literalWidth));
        }
    }
    desk.showLine();
}

// The item an answer chooses: "0" the way back; a value from 1 to the last item offered,
// rounded, the item of that number if the menu has it; anything else nothing.
std::optional<MenuItem> chosenItem(std::string_view answer, const ControlRecord& control) {
    if (answer == "0") {
        return menu.back();
    }
    int last = 0;
    for (const MenuItem& item : menu) {
        last = offered(item, control) ? std::max(last, item.number) : last;
    }
    const auto number = valueInRange(answer, 1, last);
    for (const MenuItem& item : menu) {
        if (number && item.number == *number) {
            return item;
        }
    }
    return std::nullopt;
}

Program runRuleEdit(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    RuleEditor editor{desk, slot, readTitleLines(slot), readControlRecord(slot)};
    for (;;) {
        showMenu(editor);
        const auto item = chosenItem(desk.ask(editor.text(text::PromptRuleMenu)), editor.control);
        if (!item) {
            continue;
        }
        if (item->action == nullptr) {
            return Program::MainDesk;
        }
        item->action(editor);
    }
}

}  // namespace

ProgramEntry ruleEditProgram() {
    return {Program::RuleEdit, Trap::None, runRuleEdit};
}

}  // namespace swiss::control

#include <string>
#include <vector>

#include "control/ruleedit/rule_editor.hpp"
#include "control/rules/rule_texts.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr std::size_t codeLiteralWidth = 4;
constexpr std::size_t changeGap = 22;  // blanks between the offer to change and its number
constexpr int changeItem = 1;

void showOrder(const RuleEditor& editor, const TieBreakOrder& order) {
    editor.freshScreen();
    editor.desk.showLine(editor.text(text::HeadingTournamentRules));
    editor.desk.showLine();
    editor.desk.showLine(editor.text(text::ItemTieBreakOrder));
    showTieBreakOrder(editor.desk, order);
}

// One list of the choice: its heading, a line for each code it offers, the prompt; asked
// until a code of the list is typed.
struct CodeList {
    TextId heading;
    int lowest;
    int highest;
    std::vector<int> taken;
    TextId (*name)(int code);
};

int chooseFrom(const RuleEditor& editor, const CodeList& list) {
    Desk& desk = editor.desk;
    for (;;) {
        editor.freshScreen();
        desk.showLine(editor.text(list.heading));
        desk.showLine();
        for (int code = 1; code <= list.highest; ++code) {
            if (!listChoice(code, list.lowest, list.highest, list.taken)) {
                continue;
            }
            desk.showLine(editor.text(list.name(code)) + rightAligned(code, codeLiteralWidth));
        }
        if (list.lowest == TieBreakOrder::none) {
            desk.showLine();
            desk.showLine(editor.text(text::TieBreakNone) + rightAligned(TieBreakOrder::none, codeLiteralWidth));
        }
        desk.showLine();
        const auto code = listChoice(numericValue(desk.ask(editor.text(text::PromptPleaseSelect))), list.lowest,
                                     list.highest, list.taken);
        if (code) {
            return *code;
        }
    }
}

// The primary system, then, unless it ranks alone, a second tie-break and a third (or none),
// each different from those before it.
TieBreakOrder chooseTieBreakOrder(const RuleEditor& editor) {
    TieBreakOrder order;
    order.primary = chooseFrom(editor, {text::FirstTieBreak, 1, TieBreakOrder::lastPrimary, {}, primarySystemName});
    if (order.primaryRanksAlone()) {
        return order;
    }
    order.second =
        chooseFrom(editor, {text::SecondTieBreak, 1, TieBreakOrder::lastCode, {order.primary}, tieBreakName});
    order.third = chooseFrom(editor, {text::ThirdTieBreak,
                                      TieBreakOrder::none,
                                      TieBreakOrder::lastCode,
                                      {order.primary, order.second},
                                      tieBreakName});
    return order;
}

// The stored order and the offer to change it: true when the director takes the offer.
bool wantsChange(const RuleEditor& editor) {
    Desk& desk = editor.desk;
    for (;;) {
        showOrder(editor, TieBreakOrder::decode(editor.control.tieBreaks));
        desk.showLine();
        desk.showLine();
        desk.showLine(editor.text(text::ItemChangeTieBreakOrder) + std::string(changeGap, ' ') +
                      std::to_string(changeItem));
        desk.showLine();
        const std::string answer = desk.ask(editor.text(text::HintEnterKeeps));
        if (answer.empty()) {
            return false;
        }
        if (numericValue(answer) == changeItem) {
            return true;
        }
    }
}

}  // namespace

void editTieBreakOrder(RuleEditor& editor) {
    while (wantsChange(editor)) {
        const TieBreakOrder chosen = chooseTieBreakOrder(editor);
        showOrder(editor, chosen);
        if (editor.storeThisChoice()) {
            editor.control.tieBreaks = chosen.code();
            editor.save();
            return;
        }
    }
}

}  // namespace swiss::control

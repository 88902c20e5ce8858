/*
 * Holds the steps that the rule editing screens share. A screen changes the control record in
 * memory and then calls save(), which writes all of it.
 */
#include "control/ruleedit/rule_editor.hpp"

#include <algorithm>

#include "store/dialogue/keys.hpp"
#include "store/dialogue/questions.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr int questionRow = 22;

}  // namespace

void RuleEditor::freshScreen() const {
    desk.clear();
    desk.showTitleLines(titles);
}

void RuleEditor::save() {
    writeControlRecord(slot, control);
}

bool RuleEditor::storeThisChoice() const {
    return askYesNo(desk, text(text::AskStoreChoice) + "  " + yesOrNo(desk.texts()) + "   ", questionRow);
}

std::optional<int> listChoice(double value, int lowest, int highest, const std::vector<int>& taken) {
    // The typed value is tested before rounding: with a highest code of 13, 13.4 is refused
    // although it would round to 13, while 2.5 passes and becomes 2.
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    const auto code = static_cast<int>(roundHalfEven(value));
    if (std::find(taken.begin(), taken.end(), code) != taken.end()) {
        return std::nullopt;
    }
    return code;
}

}  // namespace swiss::control

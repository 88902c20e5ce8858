/*
 * Shows the present search interval with its help text and asks for a new one. The whole screen is
 * drawn again for each attempt, until the answer is empty or gives a value from 1 to 32000.
 */
#include "control/ruleedit/rule_editor.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr int largestInterval = 32000;

void showIntervalScreen(const RuleEditor& editor) {
    Desk& desk = editor.desk;
    editor.freshScreen();
    desk.showLine();
    desk.showLine();
    desk.showLine(editor.text(text::ItemSearchInterval));
    desk.showLine();
    for (const TextId line : {text::IntervalHelpLine1, text::IntervalHelpLine2, text::IntervalHelpLine3,
                              text::IntervalHelpLine4, text::IntervalHelpLine5, text::IntervalHelpLine6}) {
        desk.showLine(editor.text(line));
    }
    desk.showLine();
    for (const TextId line : {text::IntervalHelpLine7, text::IntervalHelpLine8, text::IntervalHelpLine9}) {
        desk.showLine(editor.text(line));
    }
    desk.showLine();
    desk.showLine(editor.text(text::LabelPresentInterval) + " " + numberItem(editor.control.promptInterval));
    desk.showLine();
    desk.showLine(editor.text(text::HintEnterKeeps));
    desk.showLine();
}

}  // namespace

void editPromptInterval(RuleEditor& editor) {
    for (;;) {
        showIntervalScreen(editor);
        const std::string answer = editor.desk.ask(editor.text(text::PromptPleaseSelect));
        // Tested before the range, so that Enter alone leaves without rewriting the control
        // record.
        if (answer.empty()) {
            return;
        }
        // An answer outside the range, such as 0 or 40000, gives no value; the loop then asks
        // again without a message, and the interval in memory is still the old one.
        if (const auto interval = valueInRange(answer, 1, largestInterval)) {
            editor.control.promptInterval = *interval;
            editor.save();
            return;
        }
    }
}

}  // namespace swiss::control

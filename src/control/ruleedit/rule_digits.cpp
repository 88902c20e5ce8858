/*
 * Edits the digits packed into the control record's ruleDigits, one screen for the spare digit and
 * one for the points of White and Black. Each screen decodes the packed value, changes its own
 * digits and packs all of them again, so the digits it does not ask about keep their values.
 * Everything is placed by fixed rows, and both screens get their answers through askDigit.
 */
#include <array>

#include "control/ruleedit/rule_editor.hpp"
#include "control/rules/rule_texts.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

// Rows of the spare digit's screen.
constexpr int spareNameRow = 6;
// The three choices fill rows 8 to 10, which leaves them clear of the prompt on row 13.
constexpr int spareChoicesRow = 8;
constexpr int sparePromptRow = 13;

// Rows of the provisional points' screen.
constexpr int whiteNameRow = 6;
constexpr int blackNameRow = 7;
constexpr int pointsChoicesRow = 9;
constexpr int whitePromptRow = 13;
// Each prompt also needs the row below it for a refusal: White uses 13 and 14, Black 16 and 17,
// and the chosen values follow from 19. Moving a prompt must keep both of its rows free.
constexpr int blackPromptRow = 16;
constexpr int whiteChosenRow = 19;
constexpr int blackChosenRow = 20;

constexpr std::size_t choiceLiteralWidth = 3;

// The values a rule digit takes, each with the choice that names it, highest first.
constexpr std::array<std::pair<int, TextId>, 3> digitChoices = {{
    {2, text::ItemOnePoint},
    {1, text::ItemHalfPoint},
    {0, text::ItemNoPoint},
}};

void showDigitChoices(const RuleEditor& editor, int row) {
    editor.desk.moveTo(row);
    for (const auto& [digit, name] : digitChoices) {
        editor.desk.showLine(editor.text(name) + rightAligned(digit, choiceLiteralWidth));
    }
}

void showAt(const RuleEditor& editor, int row, const std::string& line) {
    editor.desk.moveTo(row);
    editor.desk.show(line);
}

std::string named(const RuleEditor& editor, TextId label, const std::string& gap, int digit) {
    return editor.text(label) + gap + ruleDigitName(editor.texts(), digit);
}

// Asks on `row` until a digit or nothing is typed; nothing keeps `digit`. A refusal stands
// on the row below until the answer is good.
int askDigit(const RuleEditor& editor, int row, TextId prompt, int digit) {
    Desk& desk = editor.desk;
    for (;;) {
        // Erases the refused answer before asking again; the refusal itself is on the next row and
        // stays visible.
        desk.clearRow(row);
        const std::string answer = desk.ask(editor.text(prompt));
        // The length is tested too, so "10" and "02" are refused, not read by their first
        // character.
        const bool isDigit = answer.size() == 1 && answer[0] >= '0' && answer[0] <= '2';
        if (answer.empty() || isDigit) {
            desk.clearRow(row + 1);
            // An empty answer returns the old digit unchecked, even one outside 0 to 2; a typed
            // '2' becomes the number 2.
            return answer.empty() ? digit : answer[0] - '0';
        }
        showAt(editor, row + 1, editor.text(text::InvalidInput));
    }
}

}  // namespace

void editSpareDigit(RuleEditor& editor) {
    RuleDigits digits = RuleDigits::decode(editor.control.ruleDigits);
    editor.freshScreen();
    editor.desk.showLine(editor.text(text::HeadingSparePoints));
    showAt(editor, spareNameRow, named(editor, text::LabelSparePoints, " ", digits.spare));
    showDigitChoices(editor, spareChoicesRow);
    digits.spare = askDigit(editor, sparePromptRow, text::PromptNewSpareValue, digits.spare);
    editor.control.ruleDigits = digits.code();
    editor.save();
}

void editProvisionalPoints(RuleEditor& editor) {
    for (;;) {
        // Decoded anew on each pass: after a no, the choice is dropped and the screen starts again
        // from the digits in the record.
        const RuleDigits stored = RuleDigits::decode(editor.control.ruleDigits);
        editor.freshScreen();
        editor.desk.showLine(editor.text(text::HeadingProvisionalPoints));
        showAt(editor, whiteNameRow, named(editor, text::LabelWhitePresentPoints, " ", stored.pendingWhite));
        showAt(editor, blackNameRow, named(editor, text::LabelBlackPresentPoints, " ", stored.pendingBlack));
        showDigitChoices(editor, pointsChoicesRow);
        // Starting from a copy carries the spare digit over, which code() packs together with the
        // two new ones.
        RuleDigits chosen = stored;
        chosen.pendingWhite = askDigit(editor, whitePromptRow, text::PromptWhiteNewPoints, stored.pendingWhite);
        chosen.pendingBlack = askDigit(editor, blackPromptRow, text::PromptBlackNewPoints, stored.pendingBlack);
        showAt(editor, whiteChosenRow, named(editor, text::LabelWhiteNewPoints, "  ", chosen.pendingWhite));
        showAt(editor, blackChosenRow, named(editor, text::LabelBlackNewPoints, "  ", chosen.pendingBlack));
        if (editor.storeThisChoice()) {
            editor.control.ruleDigits = chosen.code();
            editor.save();
            return;
        }
    }
}

}  // namespace swiss::control

#include <algorithm>
#include <array>

#include "control/rules/rule_texts.hpp"
#include "control/titledit/title_editor.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

// A stored code and the name the settings display gives it. A code that no list holds,
// which only a control record from outside the suite has, is shown without a name.
struct Named {
    int code;
    TextId name;
};

constexpr std::array<Named, 3> settingsCodes = {{
    {1, text::SettingsCodeOne},
    {2, text::SettingsCodeTwo},
    {ControlRecord::standardSettings, text::SettingsStandard},
}};

constexpr int pairingSystemTwo = 2;  // a code of no engine of the suite, with a name of its own

// Until a pairing is first asked for, and after the pairing dialogue was left without a
// choice, no system is chosen.
constexpr std::array<Named, 5> pairingSystems = {{
    {static_cast<int>(PairingSystem::None), text::SystemNotChosen},
    {static_cast<int>(PairingSystem::Median), text::SystemMedianGroup},
    {pairingSystemTwo, text::SystemCodeTwo},
    {static_cast<int>(PairingSystem::TopDown), text::SystemTopDown},
    {static_cast<int>(PairingSystem::ColourSeeker), text::SystemColourSeeker},
}};

// The colour letter stored for a bye: 0 Black, 1 none, 2 White.
constexpr std::array<Named, 3> byeColours = {{
    {0, text::ByeColourBlack},
    {1, text::ByeColourNone},
    {2, text::ByeColourWhite},
}};

template <std::size_t N>
std::string nameOf(const TitleEditor& editor, const std::array<Named, N>& names, int code) {
    const auto* found = std::find_if(names.begin(), names.end(), [&](const Named& n) { return n.code == code; });
    return found == names.end() ? std::string() : editor.text(found->name);
}

void showRuleDigits(const TitleEditor& editor) {
    Desk& desk = editor.desk;
    const RuleDigits digits = RuleDigits::decode(editor.control.ruleDigits);
    const auto named = [&](int digit) { return ruleDigitName(editor.texts(), digit); };
    desk.showLine(editor.text(text::HeadingSparePoints));
    desk.showLine(editor.text(text::LabelSparePoints) + " " + named(digits.spare));
    desk.showLine();
    desk.showLine(editor.text(text::HeadingProvisionalPoints));
    desk.showLine(editor.text(text::LabelWhitePresentPoints) + " " + named(digits.pendingWhite));
    desk.showLine(editor.text(text::LabelBlackPresentPoints) + " " + named(digits.pendingBlack));
    desk.showLine();
}

void waitToGoBack(const TitleEditor& editor) {
    editor.desk.show(editor.text(text::PressEnterBack));
    editor.desk.waitForEnter();
}

}  // namespace

void showSettings(TitleEditor& editor) {
    Desk& desk = editor.desk;
    const ControlRecord& control = editor.control;
    (void)editor.freshScreen();
    desk.showLine(editor.text(text::ItemPresentSettings));
    desk.showLine();
    desk.showLine(editor.text(text::HeadingSettingsCode));
    desk.showLine(editor.text(text::SelectedWord) + "  " + nameOf(editor, settingsCodes, control.settingsCode));
    desk.showLine();
    desk.showLine(editor.text(text::HeadingPairingSettings));
    desk.showLine(editor.text(text::LabelPairingSystem) + "  " +
                  nameOf(editor, pairingSystems, static_cast<int>(control.pairingSystem)));
    desk.showLine(editor.text(text::LabelByeColour) + "  " + nameOf(editor, byeColours, control.byeColour));
    desk.showLine();
    showRuleDigits(editor);
    waitToGoBack(editor);
}

void showTieBreaks(TitleEditor& editor) {
    Desk& desk = editor.desk;
    (void)editor.freshScreen();
    desk.showLine();
    desk.showLine(editor.text(text::ItemTieBreakOrder));
    showTieBreakOrder(desk, TieBreakOrder::decode(editor.control.tieBreaks));
    desk.showLine();
    waitToGoBack(editor);
}

}  // namespace swiss::control

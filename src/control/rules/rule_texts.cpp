/*
 * Turns the codes of the rule digits and the tie-break order into text names, and shows a whole
 * order on the desk. The tables are indexed by code, so their order must follow the numbering.
 * Primary systems share the tie-break names up to the last coded one and use a second table after
 * it.
 */
#include "control/rules/rule_texts.hpp"

#include <array>

#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

// Indexed by the digit's value.
constexpr std::array<TextId, 3> ruleDigitNames = {text::PointsNone, text::PointsHalf, text::PointsOne};

// Indexed by the code; code 0 is no tie-break.
constexpr std::array<TextId, TieBreakOrder::lastCode + 1> tieBreakNames = {
    text::TieBreakNone,
    text::TieBreakBuchholz,
    text::TieBreakBuchholzAdjusted,
    text::TieBreakCutBuchholz,
    text::TieBreakCutBuchholzAdjusted,
    text::TieBreakMedianBuchholz,
    text::TieBreakMedianBuchholzAdjusted,
    text::TieBreakSonnebornBerger,
    text::TieBreakSonnebornBergerAdjusted,
    text::TieBreakOpponentsBuchholz,
    text::TieBreakOpponentsBuchholzAdjusted,
    text::TieBreakOpponentsCutBuchholz,
    text::TieBreakOpponentsCutBuchholzAdjusted,
    text::TieBreakWins,
};

// The systems after the coded ones, from 7 on.
constexpr std::array<TextId, TieBreakOrder::lastPrimary - TieBreakOrder::lastCodedPrimary> standAloneSystems = {
    text::TieBreakRatingSum, text::TieBreakPerformance};

std::string selectedLine(Desk& desk, TextId label, TextId name) {
    const ScreenTexts& texts = desk.texts();
    return texts[text::SelectedWord] + "  " + texts[label] + ":" + texts[name];
}

}  // namespace

std::string ruleDigitName(const ScreenTexts& texts, int digit) {
    if (digit < 0 || digit >= static_cast<int>(ruleDigitNames.size())) {
        return {};
    }
    return texts[ruleDigitNames[static_cast<std::size_t>(digit)]];
}

TextId tieBreakName(int code) {
    // A negative code becomes a huge index in the cast, so at() throws for it as it does for one
    // past the end.
    return tieBreakNames.at(static_cast<std::size_t>(code));
}

TextId primarySystemName(int system) {
    if (system >= 1 && system <= TieBreakOrder::lastCodedPrimary) {
        return tieBreakName(system);
    }
    // With 6 as the last coded system, system 7 gives index 0 and system 8 index 1; system 0 gives
    // -7, which the cast makes too large for at().
    return standAloneSystems.at(static_cast<std::size_t>(system - TieBreakOrder::lastCodedPrimary - 1));
}

void showTieBreakOrder(Desk& desk, const TieBreakOrder& order) {
    // The names and the early end both come from this converted order, not from the one passed in.
    const TieBreakOrder shown = order.asComputed();
    desk.showLine();
    desk.showLine(selectedLine(desk, text::FirstTieBreak, primarySystemName(shown.primary)));
    if (shown.primaryRanksAlone()) {
        return;
    }
    desk.showLine();
    desk.showLine(selectedLine(desk, text::SecondTieBreak, tieBreakName(shown.second)));
    desk.showLine();
    desk.showLine(selectedLine(desk, text::ThirdTieBreak, tieBreakName(shown.third)));
}

}  // namespace swiss::control

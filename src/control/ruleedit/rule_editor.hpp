#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/dialogue/desk.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::control {

// What RULEEDIT works on: the control record as read at start, changed in memory and
// rewritten whole after every change.
struct RuleEditor {
    Desk& desk;
    Slot slot;
    TitleLines titles;
    ControlRecord control;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& text(TextId id) const { return desk.texts()[id]; }
    // Clears the screen and heads it with the title lines.
    void freshScreen() const;
    // Rewrites the whole control record; the settings code stays as it was read.
    void save();
    // Asks on the bottom question row whether to store what is shown, until a yes or a no
    // key is typed.
    [[nodiscard]] bool storeThisChoice() const;
};

// The rule digit that has no effect; an empty answer keeps it, and the record is rewritten
// either way.
void editSpareDigit(RuleEditor& editor);
// The points a pending game credits White and Black, stored only when confirmed.
void editProvisionalPoints(RuleEditor& editor);
// The thousands of pair tests between the top-down search's questions.
void editPromptInterval(RuleEditor& editor);
// The tie-break order: shown, then chosen anew and stored when confirmed.
void editTieBreakOrder(RuleEditor& editor);

// The code a typed value chooses from one of the tie-break lists, which offers the codes
// from `lowest` to `highest` except those `taken` by the lists before it: the value itself
// must lie in that range and its rounded value (half to even) must not be taken.
std::optional<int> listChoice(double value, int lowest, int highest, const std::vector<int>& taken);

}  // namespace swiss::control

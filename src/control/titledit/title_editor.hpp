#pragma once

#include <string>

#include "store/dialogue/desk.hpp"
#include "store/records/control_record.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::control {

// What TITLEDIT works on. The control record is read once at start and only shown.
struct TitleEditor {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    bool toldOfShippedKeys;  // that the key file could not serve, once a run

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& text(TextId id) const { return desk.texts()[id]; }
    // Clears the screen and heads it with the title lines as TEXTE holds them now.
    TitleLines freshScreen() const;
};

// Title line 1 or 2, centred when stored; an empty answer keeps it.
void editTitleLine(TitleEditor& editor, int line);
// One of the four result keys; an empty answer keeps it, a key that cannot serve is refused.
void editResultKey(TitleEditor& editor, ResultKeys keys, ResultKey which);

// The settings of the control record, until Enter.
void showSettings(TitleEditor& editor);
// The tie-break order, until Enter.
void showTieBreaks(TitleEditor& editor);

}  // namespace swiss::control

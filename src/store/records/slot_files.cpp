/*
 * Sorts the names in a slot's directory by extension and by the settings list, to tell whether a
 * tournament is stored there. One file of the slot that is not a settings file is enough.
 */
#include "store/records/slot_files.hpp"

#include <algorithm>

#include "store/platform/code_page.hpp"

namespace swiss {

bool isOfSlot(const Slot& slot, std::string_view name) {
    const std::string extension = slot.extension();
    // The length test must come first: for a shorter name the unsigned subtraction would wrap and
    // substr would throw.
    return name.size() >= extension.size() && sameLetters(name.substr(name.size() - extension.size()), extension);
}

bool isSettingsFile(const Slot& slot, std::string_view name) {
    return std::any_of(settingsBases.begin(), settingsBases.end(),
                       [&](std::string_view base) { return sameLetters(name, slot.fileName(base)); });
}

bool holdsTournament(const Slot& slot) {
    const auto names = slot.directory().names();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return isOfSlot(slot, name) && !isSettingsFile(slot, name); });
}

}  // namespace swiss

#pragma once

#include <array>
#include <string_view>

#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"

namespace swiss {

// The settings of a slot: what SETUP gives a slot that was never used and what a wipe
// leaves in one. Every other file of a slot belongs to its tournament.
inline constexpr std::array<std::string_view, 4> settingsBases = {titleLinesBase, resultKeysBase, controlRecordBase,
                                                                  printParametersBase};

// Whether the name, in any letter case, carries the slot's extension.
[[nodiscard]] bool isOfSlot(const Slot& slot, std::string_view name);
[[nodiscard]] bool isSettingsFile(const Slot& slot, std::string_view name);
// Whether the slot holds a file of a tournament (players, histories, pairings, standings,
// lists, a step's mark): such a slot is no new one, even when a settings file is gone.
[[nodiscard]] bool holdsTournament(const Slot& slot);

}  // namespace swiss

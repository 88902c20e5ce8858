#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/platform/files.hpp"
#include "store/records/slot.hpp"

namespace swiss {

// An empty file that stands in a slot while a step is only half done: the program that
// began it puts the mark in the same commit as its changes, the program that finishes the
// step removes it in its own commit, and MAINDESK starts that program while the mark is
// there. So a crash between the two programs leaves nothing half done behind. When the
// finishing program stops on a file, what stopped it is written into the mark, and
// MAINDESK shows that instead of starting a program that would only stop again.
struct SlotMark {
    std::string_view base;

    void put(Commit& commit, const Slot& slot) const { commit.put(slot.fileName(base), ""); }
    void clear(Commit& commit, const Slot& slot) const { commit.remove(slot.fileName(base)); }
    [[nodiscard]] bool standsIn(const Slot& slot) const { return slot.has(base); }

    void noteStop(Slot& slot, std::string_view why) const { slot.replace(base, why); }
    // What stopped the finishing program; nullopt while it has not stopped.
    [[nodiscard]] std::optional<std::string> stop(const Slot& slot) const {
        auto why = slot.read(base);
        return why && !why->empty() ? why : std::nullopt;
    }
};

// REBUILD: a slot's game histories have changed and the derived values are not yet rebuilt
// from them (DERIVE finishes the step).
inline constexpr SlotMark rebuildMark{"REBUILD"};

// REORDER: an engine's pairing waits for its boards to be put in board order (BOARDSEQ
// finishes the step).
inline constexpr SlotMark boardOrderMark{"REORDER"};

}  // namespace swiss

#pragma once

#include <string_view>

#include "store/platform/files.hpp"
#include "store/records/slot.hpp"

namespace swiss {

// REBUILD: present while a slot's game histories have changed and the derived values are
// not yet rebuilt from them. A step that changes the histories puts it in the same commit;
// the rebuild removes it in its own commit, and MAINDESK starts the rebuild while it is there.
inline constexpr std::string_view rebuildMarkBase = "REBUILD";

inline void markRebuildDue(Commit& commit, const Slot& slot) {
    commit.put(slot.fileName(rebuildMarkBase), "");
}
inline void clearRebuildDue(Commit& commit, const Slot& slot) {
    commit.remove(slot.fileName(rebuildMarkBase));
}
inline bool rebuildDue(const Slot& slot) {
    return slot.has(rebuildMarkBase);
}

}  // namespace swiss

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

// REORDER: present while an engine's pairing waits for its boards to be put in board order.
// The engine puts it in the commit of its pairing and BOARDSEQ removes it in its own, so
// that a crash between them leaves no pairing in the engine's order: MAINDESK starts
// BOARDSEQ while the mark is there.
inline constexpr std::string_view boardOrderMarkBase = "REORDER";

inline void markBoardOrderDue(Commit& commit, const Slot& slot) {
    commit.put(slot.fileName(boardOrderMarkBase), "");
}
inline void clearBoardOrderDue(Commit& commit, const Slot& slot) {
    commit.remove(slot.fileName(boardOrderMarkBase));
}
inline bool boardOrderDue(const Slot& slot) {
    return slot.has(boardOrderMarkBase);
}

}  // namespace swiss

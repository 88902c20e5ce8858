#pragma once

#include <vector>

#include "scoring/pending/game_lines.hpp"
#include "scoring/pending/games.hpp"
#include "store/dialogue/desk.hpp"

namespace swiss::scoring {

enum class EntryEnd { Save, LeaveUnsaved };

// The result entry, twenty games to a page: the director confirms each page with the yes
// key, or picks a game of the page and types its result, which stays in `games` until the
// last page is confirmed. "zzz" or "ZZZ" at a result leaves without saving anything, before
// any key is looked at.
EntryEnd enterResults(Desk& desk, const ListTitles& titles, const GameLines& lines, const ResultKeys& keys,
                      std::vector<PendingGame>& games);

}  // namespace swiss::scoring

#pragma once

#include <optional>

#include "standings/standprt/standings_list.hpp"
#include "store/dialogue/desk.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::standings {

// The kind of list, on a cleared screen under the title lines and the device's heading;
// nullopt when the director goes back with "0".
std::optional<ListKind> askListKind(Desk& desk, const TitleLines& titles, TextId deviceWord);

// Interim or final standings, below the kind question; nullopt for "0". The final standings
// are refused while games are pending, and the question asked again.
std::optional<ListTitle> askListTitle(Desk& desk, bool gamesPending);

}  // namespace swiss::standings

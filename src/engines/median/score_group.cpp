/*
 * Asks the meeting rule about one player against each listed other, stopping at the first allowed;
 * an empty list gives false.
 */
#include "engines/median/score_group.hpp"

#include <algorithm>

namespace swiss::engines::median {

bool meetsAnyone(const MeetingRule& rule, int player, const std::vector<int>& players, bool relaxed) {
    return std::ranges::any_of(players, [&](int other) { return rule.mayMeet(player, other, relaxed); });
}

}  // namespace swiss::engines::median

#pragma once

#include <cstdint>
#include <vector>

#include "engines/frame/progress.hpp"
#include "engines/frame/rules.hpp"
#include "engines/median/median.hpp"

namespace swiss::engines::median {

// Where a score group stands: above the median the round is paired from the top down,
// below it from the bottom up, and the median group takes whoever is left.
enum class Part : std::uint8_t { Top, Bottom, Median };

// The three passes over a group: the first keeps every rule, the second drops the club
// rule, the third the float rule too.
enum class Pass : std::uint8_t { First = 1, Second = 2, Third = 3 };

// The players of one group by position 1..n. The first `topFloaters` positions came down
// from above; the last `endFloaters` came up from below (the median group only).
struct ScoreGroup {
    std::vector<int> players;  // position p holds players[p - 1]
    int topFloaters = 0;
    int endFloaters = 0;

    [[nodiscard]] int size() const { return static_cast<int>(players.size()); }
    [[nodiscard]] int player(int position) const { return players[static_cast<std::size_t>(position) - 1]; }
};

// What the pairing of one group knows of the round around it.
struct GroupSetting {
    Part part = Part::Top;
    int threshold = 0;  // the group's score in half points
    int rounds = 0;     // R
    bool repairing = false;
    int committedBoards = 0;  // as noted at the last group commit
    int clubRuleBoard = 256;
    int relaxationSwitch = 0;
    std::vector<int> pool;      // the next group in the direction of pairing
    std::vector<int> incoming;  // the floaters that came into this group
    // How many floaters the rating weighs by their place: the incoming ones, and in the
    // median group those from below.
    int weighedFloaters = 0;
};

// Everything a group's search consults that lives longer than the group.
struct GroupTools {
    const MeetingRule& rule;
    PairingProgress& progress;
    SearchCounts& counts;
};

// A position's player may meet somebody of `players`.
bool meetsAnyone(const MeetingRule& rule, int player, const std::vector<int>& players, bool relaxed);

}  // namespace swiss::engines::median

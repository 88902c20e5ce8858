#pragma once

#include <cstdint>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/frame/progress.hpp"

namespace swiss::engines::seeker {

class ScoreGroup;

// The colour-seeker system exists as a pairing program and as its listing twin; the two
// differ in a few limits only.
enum class SeekerProgram : std::uint8_t { Pairing, Listing };

// Ways to reach the same boards sooner. Each skips branches of a group search that cannot
// hold a better pairing; the boards are those of the plain search.
struct Shortcuts {
    bool pairBound = true;      // fewer pairs than the best, or too many left unpaired
    bool leftoverBound = true;  // as many pairs as the best, but no cheaper leftover
    // How many pair tests a search makes before it starts looking for branches to skip.
    int testsBeforeBounding = 2000;

    static Shortcuts none() { return {false, false, 0}; }
};

struct SeekerInputs {
    Field field;
    OpponentHistory history;
    std::vector<int> whiteSeekers;  // in list order
    std::vector<int> blackSeekers;
    int clubRuleBoard = 256;
    int relaxationSwitch = 0;
};

// How a player entered the groups as a seeker, for the listing's name marks.
enum class SeekerSide : std::uint8_t { None, White, Black };

// A group as it stands just before its search: the listing prints it.
struct GroupView {
    const ScoreGroup& group;
    const Field& field;
    int whiteFloaters;                         // members of floater list 1
    int blackFloaters;                         // members of floater list 2
    const std::vector<SeekerSide>& enteredAs;  // by player number
};

class GroupObserver {
public:
    GroupObserver() = default;
    GroupObserver(const GroupObserver&) = delete;
    GroupObserver& operator=(const GroupObserver&) = delete;
    virtual ~GroupObserver() = default;
    virtual void beforeSearch(const GroupView& view) = 0;
};

struct SeekerRun {
    SeekerProgram program = SeekerProgram::Pairing;
    Shortcuts shortcuts;
    PairingProgress* progress = nullptr;  // none: nothing is shown
    GroupObserver* observer = nullptr;
};

// Pairs round R+1 (R = the history's rounds) score group by score group from the top; the
// boards in commit order, the bye board last. A round that cannot be completed gives the
// boards that could be made.
std::vector<Board> pairColourSeekers(const SeekerInputs& inputs, const SeekerRun& run);

}  // namespace swiss::engines::seeker

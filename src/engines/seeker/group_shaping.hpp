#pragma once

#include <optional>
#include <vector>

#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {

// The steps that shape a score group before its search.
class GroupShaping {
public:
    explicit GroupShaping(RoundState& state) : state_(state) {}

    // Positions 1..F alternately from floater list 1 and list 2, list 1 first.
    void interleaveFloaters();
    // The positions whose player may meet nobody else of the group.
    void findIsolatedPlayers();
    // Pulls an upfloater up from the next score level, for the isolated player at `position`
    // or, without one, to make the group even; whether one came.
    bool pullUpfloater(std::optional<int> position);
    // Takes the isolated players out to float down; whether anyone went.
    bool moveIsolatedOut();
    // Moves seekers from the larger colour side to the other until they differ by one at
    // most.
    void equaliseColourSides();
    // Whether the floater lists still hold exactly the group's players.
    [[nodiscard]] bool floatersMatchGroup() const;
    // Refills the floater lists from the group, in group order.
    void floatersFromGroup();

    [[nodiscard]] bool upfloaterAllowed(int player) const;

private:
    [[nodiscard]] std::optional<std::size_t> chooseUpfloater(const std::vector<int>& pool,
                                                             std::optional<int> position) const;
    [[nodiscard]] bool meetsSomeone(int player) const;
    void takeIn(std::vector<int>& pool, std::size_t entry, bool fromWhite);
    void insertUpfloater(int player, bool white);
    [[nodiscard]] int whiteSeekerPlace(int player) const;
    [[nodiscard]] int blackSeekerPlace(int player) const;
    void moveSeeker(bool fromWhite, std::vector<int>& struck);
    [[nodiscard]] std::optional<int> seekerToMove(bool fromWhite, const std::vector<int>& struck) const;
    [[nodiscard]] bool mayMeet(int position, int player) const;

    RoundState& state_;
};

}  // namespace swiss::engines::seeker

#pragma once

#include <cstdint>
#include <vector>

namespace swiss::engines::seeker {

class GroupSearch;

// Decides whether a branch of a group search can be left unexplored without moving a
// board. The branch holds the pairings that extend the current path with makers at
// `makersFrom` or later. It is left when no club refusal can happen in it (a refusal would
// change what the rest of the search tries) and no pairing in it can beat the best: a
// maximum matching over the free positions, counting only pairs that pass the pair test
// without the club rule from a maker in the branch, bounds the pairs it can make and tells
// who can be left over.
class BranchBound {
public:
    explicit BranchBound(const GroupSearch& search) : search_(search) {}

    [[nodiscard]] bool mayImprove(int makersFrom);

private:
    struct Leftover {
        double cost = 0;
        long squares = 0;
    };

    [[nodiscard]] bool clubRefusalPossible(int makersFrom) const;
    [[nodiscard]] bool allowed(int maker, int candidate);
    [[nodiscard]] bool cheaperLeftoverPossible(const std::vector<int>& freePositions, const std::vector<bool>& missable,
                                               int leftFree) const;

    const GroupSearch& search_;
    std::vector<std::int8_t> allowed_;  // by maker and candidate position; -1 not yet tested
};

}  // namespace swiss::engines::seeker

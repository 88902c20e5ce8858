/*
 * Edits and reads the member vector by position counted from 1; inserting and erasing leave the
 * block counts to the caller.
 */
#include "engines/seeker/score_group.hpp"

#include <algorithm>

namespace swiss::engines::seeker {

void ScoreGroup::clear() {
    members_.clear();
    floaters = whites = blacks = 0;
}

void ScoreGroup::insert(int position, int player) {
    // Positions below 1 are raised first, because index would wrap 0 to a huge value.
    const auto at = std::min(index(std::max(position, 1)), members_.size());
    members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(at), player);
}

void ScoreGroup::erase(int position) {
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index(position)));
}

int ScoreGroup::whiteEnd() const {
    return std::min(floaters + std::max(whites, 0), size());
}

// With F=2, W=-1, B=3 and six members, the black block is positions 2 to 4.
int ScoreGroup::blackEnd() const {
    return std::min(blackBegin() + std::max(blacks, 0) - 1, size());
}

}  // namespace swiss::engines::seeker

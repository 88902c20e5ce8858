#pragma once

#include <string>
#include <vector>

#include "store/records/club_names.hpp"

namespace swiss::lists {

struct ListedClub {
    std::string name;  // as stored, 20 characters
    int players = 0;
};

// The clubs 1..clubCount that have at least one player, in the order of their names. A club
// code that names no club (0, negative, beyond the clubs) counts for none.
std::vector<ListedClub> clubRoll(const ClubNames& clubs, int clubCount, const std::vector<long>& clubCodes);

}  // namespace swiss::lists

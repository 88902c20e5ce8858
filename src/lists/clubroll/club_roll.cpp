#include "lists/clubroll/club_roll.hpp"

#include <algorithm>

#include "prepare/winner_tree/winner_tree.hpp"

namespace swiss::lists {

std::vector<ListedClub> clubRoll(const ClubNames& clubs, int clubCount, const std::vector<long>& clubCodes) {
    std::vector<ListedClub> all;
    for (int club = 1; club <= clubCount; ++club) {
        const std::string* name = clubs.find(club);
        all.push_back({name == nullptr ? std::string() : *name,
                       static_cast<int>(std::count(clubCodes.begin(), clubCodes.end(), club))});
    }
    // Names compare byte by byte in the code page; of two equal names the left one goes on.
    std::vector<ListedClub> sorted = prepare::winnerTreeOrder(
        all, [](const ListedClub& left, const ListedClub& right) { return right.name < left.name; });
    // A club without players takes no line, so the numbering has no gaps and no page is
    // left without clubs.
    std::erase_if(sorted, [](const ListedClub& club) { return club.players == 0; });
    return sorted;
}

}  // namespace swiss::lists

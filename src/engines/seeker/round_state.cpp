/*
 * Keeps the ranked player lists that pass from one score level to the next and sets up the state
 * of a round. Floaters enter either list through one insertion routine that is given that list's
 * ranking, while seeker lists are only shortened here. The score loop merges the moved-out players
 * at the end of a level, so that the next group starts with them among its floaters.
 */
#include "engines/seeker/round_state.hpp"

#include <algorithm>

namespace swiss::engines::seeker {
namespace {

// List 1 ranks by score, then the lower opponents' average, then the lower number first.
bool ranksBeforeInWhiteList(const PlayerValues& p, int pNumber, const PlayerValues& q, int qNumber) {
    if (p.pairingScore != q.pairingScore) {
        return p.pairingScore > q.pairingScore;
    }
    if (p.opponentsRating != q.opponentsRating) {
        return p.opponentsRating < q.opponentsRating;
    }
    return qNumber > pNumber;
}

// List 2 ranks by score, then the higher rating, then the higher opponents' average.
bool ranksBeforeInBlackList(const PlayerValues& p, const PlayerValues& q) {
    if (p.pairingScore != q.pairingScore) {
        return p.pairingScore > q.pairingScore;
    }
    if (p.rating != q.rating) {
        return p.rating > q.rating;
    }
    // A full tie gives false, so a new player stays behind an equal already listed.
    return p.opponentsRating > q.opponentsRating;
}

// Appends the player and walks him up. Every entry is tested against him, also past one he
// does not rank before; a swap there exchanges two others, as the lists were always kept.
template <class RanksBefore>
void insertRanked(std::vector<int>& list, int player, RanksBefore ranksBefore) {
    list.push_back(player);
    // With scores 6, 4 and a new 5, the 5 passes the 4, then stays behind the 6. In an empty list
    // the player is the only entry and the loop does not run.
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        if (ranksBefore(list[i - 1])) {
            std::swap(list[i - 1], list[i]);
        }
    }
}

}  // namespace

void SeekerList::remove(int player) {
    // Here i is one past the entry tested, so the unsigned index cannot wrap. Entries before the
    // read position are never touched, which keeps that position valid; a player not found changes
    // nothing.
    for (std::size_t i = players.size(); i > read; --i) {
        if (players[i - 1] == player) {
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(i - 1));
            return;
        }
    }
}

bool FloaterLists::holds(int player) const {
    return std::find(white.begin(), white.end(), player) != white.end() ||
           std::find(black.begin(), black.end(), player) != black.end();
}

void insertWhiteFloater(FloaterLists& lists, int player, const Field& field) {
    insertRanked(lists.white, player,
                 [&](int other) { return ranksBeforeInWhiteList(field[player], player, field[other], other); });
}

void insertBlackFloater(FloaterLists& lists, int player, const Field& field) {
    insertRanked(lists.black, player, [&](int other) { return ranksBeforeInBlackList(field[player], field[other]); });
}

void insertFloater(FloaterLists& lists, int player, const Field& field) {
    if (colourValue(field[player]) < 0) {
        insertWhiteFloater(lists, player, field);
    } else {
        insertBlackFloater(lists, player, field);
    }
}

// An empty floater list takes the moved-out players in their existing order; otherwise each is
// inserted by rank.
void mergeMovedOut(MovedOutLists& movedOut, FloaterLists& floaters, const Field& field) {
    if (!movedOut.white.empty()) {
        if (floaters.white.empty()) {
            floaters.white = movedOut.white;
        } else {
            for (const int player : movedOut.white) {
                insertWhiteFloater(floaters, player, field);
            }
        }
    }
    if (!movedOut.black.empty()) {
        if (floaters.black.empty()) {
            floaters.black = movedOut.black;
        } else {
            for (const int player : movedOut.black) {
                insertBlackFloater(floaters, player, field);
            }
        }
    }
    // A level with an empty group skips the shaping that also clears these lists, so without this
    // the same players would be merged again.
    movedOut.clear();
}

// The inputs are held by reference and must outlive the state. One extra slot in enteredAs lets
// the highest player number index it directly.
RoundState::RoundState(const SeekerInputs& given, const SeekerRun& how)
    : inputs(given),
      run(how),
      progress(how.progress != nullptr ? *how.progress : silence),
      meeting(given.field, given.history),
      whiteSeekers{given.whiteSeekers},
      blackSeekers{given.blackSeekers},
      boards(given.field.playerCount()),
      enteredAs(static_cast<std::size_t>(given.field.playerCount()) + 1, SeekerSide::None) {}

}  // namespace swiss::engines::seeker

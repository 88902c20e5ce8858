#include "engines/seeker/group_shaping.hpp"

#include <algorithm>
#include <cstdlib>

namespace swiss::engines::seeker {
namespace {

constexpr int lowFloatLimit = 20;  // up-floats before the ninth round
constexpr int highFloatLimit = 30;
constexpr int lateRounds = 9;

bool contains(const std::vector<int>& list, int player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

}  // namespace

void GroupShaping::interleaveFloaters() {
    const FloaterLists& floaters = state_.floaters;
    std::size_t white = 0;
    std::size_t black = 0;
    const int floaterPositions = std::min(state_.group.floaters, floaters.count());
    for (int position = 1; position <= floaterPositions; ++position) {
        const bool takeWhite = (position % 2 == 1 && white < floaters.white.size()) || black >= floaters.black.size();
        state_.group.replace(position, takeWhite ? floaters.white[white++] : floaters.black[black++]);
    }
}

void GroupShaping::findIsolatedPlayers() {
    const ScoreGroup& group = state_.group;
    for (int i = 1; i <= group.size(); ++i) {
        bool partnered = false;
        for (int k = 1; k <= group.size() && !partnered; ++k) {
            partnered = k != i && mayMeet(i, group.player(k));
        }
        if (!partnered) {
            state_.isolated.push_back(i);
        }
    }
}

// An upfloater must not have floated up in the last round, nor too often before.
bool GroupShaping::upfloaterAllowed(int player) const {
    if (state_.mode.relaxation > 0) {
        return true;
    }
    const int counter = state_.values(player).upFloats;
    if (counter % 10 > 0) {
        return false;
    }
    return counter <= (state_.rounds() < lateRounds ? lowFloatLimit : highFloatLimit);
}

bool GroupShaping::pullUpfloater(std::optional<int> position) {
    const ScoreGroup& group = state_.group;
    bool blackFirst = false;
    if (position) {
        blackFirst = colourValue(state_.at(*position)) <= 0;
    } else {
        const int whiteSide = group.whites + static_cast<int>(state_.floaters.white.size());
        const int blackSide = group.blacks + static_cast<int>(state_.floaters.black.size());
        blackFirst = whiteSide > blackSide;
    }
    for (const bool black : {blackFirst, !blackFirst}) {
        std::vector<int>& pool = black ? state_.pools.black : state_.pools.white;
        if (const auto entry = chooseUpfloater(pool, position)) {
            takeIn(pool, *entry, !black);
            return true;
        }
    }
    return false;
}

// The highest rated candidate of the pool, then the lowest opponents' average, then the
// first. For an isolated player the candidates are those he may meet; otherwise the chosen
// one must be able to meet someone of the group.
std::optional<std::size_t> GroupShaping::chooseUpfloater(const std::vector<int>& pool,
                                                         std::optional<int> position) const {
    std::vector<bool> candidate(pool.size(), true);
    if (position) {
        for (std::size_t e = 0; e < pool.size(); ++e) {
            candidate[e] = mayMeet(*position, pool[e]) && upfloaterAllowed(pool[e]);
        }
    }
    for (;;) {
        std::optional<std::size_t> chosen;
        for (std::size_t e = 0; e < pool.size(); ++e) {
            if (!candidate[e]) {
                continue;
            }
            const PlayerValues& v = state_.values(pool[e]);
            if (!chosen) {
                chosen = e;
                continue;
            }
            const PlayerValues& best = state_.values(pool[*chosen]);
            if (v.rating > best.rating || (v.rating == best.rating && v.opponentsRating < best.opponentsRating)) {
                chosen = e;
            }
        }
        if (!chosen || position || meetsSomeone(pool[*chosen])) {
            return chosen;
        }
        candidate[*chosen] = false;
    }
}

bool GroupShaping::meetsSomeone(int player) const {
    for (int k = 1; k <= state_.group.size(); ++k) {
        if (mayMeet(k, player) && upfloaterAllowed(player)) {
            return true;
        }
    }
    return false;
}

void GroupShaping::takeIn(std::vector<int>& pool, std::size_t entry, bool fromWhite) {
    const int player = pool[entry];
    state_.enteredAs[static_cast<std::size_t>(player)] = fromWhite ? SeekerSide::White : SeekerSide::Black;
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(entry));
    insertUpfloater(player, fromWhite);
    (fromWhite ? state_.whiteSeekers : state_.blackSeekers).remove(player);
}

// An upfloater from the white pool joins the white seekers, one from the black pool the
// black seekers; a group without seekers takes him at its end.
void GroupShaping::insertUpfloater(int player, bool white) {
    ScoreGroup& group = state_.group;
    if (white) {
        if (group.whites <= 0 && group.blacks <= 0) {
            group.append(player);
        } else {
            group.insert(group.whites <= 0 ? group.whiteBegin() : whiteSeekerPlace(player), player);
        }
        ++group.whites;
    } else {
        if (group.blacks <= 0) {
            group.append(player);
        } else {
            group.insert(blackSeekerPlace(player), player);
        }
        ++group.blacks;
    }
}

// White seekers stand by opponents' average ascending, then rating ascending: the place
// after the last one below the player, else the block's start.
int GroupShaping::whiteSeekerPlace(int player) const {
    const ScoreGroup& group = state_.group;
    const PlayerValues& u = state_.values(player);
    int place = group.whiteBegin();
    for (int i = group.whiteBegin(); i <= group.whiteEnd(); ++i) {
        const PlayerValues& w = state_.at(i);
        if (w.opponentsRating < u.opponentsRating || (w.opponentsRating == u.opponentsRating && w.rating < u.rating)) {
            place = i + 1;
        }
    }
    return place;
}

// Black seekers stand by rating descending, then opponents' average descending.
int GroupShaping::blackSeekerPlace(int player) const {
    const ScoreGroup& group = state_.group;
    const PlayerValues& u = state_.values(player);
    int place = group.blackBegin();
    for (int i = group.blackBegin(); i <= group.blackEnd(); ++i) {
        const PlayerValues& b = state_.at(i);
        if (b.rating > u.rating || (b.rating == u.rating && b.opponentsRating > u.opponentsRating)) {
            place = i + 1;
        }
    }
    return place;
}

// The isolated positions are taken out from the first; every later entry is lowered by one,
// and a floater is struck from his list by his place there, which after interleaving may
// be another floater's.
bool GroupShaping::moveIsolatedOut() {
    ScoreGroup& group = state_.group;
    FloaterLists& floaters = state_.floaters;
    const bool any = !state_.isolated.empty();
    while (!state_.isolated.empty()) {
        const int p = state_.isolated.front();
        const int player = group.player(p);
        const int whiteFloaters = static_cast<int>(floaters.white.size());
        if (p <= whiteFloaters) {
            floaters.white.erase(floaters.white.begin() + p - 1);
            --group.floaters;
            state_.movedOut.white.push_back(player);
        } else if (p <= group.floaters) {
            floaters.black.erase(floaters.black.begin() + (p - whiteFloaters) - 1);
            --group.floaters;
            state_.movedOut.black.push_back(player);
        } else if (p <= group.floaters + group.whites) {
            --group.whites;
            state_.movedOut.white.push_back(player);
        } else {
            --group.blacks;
            state_.movedOut.black.push_back(player);
        }
        group.erase(p);
        state_.isolated.erase(state_.isolated.begin());
        for (int& entry : state_.isolated) {
            --entry;
        }
    }
    return any;
}

void GroupShaping::equaliseColourSides() {
    const ScoreGroup& group = state_.group;
    const int whiteSide = group.whites + static_cast<int>(state_.floaters.white.size());
    const int blackSide = group.blacks + static_cast<int>(state_.floaters.black.size());
    const int difference = whiteSide - blackSide;
    const int moves = std::abs(difference) / 2;
    std::vector<int> struck;  // players, who keep their strike wherever they stand
    for (int move = 0; move < moves; ++move) {
        moveSeeker(difference > 0, struck);
    }
}

// One move; a seeker who must keep his side's colour is struck and the choice made again.
// A move that finds nobody still counts.
void GroupShaping::moveSeeker(bool fromWhite, std::vector<int>& struck) {
    ScoreGroup& group = state_.group;
    while (const auto position = seekerToMove(fromWhite, struck)) {
        const int player = group.player(*position);
        const PlayerValues& v = state_.values(player);
        if (fromWhite ? mustPlayWhite(v) : mustPlayBlack(v)) {
            struck.push_back(player);
            continue;
        }
        group.erase(*position);
        if (fromWhite) {
            --group.whites;
            group.insert(group.blacks <= 0 ? group.blackBegin() : blackSeekerPlace(player), player);
            ++group.blacks;
        } else {
            --group.blacks;
            group.insert(group.whites <= 0 ? group.whiteBegin() : whiteSeekerPlace(player), player);
            ++group.whites;
        }
        return;
    }
}

// From the white side: in odd rounds first those with colour difference 0 or more, then
// those with any but 0; in even rounds those with 0 or more. The lowest opponents' average,
// then the highest rating, then the first. From the black side mirrored.
std::optional<int> GroupShaping::seekerToMove(bool fromWhite, const std::vector<int>& struck) const {
    const ScoreGroup& group = state_.group;
    const bool oddRound = state_.rounds() % 2 == 1;
    const int first = fromWhite ? group.whiteBegin() : group.blackBegin();
    const int last = fromWhite ? group.whiteEnd() : group.blackEnd();
    const auto scan = [&](bool byNonZero) -> std::optional<int> {
        std::optional<int> chosen;
        for (int i = first; i <= last; ++i) {
            const PlayerValues& v = state_.at(i);
            const int cd = v.colourDifference;
            const bool eligible = byNonZero ? cd != 0 : (fromWhite ? cd >= 0 : cd <= 0);
            if (!eligible || contains(struck, group.player(i))) {
                continue;
            }
            if (!chosen) {
                chosen = i;
                continue;
            }
            const PlayerValues& best = state_.at(*chosen);
            const bool better = fromWhite ? (v.opponentsRating < best.opponentsRating ||
                                             (v.opponentsRating == best.opponentsRating && v.rating > best.rating))
                                          : (v.opponentsRating > best.opponentsRating ||
                                             (v.opponentsRating == best.opponentsRating && v.rating < best.rating));
            if (better) {
                chosen = i;
            }
        }
        return chosen;
    };
    if (const auto chosen = scan(false)) {
        return chosen;
    }
    return oddRound ? scan(true) : std::nullopt;
}

bool GroupShaping::floatersMatchGroup() const {
    std::vector<int> held = state_.floaters.white;
    held.insert(held.end(), state_.floaters.black.begin(), state_.floaters.black.end());
    std::vector<int> members = state_.group.players();
    std::sort(held.begin(), held.end());
    std::sort(members.begin(), members.end());
    return held == members;
}

void GroupShaping::floatersFromGroup() {
    state_.floaters.clear();
    for (const int player : state_.group.players()) {
        (colourValue(state_.values(player)) < 0 ? state_.floaters.white : state_.floaters.black).push_back(player);
    }
}

bool GroupShaping::mayMeet(int position, int player) const {
    return state_.meeting.mayMeet(state_.group.player(position), player, state_.mode.coloursRelaxed());
}

}  // namespace swiss::engines::seeker

#pragma once

#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/rules.hpp"
#include "engines/seeker/score_group.hpp"
#include "engines/seeker/seeker.hpp"

namespace swiss::engines::seeker {

// A seeker list as LINEUP wrote it, read from the front; an upfloater leaves it early.
struct SeekerList {
    std::vector<int> players;
    std::size_t read = 0;

    [[nodiscard]] bool usedUp() const { return read >= players.size(); }
    [[nodiscard]] int next() const { return players[read]; }
    // Deletes the last entry from the read position on that holds the player.
    void remove(int player);
};

// The players carried down from the group above: list 1 the white floaters (colour value
// below 0), list 2 the black ones.
struct FloaterLists {
    std::vector<int> white;
    std::vector<int> black;

    [[nodiscard]] int count() const { return static_cast<int>(white.size() + black.size()); }
    [[nodiscard]] bool holds(int player) const;
    void clear() {
        white.clear();
        black.clear();
    }
};

// Puts a player into floater list 1 (or 2) by the list's ranking.
void insertWhiteFloater(FloaterLists& lists, int player, const Field& field);
void insertBlackFloater(FloaterLists& lists, int player, const Field& field);
// By colour value: below 0 into list 1, else into list 2.
void insertFloater(FloaterLists& lists, int player, const Field& field);

// Isolated players taken out of a group, to float down.
struct MovedOutLists {
    std::vector<int> white;
    std::vector<int> black;

    [[nodiscard]] bool empty() const { return white.empty() && black.empty(); }
    void clear() {
        white.clear();
        black.clear();
    }
};

// Moves the moved-out players into the floater lists and empties them.
void mergeMovedOut(MovedOutLists& movedOut, FloaterLists& floaters, const Field& field);

// The seekers of the next score level, who may be pulled up.
struct UpfloaterPools {
    std::vector<int> white;
    std::vector<int> black;

    [[nodiscard]] int size() const { return static_cast<int>(white.size() + black.size()); }
    void clear() {
        white.clear();
        black.clear();
    }
};

// Which rules a search applies: the pass (1, or 2 for the second and third), the stage of
// the bottom group (0 before it), and the relaxation flag.
struct SearchMode {
    int pass = 0;
    int stage = 0;
    int relaxation = 0;

    // The may-meet test drops its colour part only for a flag of exactly 1.
    [[nodiscard]] bool coloursRelaxed() const { return relaxation == 1; }
};

// What the score loop carries from one level to the next, and the bottom stage after it.
struct RoundState {
    RoundState(const SeekerInputs& given, const SeekerRun& how);

    [[nodiscard]] int rounds() const { return inputs.history.rounds(); }
    [[nodiscard]] const PlayerValues& values(int player) const { return inputs.field[player]; }
    [[nodiscard]] const PlayerValues& at(int position) const { return inputs.field[group.player(position)]; }
    void updateFloaterCount() { group.floaters = floaters.count(); }

    const SeekerInputs& inputs;
    SeekerRun run;
    SilentProgress silence;
    PairingProgress& progress;
    MeetingRule meeting;

    SeekerList whiteSeekers;
    SeekerList blackSeekers;
    FloaterLists floaters;
    MovedOutLists movedOut;
    UpfloaterPools pools;
    ScoreGroup group;
    std::vector<int> isolated;  // group positions
    BoardList boards;
    int committedBoards = 0;
    SearchMode mode;
    int level = 0;  // the current score level s
    std::vector<SeekerSide> enteredAs;
};

}  // namespace swiss::engines::seeker

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/rules.hpp"
#include "engines/topdown/topdown.hpp"

namespace swiss::engines::topdown {

// A position's partner entry while it has none.
inline constexpr int freePosition = -1;
inline constexpr int declaredUnpaired = 999;

// The three classes a group's positions fall into, and where each looks for partners at
// each attempt: 0 no further attempt; v > 0 the list of class v from its first entry; v < 0
// the list of class -v from its last entry.
enum PositionClass : std::uint8_t { floaterClass = 1, upperClass = 2, lowerClass = 3 };

class PartnerOrder {
public:
    static PartnerOrder strict();
    static PartnerOrder relaxed();

    [[nodiscard]] int at(int attempt, int positionClass) const {
        if (attempt < 1 || attempt > attempts) {
            return 0;
        }
        return cells_[static_cast<std::size_t>(attempt - 1)][static_cast<std::size_t>(positionClass - 1)];
    }
    // After many pair tests in vain the upper half also looks upwards and the lower half
    // looks for partners of its own.
    void fallBack();

private:
    static constexpr int attempts = 4;
    std::array<std::array<int, 3>, attempts> cells_{};
};

struct Pair {
    int white = 0;  // positions
    int black = 0;
    int value = 0;  // the colour table's value for the pair
    int maker = 0;  // the position that chose it

    [[nodiscard]] int other(int position) const { return position == white ? black : white; }
};

// The best pairing of a group so far, and what it was rated.
struct BestPairing {
    std::vector<Pair> pairs;
    std::vector<int> partners;  // by position
    std::vector<int> unpaired;  // players
    int violations = 40;
    int y = 20;
    float cost = 10000000;
    int x = 32000;
    int severity = 4;
    int z = 31000;
    int excess = 0;
    int conflictsAllowed = 0;
    // The halves a re-search tries, as the best pairing suggests them.
    std::vector<int> upper;
    std::vector<int> lower;

    [[nodiscard]] int pairCount() const { return static_cast<int>(pairs.size()); }
    void reset() {
        const std::vector<int> keptUpper = std::move(upper);
        const std::vector<int> keptLower = std::move(lower);
        *this = BestPairing{};
        upper = keptUpper;
        lower = keptLower;
    }
    void clearHalves() {
        upper.clear();
        lower.clear();
    }
};

enum class Stage : std::uint8_t { Floaters, Own };

// Everything one run shares between the score loop and the group searches.
struct RoundState {
    RoundState(const TopDownInputs& in, const TopDownRun& run)
        : inputs(in),
          meeting(in.field, in.history),
          rounds(in.history.rounds()),
          boards(in.field.playerCount()),
          question(run.question),
          progress(run.progress),
          shortcuts(run.shortcuts),
          counts(run.counts) {}

    const TopDownInputs& inputs;
    MeetingRule meeting;
    int rounds;
    BoardList boards;
    ContinueQuestion* question;
    PairingProgress* progress;
    Shortcuts shortcuts;
    ShortcutCounts* counts;

    int threshold = 0;  // t, half points
    int repairLevel = 0;
    bool groupRelaxed = false;
    Stage stage = Stage::Floaters;
    std::vector<int> group;  // players by position - 1
    std::vector<int> floaters;
    std::vector<int> isolated;
    std::vector<int> nextGroup;

    BestPairing best;
    PartnerOrder order = PartnerOrder::strict();
    bool fallbackAllowed = true;
    int pass = 1;
    int attempt = 1;

    // How the last search ended.
    bool searchStopped = false;
    bool promptStopped = false;
    bool searchEnded = false;
    float baseRating = 1;
    float totalRating = 1;

    [[nodiscard]] int size() const { return static_cast<int>(group.size()); }
    [[nodiscard]] int floaterCount() const { return static_cast<int>(floaters.size()); }
    [[nodiscard]] int playerAt(int position) const { return group[static_cast<std::size_t>(position) - 1]; }
    [[nodiscard]] const PlayerValues& values(int player) const { return inputs.field[player]; }
    [[nodiscard]] bool mayMeet(int player, int other) const { return meeting.mayMeet(player, other, groupRelaxed); }
    [[nodiscard]] int scoreOf(int player) const { return values(player).pairingScore; }
    // (t - R) x the relaxation switch, the measure of the float rule and the float severity.
    [[nodiscard]] int aboveHalfRelaxed() const { return (threshold - rounds) * inputs.relaxationSwitch; }
    [[nodiscard]] bool promptSuppressed(int groupSize) const;
};

}  // namespace swiss::engines::topdown

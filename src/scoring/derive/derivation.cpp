#include "scoring/derive/derivation.hpp"

#include <array>

namespace swiss::scoring {
namespace {

constexpr char white = 'W';
constexpr char black = 'S';
constexpr char noColour = ' ';
constexpr char pending = '?';

bool isPending(const RoundEntry& entry) {
    return entry.result == pending && (entry.colour == white || entry.colour == black);
}

// What a pending game credits its side before it is decided.
long provisionalPoints(const RoundEntry& entry, RuleDigits rules) {
    if (!isPending(entry)) {
        return 0;
    }
    return entry.colour == white ? rules.pendingWhite : rules.pendingBlack;
}

long decidedPoints(const RoundEntry& entry) {
    return entry.result == '+' ? 2 : (entry.result == '=' ? 1 : 0);
}

// The pairing score of one round: decided points, or the provisional points of a pending game.
long scoreOfRound(const RoundEntry& entry, RuleDigits rules) {
    return decidedPoints(entry) + provisionalPoints(entry, rules);
}

// A round without a game over the board counts a draw, whatever its result says.
long adjustedPoints(const RoundEntry& entry) {
    if (entry.opponent == "   " || entry.opponent == RoundEntry::byeOpponent || entry.colour == noColour) {
        return 1;
    }
    return decidedPoints(entry);
}

void countColour(PlayerValues& values, char colour, int round) {
    if (colour == black) {
        values.colourRun = values.colourRun > 0 ? -1 : values.colourRun - 1;
        --values.colourDifference;
    } else if (colour == white) {
        values.colourRun = values.colourRun < 0 ? 1 : values.colourRun + 1;
        ++values.colourDifference;
        values.colourTieBreak += 1L << (round - 1);
    } else if (colour == noColour) {
        values.colourTieBreak *= 2;
    }
}

// Everything of one player that his own history gives; his pending entries join `pendingList`.
PlayerValues ownValues(const GameHistory& history, int player, const std::vector<long>& ratings, int rounds,
                       RuleDigits rules, std::vector<PendingEntry>& pendingList) {
    PlayerValues values;
    long ratingSum = 0;
    long rated = 0;
    for (int round = 1; round <= rounds; ++round) {
        const RoundEntry entry = history.entry(round);
        const int opponent = entry.opponentNumber();
        if (opponent > 0 && entry.colour != noColour) {
            ratingSum += ratings.at(static_cast<std::size_t>(opponent - 1));
            ++rated;
        }
        countColour(values, entry.colour, round);
        if (isPending(entry)) {
            ++values.pendingGames;
            pendingList.push_back({round, player});
        }
        values.pairingScore += scoreOfRound(entry, rules);
        values.decidedScore += decidedPoints(entry);
        values.wins += entry.result == '+' ? 1 : 0;
        values.adjustedScore += adjustedPoints(entry) + provisionalPoints(entry, rules);
    }
    values.opponentsRating = rated > 0 ? ratingSum / rated : 0;
    return values;
}

enum class Drift : std::size_t { Level = 0, Down = 1, Up = 2 };

// The new float state by the old one (0..8), for each way the player floated in a round.
constexpr std::array<std::array<long, 9>, 3> floatTransitions = {{
    {0, 0, 1, 1, 0, 4, 4, 1, 4},
    {2, 2, 3, 3, 2, 7, 7, 3, 7},
    {5, 5, 8, 8, 5, 6, 6, 8, 6},
}};

void floatOnce(PlayerValues& values, Drift drift) {
    values.floatState = floatTransitions[static_cast<std::size_t>(drift)][static_cast<std::size_t>(values.floatState)];
    values.upFloats = drift == Drift::Up ? values.upFloats + 11 : values.upFloats / 10 * 10;
}

// Round by round, each player against the score his opponent had before the round. Number 0
// stands for no opponent and has a score below everybody's, so that a round without a game
// counts as a down-float.
void floatHistory(const std::vector<GameHistory>& histories, int rounds, RuleDigits rules,
                  std::vector<PlayerValues>& players) {
    std::vector<long> running(histories.size() + 1, 0);
    running[0] = -1;
    std::vector<long> before = running;
    for (int round = 1; round <= rounds; ++round) {
        for (std::size_t i = 1; i <= histories.size(); ++i) {
            const RoundEntry entry = histories[i - 1].entry(round);
            running[i] += scoreOfRound(entry, rules);
            const long opponentBefore = before.at(static_cast<std::size_t>(entry.opponentNumber()));
            const Drift drift = before[i] > opponentBefore   ? Drift::Down
                                : before[i] < opponentBefore ? Drift::Up
                                                             : Drift::Level;
            floatOnce(players[i - 1], drift);
        }
        before = running;
    }
}

}  // namespace

Derivation derive(const std::vector<GameHistory>& histories, const std::vector<long>& ratings, int rounds,
                  RuleDigits rules) {
    Derivation derived;
    derived.players.reserve(histories.size());
    for (std::size_t i = 0; i < histories.size(); ++i) {
        derived.players.push_back(
            ownValues(histories[i], static_cast<int>(i + 1), ratings, rounds, rules, derived.pending));
    }
    floatHistory(histories, rounds, rules, derived.players);
    return derived;
}

}  // namespace swiss::scoring

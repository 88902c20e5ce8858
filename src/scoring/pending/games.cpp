/*
 * Turns pending entries, which are kept per player, into games, which are kept per pair. Each
 * entry is looked up in its player's history, and the game found there is added if its round,
 * White and Black are not yet listed.
 */
#include "scoring/pending/games.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"

namespace swiss::scoring {
namespace {

using GameKey = std::tuple<int, int, int>;

// Both players' entries give the same key because White comes first: in round 3, player 5 with W
// against 9 and player 9 with S against 5 both give (3, 5, 9).
GameKey keyOf(const PendingGame& game) {
    return {game.round, game.white, game.black};
}

// The game a pending entry names, if it names one.
std::optional<PendingGame> gameOf(const PendingEntry& pending, const RecordFile& histories, int playerCount) {
    if (pending.player < 1 || pending.player > playerCount) {
        return std::nullopt;
    }
    const RoundEntry entry = GameHistory(histories.record(pending.player)).entry(pending.round);
    const int opponent = entry.opponentNumber();
    // The history decides, not the pending list: an entry whose result is no longer '?' yields no
    // game.
    if (entry.result != '?' || opponent < 1 || opponent > playerCount) {
        return std::nullopt;
    }
    if (entry.colour == 'W') {
        return PendingGame{pending.round, pending.player, opponent, {}};
    }
    if (entry.colour == 'S') {
        return PendingGame{pending.round, opponent, pending.player, {}};
    }
    return std::nullopt;
}

}  // namespace

void addPendingGames(std::vector<PendingGame>& games, const std::vector<PendingEntry>& pending,
                     const RecordFile& histories, int postedRounds, int playerCount) {
    std::set<GameKey> listed;
    for (const PendingGame& game : games) {
        listed.insert(keyOf(game));
    }
    const int lastRound = std::min(postedRounds, maxRounds);
    for (int round = 1; round <= lastRound; ++round) {
        for (const PendingEntry& entry : pending) {
            if (entry.round != round) {
                continue;
            }
            const auto game = gameOf(entry, histories, playerCount);
            if (game && listed.insert(keyOf(*game)).second) {
                games.push_back(*game);
            }
        }
    }
}

}  // namespace swiss::scoring

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/records/pending_list.hpp"
#include "store/records/record_file.hpp"
#include "store/records/result_keys.hpp"

namespace swiss::scoring {

// One pending game: both players' pending entries name it.
struct PendingGame {
    int round = 0;
    int white = 0;
    int black = 0;
    // What the director typed for it; the still-open key until then.
    std::string result;
};

// Appends the games that the pending entries name to `games`, round by round and, within a
// round, in the order of the pending list; a game already listed (its other player's entry,
// or a listing that survived a restart) is not listed again. An entry that is not pending
// with a colour against a player 1..playerCount names no game.
void addPendingGames(std::vector<PendingGame>& games, const std::vector<PendingEntry>& pending,
                     const RecordFile& histories, int postedRounds, int playerCount);

// What a typed result means. The keys are compared in the order of the result keys, then
// the fixed "0-0"; anything else leaves the game open.
enum class Outcome { WhiteWins, Draw, BlackWins, BothLose, StillOpen };

inline constexpr std::string_view bothLoseInput = "0-0";

Outcome outcomeOf(std::string_view typed, const ResultKeys& keys);

// Whether a typed answer is one of the inputs a result may be: the four keys or "0-0".
bool isResultInput(std::string_view typed, const ResultKeys& keys);

}  // namespace swiss::scoring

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

}  // namespace swiss::scoring

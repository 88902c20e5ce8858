#pragma once

#include <optional>
#include <vector>

#include "scoring/pending/games.hpp"
#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::scoring {

// The files that settling the games changes, made from the files as read.
struct Settlement {
    RecordFile histories;
    RecordFile scores;
    bool scoresChanged = false;
};

// SCORES as the settlement needs it: the boards of the last posted round, while a settled
// game of that round goes onto its board (error 53 or 62 naming the file when they are not
// all there); read before any result is typed, so that a damaged file costs no typing.
RecordFile readScoresToSettle(const Slot& slot, const ControlRecord& control);

// Both players' entries of every game with a result; a game of the last posted round also
// gets its result code in its board of SCORES, unless the round's results are being
// entered (phase 3), when SCORES belongs to the round being played. nullopt when no game
// has a result.
std::optional<Settlement> settle(const std::vector<PendingGame>& games, const ResultKeys& keys, RecordFile histories,
                                 RecordFile scores, const ControlRecord& control);

// The histories, SCORES when it changed, and the mark that their derived values are due,
// as one commit.
void commitSettlement(Slot& slot, const Settlement& settlement);

}  // namespace swiss::scoring

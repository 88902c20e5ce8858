#pragma once

#include <string>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines {

// How an engine leaves its pairing behind; the engines differ in these points only.
struct PairingRecordRules {
    HandOver handOver = HandOver::Second;  // what the engine stores, though nobody reads it
    bool clearReservedWhenIncomplete = true;
    bool rewriteBoardsWhenEmpty = true;
};

// The control record after a pairing of `boards` boards (the bye board counted) of round
// R+1: the board count, phase 2 when every active player is on a board, the reserved fields
// cleared when the pairing stays incomplete, and the hand-over code.
ControlRecord pairedControlRecord(ControlRecord control, int boards, const PairingRecordRules& rules);

// PAIRS with records 1..k replaced by the boards in commit order; later records of an older,
// longer round stay as they were.
RecordFile pairsWithBoards(RecordFile pairs, const std::vector<Board>& boards);

// Writes PAIRS and the control record in one commit. Error 9 when round R+1 has no board
// count to hold it.
void writePairing(Slot& slot, const ControlRecord& control, const std::vector<Board>& boards,
                  const PairingRecordRules& rules);

}  // namespace swiss::engines

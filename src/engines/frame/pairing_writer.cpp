/*
 * Stores a finished or partial pairing: it derives the new control record, lays the boards over
 * the present pairs file, and hands both, with the board order mark, to a single commit that is
 * applied last.
 */
#include "engines/frame/pairing_writer.hpp"

#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/rebuild_mark.hpp"

namespace swiss::engines {

ControlRecord pairedControlRecord(ControlRecord control, int boards, const PairingRecordRules& rules) {
    control.setBoards(control.postedRounds + 1, boards);
    // The second test covers an odd field, where the bye board counts as a full one: 7 active
    // players need 4 boards, and 8 equals 7 + 1. With 3 boards neither test holds and the phase
    // stays as it was.
    if (2 * boards == control.activePlayers || 2 * boards == control.activePlayers + 1) {
        control.phase = Phase::Paired;
    }
    // This must follow the phase change above, or a complete pairing would lose its reserved
    // fields too.
    if (rules.clearReservedWhenIncomplete && control.phase == Phase::Unpaired) {
        control.reserved36 = 0;
        control.reserved37 = 0;
        control.reserved40 = 0;
    }
    control.handOver = rules.handOver;
    return control;
}

RecordFile pairsWithBoards(RecordFile pairs, const std::vector<Board>& boards) {
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const BoardRecord record{BoardRecord::written, boards[k].white, boards[k].black, "    "};
        pairs.set(static_cast<int>(k) + 1, record.text());
    }
    return pairs;
}

void writePairing(Slot& slot, const ControlRecord& control, const std::vector<Board>& boards,
                  const PairingRecordRules& rules) {
    const int round = control.postedRounds + 1;
    // The round is checked before the record is changed or anything is put into the commit.
    if (round < 1 || round > maxRounds) {
        failOnFile(ErrorCode::SubscriptOutOfRange, slot.fileName(controlRecordBase),
                   "holds no board count for round " + std::to_string(round));
    }
    const ControlRecord written = pairedControlRecord(control, static_cast<int>(boards.size()), rules);
    Commit commit(slot.directory());
    if (!boards.empty() || rules.rewriteBoardsWhenEmpty) {
        const RecordFile pairs = pairsWithBoards(readRecordFile(slot, pairsFile), boards);
        commit.put(slot.fileName(pairsFile.base), pairs.content());
    }
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(written));
    boardOrderMark.put(commit, slot);
    commit.apply();
}

}  // namespace swiss::engines

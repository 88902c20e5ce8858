/*
 * Rewrites the pairing file of the round being paired so that its records stand in board order.
 * runBoardOrder reads the control record, the boards and the pairing scores, has inBoardOrder sort
 * the records, and stores the result together with the control record and the cleared mark in one
 * commit.
 */
#include "prepare/boardseq/boardseq.hpp"

#include <algorithm>

#include "prepare/boardseq/board_order.hpp"
#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"

namespace swiss::prepare {
namespace {

// The round being paired; a control record past the last round has no board count for it.
int roundBeingPaired(const Slot& slot, const ControlRecord& control) {
    const int round = control.postedRounds + 1;
    // Checked before the round is used to look up its board count.
    if (round < 1 || round > maxRounds) {
        failOnFile(ErrorCode::SubscriptOutOfRange, slot.fileName(controlRecordBase),
                   "holds no round " + std::to_string(round) + " to order");
    }
    return round;
}

Program runBoardOrder(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    const int count = std::max(control.boardsOf(roundBeingPaired(slot, control)), 0);
    RecordFile pairs = readBoardFile(slot, pairsFile, count);
    const std::vector<long> scores = readColumn(slot, Column::PairingScore, control.playerCount);
    const auto scoreOf = [&](int player) {
        // Tested before the number becomes an index. Bye boards do not get here, because rankOf
        // settles them without asking for a score.
        if (player < 1 || player > control.playerCount) {
            failOnFile(ErrorCode::DamagedValue, slot.fileName(pairsFile.base),
                       "names player " + std::to_string(player) + ", who is not in the tournament");
        }
        return scores[static_cast<std::size_t>(player) - 1];
    };
    const std::vector<std::string> ordered = inBoardOrder(pairs.firstRecords(count), scoreOf);
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        // Records are numbered from 1 and the list from 0. The sorted list holds its own copies,
        // so overwriting records in place loses none.
        pairs.set(static_cast<int>(k) + 1, ordered[k]);
    }
    // Must be set before the control record is formatted below, or the old job would be stored
    // again.
    control.handOver = HandOver::None;
    Commit commit(slot.directory());
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    commit.put(slot.fileName(pairsFile.base), pairs.content());
    boardOrderMark.clear(commit, slot);
    // The changes are gathered first and applied together, after all the reading and ranking is
    // done.
    commit.apply();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry boardOrderProgram() {
    // Names the same mark that runBoardOrder clears in its commit.
    return {Program::BoardSeq, Trap::None, runBoardOrder, &boardOrderMark};
}

}  // namespace swiss::prepare

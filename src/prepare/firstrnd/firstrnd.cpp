/*
 * Pairs round 1 in one pass without asking the director anything. The players are read in
 * starting-list order, their club codes go to FirstRoundSearch, and the position pairs it returns
 * are turned back into player numbers and stored with the control record. The search knows only
 * positions and needs an even number of them, so the odd player out is held back and seated on a
 * bye board afterwards. When no board results, nothing is written.
 */
#include "prepare/firstrnd/firstrnd.hpp"

#include <algorithm>

#include "prepare/firstrnd/first_round_search.hpp"
#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"

namespace swiss::prepare {
namespace {

std::size_t index(int position) {
    return static_cast<std::size_t>(position) - 1;
}

// The player at each starting-list position 1..count, checked against the players there are.
std::vector<int> playersByPosition(const Slot& slot, int count, int playerCount) {
    // The column is read for every player, but only its first `count` lines are used; each must
    // name a player from 1 to playerCount, because the number later serves as an index into the
    // club codes.
    const auto order = readColumn(slot, Column::PairingOrder, playerCount);
    if (count > playerCount) {
        failOnFile(ErrorCode::SubscriptOutOfRange, slot.fileName(controlRecordBase),
                   "has more players to pair than players");
    }
    std::vector<int> players;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (order[i] < 1 || order[i] > playerCount) {
            failOnFile(ErrorCode::DamagedValue, slot.fileName(columnBase(Column::PairingOrder)),
                       "line " + std::to_string(i + 1) + " names no player");
        }
        players.push_back(static_cast<int>(order[i]));
    }
    return players;
}

std::vector<BoardRecord> firstRoundBoards(const std::vector<int>& players, const std::vector<long>& clubs,
                                          const ControlRecord& control) {
    // With 7 players, 6 go to the search and the last in the starting list is left for the bye.
    const std::size_t paired = players.size() - players.size() % 2;
    std::vector<long> clubAtPosition;
    for (std::size_t i = 0; i < paired; ++i) {
        clubAtPosition.push_back(clubs[index(players[i])]);
    }
    // The search's second rule, White for the top seed, holds only when relaxation is exactly 1.
    FirstRoundSearch search(clubAtPosition, {control.clubRuleBoard, control.relaxation == 1});
    std::vector<BoardRecord> boards;
    for (const PositionPair& pair : search.pairs()) {
        boards.push_back({BoardRecord::written, players[index(pair.white)], players[index(pair.black)], "    "});
    }
    // A single player gives no pairs, so there is no bye board for him either.
    if (!boards.empty() && paired < players.size()) {
        boards.push_back({BoardRecord::written, players.back(), 0, "    "});  // the bye
    }
    return boards;
}

void save(Slot& slot, ControlRecord control, const std::vector<BoardRecord>& boards, bool bye) {
    RecordFile pairs = readRecordFile(slot, pairsFile);
    for (std::size_t k = 0; k < boards.size(); ++k) {
        pairs.set(static_cast<int>(k) + 1, boards[k].text());
    }
    const int count = static_cast<int>(boards.size());
    control.setBoards(1, count);
    // An odd field counts the bye as half a board: 7 players on 4 boards give 8, which is 7 + 1,
    // so the round is complete. Any other count leaves the phase as it was.
    if (2 * count == control.activePlayers || (bye && 2 * count == control.activePlayers + 1)) {
        control.phase = Phase::Paired;
    }
    // Both files go into one commit, so the board count and phase change together with the pairs
    // they describe.
    Commit commit(slot.directory());
    commit.put(slot.fileName(pairsFile.base), pairs.content());
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    commit.apply();
}

Program runFirstRound(Desk& desk) {
    desk.clear();
    desk.showLine();
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    // A negative number of active players is taken as none, which leads to no boards and no save.
    const int count = std::max(control.activePlayers, 0);
    const std::vector<int> players = playersByPosition(slot, count, control.playerCount);
    const std::vector<long> clubs = readColumn(slot, Column::ClubCode, control.playerCount);
    const std::vector<BoardRecord> boards = firstRoundBoards(players, clubs, control);
    if (!boards.empty()) {
        save(slot, control, boards, count % 2 == 1);
    }
    return Program::MainDesk;
}

}  // namespace

ProgramEntry firstRoundProgram() {
    return {Program::FirstRnd, Trap::None, runFirstRound};
}

}  // namespace swiss::prepare

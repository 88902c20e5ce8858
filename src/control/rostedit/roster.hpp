#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/result_draft.hpp"

namespace swiss::control {

// The files of a slot that the roster editor changes, held in memory so that a change is
// computed whole before anything is written. The rules here touch no file.

// What the freed last record of a master file gets when a player is removed.
enum class FreedRecord { Kept, NoTitle, Unrated, Slashes };

enum class FieldForm { Integer, Text };

struct MasterRule {
    RecordLayout layout;
    FreedRecord freed;
    // The record that keeps the number of players stored in the file, 0 for none. It is a
    // counter only while it lies beyond the players: record 513 of a file of more than 512
    // players is a player's own record.
    int counterRecord;
    FieldForm form;
};

struct MasterFile {
    MasterRule rule;
    RecordFile records;
};

struct BoardFile {
    RecordLayout layout;
    RecordFile records;
};

// What a status change reads and writes.
struct StatusFiles {
    ControlRecord control;
    std::vector<long> flags;  // BASIS25, players 1..N
    RecordFile histories;     // PLAYERS; before round 1 it may not exist yet
};

// Everything a removal renumbers. Files a slot does not have are not held, and stay absent,
// except PLAYERS, which the removal creates as a status change does.
struct RosterFiles {
    StatusFiles status;
    std::vector<std::pair<Column, std::vector<long>>> columns;  // every integer column but the flags
    std::optional<std::vector<float>> colourTieBreak;           // once a round is posted
    std::vector<MasterFile> masters;
    std::optional<std::vector<PendingEntry>> pending;  // HANGP, while the control record counts entries
    std::vector<BoardFile> boards;                     // PAIRS and SCORES, where they hold boards
    std::optional<ResultDraft> draft;                  // results typed for a pairing not kept
};

// The master files in the order a removal takes them, each with its freed record and counter.
const std::vector<MasterRule>& masterRules();

// The columns a removal shifts besides the status flags: the player's own ones always, the
// derived ones only once a round is posted (before that they hold nothing of his).
std::vector<Column> shiftedColumns(int postedRounds);

// How many boards of a board file hold player numbers: SCORES those of the posted round,
// PAIRS also those of a pairing of the next round that was discarded or left incomplete,
// which the manual pairing loads again.
int boardsToRenumber(const RecordLayout& file, const ControlRecord& control);

// A player takes part while his status flag is 0; every other value keeps him unpaired.
// The editor itself sets only 0 and the inactive flag, and shows a player as withdrawn only
// for that flag.
inline constexpr long withdrawnFlag = 1;
inline bool takesPart(long flag) {
    return flag == 0;
}
int activeCount(const std::vector<long>& flags);

// Sets or clears the player's inactive flag, with the letter stored at the end of his game
// history, and counts the active players anew.
void setStatus(StatusFiles& files, int player, bool withdrawn, char letter);

// Whether the player met an opponent in a posted round, or is recorded as somebody's
// opponent there: either keeps him in the tournament.
bool hasMetAnyone(const StatusFiles& files, int player);

// The slot without the player: every later player one number down, every stored number
// above his lowered, every counter at or above him lowered, a result typed for his game gone.
RosterFiles withoutPlayer(RosterFiles files, int player);

}  // namespace swiss::control

/*
 * Loads the files that hold one slot's players and writes them back as a single commit. Reading
 * starts with the control record, because its player count, posted rounds and pending entries
 * decide which of the other files are read and how far. What is read travels in one structure, and
 * commitRoster puts back just what that structure holds. Both commits stage their files first,
 * finish with putStatus and take effect at apply().
 */
#include "control/rostedit/roster_files.hpp"

#include "store/platform/files.hpp"
#include "store/records/board_files.hpp"
#include "store/records/pending_list.hpp"

namespace swiss::control {
namespace {

std::optional<std::vector<PendingEntry>> readPendingEntries(const Slot& slot, const ControlRecord& control) {
    // No value means the list was not read, which differs from a list that was read and is empty:
    // commitRoster then leaves the pending list out of its commit.
    if (control.postedRounds <= 0 || control.pendingEntries <= 0) {
        return std::nullopt;
    }
    return readPendingList(slot, control.pendingEntries);
}

std::vector<MasterFile> readMasterFiles(const Slot& slot, int players) {
    std::vector<MasterFile> masters;
    for (const MasterRule& rule : masterRules()) {
        // The rule is kept beside its records because the commit later takes the file's name from
        // rule.layout.
        masters.push_back({rule, readPlayerRecords(slot, rule.layout, players)});
    }
    return masters;
}

std::vector<BoardFile> readBoardFiles(const Slot& slot, const ControlRecord& control) {
    std::vector<BoardFile> boards;
    for (const RecordLayout& layout : {pairsFile, scoresFile}) {
        // Renumbering touches only the boards the file holds: a pairing already discarded or
        // a round already posted may be short without harm, and a short live one stays as
        // short for its readers to name.
        if (boardsToRenumber(layout, control) > 0 && slot.has(layout.base)) {
            boards.push_back({layout, readRecordFile(slot, layout)});
        }
    }
    return boards;
}

// The files every commit of the editor ends with; the control record goes last.
void putStatus(Commit& commit, const Slot& slot, const StatusFiles& files) {
    commit.put(slot.fileName(historiesFile.base), files.histories.content());
    commit.put(slot.fileName(columnBase(Column::Status)), columnText(files.flags));
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(files.control));
}

}  // namespace

StatusFiles readStatusFiles(const Slot& slot) {
    // The histories need their record length and filler from the start; their contents, like the
    // flags, come afterwards, since both reads depend on the control record just loaded.
    StatusFiles files{readControlRecord(slot), {}, {historiesFile.length, historiesFile.filler}};
    files.histories = readEntryHistories(slot, files.control);
    files.flags = readColumn(slot, Column::Status, files.control.playerCount);
    return files;
}

RosterFiles readRosterFiles(const Slot& slot) {
    RosterFiles files{readStatusFiles(slot), {}, std::nullopt, {}, std::nullopt, {}, std::nullopt};
    const ControlRecord& control = files.status.control;
    // Each column is stored with its values, so the commit writes the very columns chosen here
    // without working out the choice again from the posted rounds.
    for (const Column column : shiftedColumns(control.postedRounds)) {
        files.columns.emplace_back(column, readColumn(slot, column, control.playerCount));
    }
    // With no round posted this column is not read and stays without a value, so a missing file is
    // no error then.
    if (control.postedRounds > 0) {
        files.colourTieBreak = readRealColumn(slot, Column::ColourTieBreak, control.playerCount);
    }
    files.masters = readMasterFiles(slot, control.playerCount);
    files.pending = readPendingEntries(slot, control);
    files.boards = readBoardFiles(slot, control);
    files.draft = storedResultDraft(slot);
    return files;
}

void commitStatus(Slot& slot, const StatusFiles& files) {
    Commit commit(slot.directory());
    putStatus(commit, slot, files);
    commit.apply();
}

void commitRoster(Slot& slot, const RosterFiles& files) {
    Commit commit(slot.directory());
    for (const auto& [column, values] : files.columns) {
        commit.put(slot.fileName(columnBase(column)), columnText(values));
    }
    // The three optional parts are tested by whether they were read, not by the counts in the
    // control record, which sits in the same structure and can be changed between reading and
    // writing.
    if (files.colourTieBreak) {
        commit.put(slot.fileName(columnBase(Column::ColourTieBreak)), columnText(*files.colourTieBreak));
    }
    for (const MasterFile& master : files.masters) {
        commit.put(slot.fileName(master.rule.layout.base), master.records.content());
    }
    if (files.pending) {
        commit.put(slot.fileName(pendingListBase), pendingListText(*files.pending));
    }
    for (const BoardFile& board : files.boards) {
        commit.put(slot.fileName(board.layout.base), board.records.content());
    }
    if (files.draft) {
        commit.put(slot.fileName(resultDraftBase), formatResultDraft(*files.draft));
    }
    putStatus(commit, slot, files.status);
    commit.apply();
}

}  // namespace swiss::control

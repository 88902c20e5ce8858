/*
 * Sets the active slot back to a tournament without rounds. One commit carries the restarted
 * control record, fresh histories, a status column of zeros, the removal of the round's files and
 * the rebuild mark. Then control passes to Derive, which follows as the next program.
 */
#include "installation/reset/reset.hpp"

#include <array>
#include <vector>

#include "store/platform/files.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/records/result_draft.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

// What a round leaves behind: the boards, the results being typed, the pending games, the
// standings, and a pairing still waiting for its board order.
constexpr std::string_view standingsBase = "RNGFLE";
constexpr std::array<std::string_view, 6> roundFiles = {pairsFile.base,  scoresFile.base, resultDraftBase,
                                                        pendingListBase, standingsBase,   boardOrderMark.base};

// Works on a copy and names only what a round changes; other fields, such as the player and club
// counts, pass through as they were.
ControlRecord restarted(ControlRecord control) {
    control.phase = Phase::Unpaired;
    control.boards.fill(0);
    control.handOver = HandOver::None;
    // Agrees with the status column written in the same commit, where each player has 0, taking
    // part.
    control.activePlayers = control.playerCount;
    control.postedRounds = 0;
    control.pendingEntries = 0;
    control.correctionFlag = 0;
    return control;
}

RecordFile emptyHistories(int players) {
    RecordFile histories(historiesFile.length, historiesFile.filler);
    for (int p = 1; p <= players; ++p) {
        histories.set(p, GameHistory::fresh().record());
    }
    return histories;
}

Program runReset(Desk& desk) {
    desk.clear();
    desk.showLine(desk.text(text::ResettingTournament));
    Slot slot = desk.activeSlot();
    const ControlRecord control = restarted(readControlRecord(slot));
    const int players = control.playerCount;
    Commit commit(slot.directory());
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    commit.put(slot.fileName(historiesFile.base), emptyHistories(players).content());
    commit.put(slot.fileName(columnBase(Column::Status)),
               columnText(std::vector<long>(static_cast<std::size_t>(players), 0)));
    for (const Column column : {Column::ClubCode, Column::NationalRating}) {
        // The rebuild reads the national ratings of N players; a slot without any has
        // never had the files.
        if (players == 0 && !slot.has(columnBase(column))) {
            // An empty file is put only where none exists. With players, both columns are left
            // alone, so clubs and national ratings survive the reset.
            commit.put(slot.fileName(columnBase(column)), std::string());
        }
    }
    for (const std::string_view base : roundFiles) {
        commit.remove(slot.fileName(base));
    }
    // Part of the same commit, so the emptied histories do not stand on disk without the sign that
    // derived values must follow.
    rebuildMark.put(commit, slot);
    commit.apply();
    return Program::Derive;
}

}  // namespace

ProgramEntry resetProgram() {
    return {Program::Reset, Trap::None, runReset};
}

}  // namespace swiss::installation

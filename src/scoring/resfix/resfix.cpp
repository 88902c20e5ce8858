/*
 * Runs a correction session from reading the tournament's files to printing the protocol. The
 * dialogue collects corrections against the histories as read; they are then applied to that copy
 * in memory, saved in one commit and printed. Saving comes before printing, and applying before
 * both, because the file and the protocol need the corrected histories. Without a correction it
 * returns to the main desk and writes nothing; otherwise the rebuild of the derived values
 * follows.
 */
#include "scoring/resfix/resfix.hpp"

#include <algorithm>

#include "scoring/resfix/correction_dialogue.hpp"
#include "scoring/resfix/corrections.hpp"
#include "scoring/scorebook/scorebook.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

// The protocol goes to the printer at the end; the director is told to make it ready first.
void announceProtocol(Desk& desk) {
    desk.clear();
    desk.showLine(desk.text(text::HeadingCorrectResults));
    desk.showLine(desk.text(text::ProtocolWillPrint));
    desk.showLine(desk.text(text::PrinterNotReady));
    desk.show(desk.text(text::PressEnter));
    desk.waitForEnter();
}

// Saved with the rebuild due before anything is printed: a printer fault hands straight
// over to the rebuild, and the corrections stay.
void save(Slot& slot, ControlRecord control, RecordFile players, const std::vector<GameHistory>& histories,
          const std::vector<Correction>& corrections) {
    // With 6 rounds posted, a correction in round 6 sets the flag, while one in round 5 leaves it
    // as it was read.
    const bool lastRoundTouched = std::any_of(corrections.begin(), corrections.end(),
                                              [&](const Correction& c) { return c.round == control.postedRounds; });
    if (lastRoundTouched) {
        control.correctionFlag = 1;
    }
    putHistories(players, histories);
    // Histories, control record and rebuild mark go into the same commit, so the corrected entries
    // are not saved without the mark that the derived values are due for rebuilding.
    Commit commit(slot.directory());
    commit.put(slot.fileName(historiesFile.base), players.content());
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    rebuildMark.put(commit, slot);
    commit.apply();
}

Program correctResults(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    const TournamentSize size = sizeOf(control);
    const TitleLines titles = readTitleLines(slot);
    const RecordFile names = readPlayerRecords(slot, namesFile, size.players);
    const RecordFile players = readHistoryFile(slot, size.players);
    std::vector<GameHistory> histories = historiesOf(players, size.players);

    announceProtocol(desk);
    CorrectionDialogue dialogue(desk, histories, names, titles, size.rounds);
    dialogue.run();
    // A copy, because applying the corrections writes the replaced entries into it and the
    // dialogue gives out its list as read-only.
    std::vector<Correction> corrections = dialogue.corrections();
    if (corrections.empty()) {
        return Program::MainDesk;
    }
    applyCorrections(histories, corrections);
    save(slot, control, players, histories, corrections);
    desk.printer().send(correctionProtocol(corrections, dialogue.checks(), histories, desk.texts()));
    return Program::Derive;
}

}  // namespace

ProgramEntry resFixProgram() {
    return {Program::ResFix, Trap::PrinterToDerive, correctResults};
}

}  // namespace swiss::scoring

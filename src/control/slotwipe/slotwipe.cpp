#include "control/slotwipe/slotwipe.hpp"

#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot.hpp"
#include "store/records/slot_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr int freshPromptInterval = 100;

// The next round is round 1, nothing is paired, there are no players and no clubs; the
// rules, the output device and the reserved fields stay as they were.
ControlRecord emptied(ControlRecord record) {
    record.phase = Phase::Unpaired;
    record.boards = {};
    record.clubCount = 0;
    record.handOver = HandOver::None;
    record.reserved20 = 0;
    record.playerCount = 0;
    record.activePlayers = 0;
    record.postedRounds = 0;
    record.pendingEntries = 0;
    record.promptInterval = freshPromptInterval;
    return record;
}

// Everything the wipe needs is read before anything goes: without the control record or
// the result keys the slot stays as it was. The four new files replace the old ones rather
// than follow their deletion, so a crash leaves the old slot or the emptied one.
Program wipeSlot(Desk& desk) {
    desk.clear();
    const std::string defaultTitle = desk.text(text::DefaultTitleLine);
    const Slot slot = desk.activeSlot();
    const ControlRecord control = emptied(readControlRecord(slot));
    const ResultKeys keys = readResultKeys(slot);

    // The emptied slot is given its settings anew; every other file of the slot goes.
    Commit commit(slot.directory());
    for (const std::string& name : slot.directory().names()) {
        if (isOfSlot(slot, name) && !isSettingsFile(slot, name)) {
            commit.remove(name);
        }
    }
    commit.put(slot.fileName(titleLinesBase), formatTitleLines(TitleLines::slotDefault(defaultTitle, slot.number())));
    commit.put(slot.fileName(resultKeysBase), formatResultKeys(keys));
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    commit.put(slot.fileName(printParametersBase), formatPrintParameters(PrintParameters::defaults()));
    commit.apply();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry slotWipeProgram() {
    return {Program::SlotWipe, Trap::None, wipeSlot};
}

}  // namespace swiss::control

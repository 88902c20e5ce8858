#include "control/slotwipe/slotwipe.hpp"

#include <optional>

#include "store/dialogue/result_answers.hpp"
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

// The keys the emptied slot is given: those it had, or the shipped ones where the file is
// missing or holds keys that cannot serve. A file that cannot be opened at all (a folder in
// its place, a file the system will not let be read) is left standing for its name to be
// read on the result screens; nothing could be stored over a folder.
std::optional<ResultKeys> keptKeys(Desk& desk, const Slot& slot) {
    const KeysRead read = readKeysOrShipped(desk.texts(), slot);
    if (read.fault && read.fault->code() == ErrorCode::FileAccess) {
        return std::nullopt;
    }
    return read.keys;
}

// Everything the wipe needs is read before anything goes: without the control record the
// slot stays as it was. The new files replace the old ones rather than follow their
// deletion, so a crash leaves the old slot or the emptied one.
Program wipeSlot(Desk& desk) {
    desk.clear();
    const std::string defaultTitle = desk.text(text::DefaultTitleLine);
    const Slot slot = desk.activeSlot();
    const ControlRecord control = emptied(readControlRecord(slot));
    const auto keys = keptKeys(desk, slot);

    // The emptied slot is given its settings anew; every other file of the slot goes.
    Commit commit(slot.directory());
    for (const std::string& name : slot.directory().names()) {
        if (isOfSlot(slot, name) && !isSettingsFile(slot, name)) {
            commit.remove(name);
        }
    }
    commit.put(slot.fileName(titleLinesBase), formatTitleLines(TitleLines::slotDefault(defaultTitle, slot.number())));
    if (keys) {
        commit.put(slot.fileName(resultKeysBase), formatResultKeys(*keys));
    }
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

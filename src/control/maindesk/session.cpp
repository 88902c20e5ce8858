#include "control/maindesk/session.hpp"

#include "store/dialogue/keys.hpp"
#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {

namespace {

constexpr int slotHintRow = 22;
constexpr int promptRow = 23;

}  // namespace

Standing Session::standing() const {
    return {control.phase,       control.postedRounds, control.plannedRounds,
            control.playerCount, control.clubCount,    control.pendingEntries};
}

void Session::save() {
    control.settingsCode = ControlRecord::standardSettings;
    Slot active = slot();
    writeControlRecord(active, control);
}

std::string Session::askOnBottomRows(bool withSlotHint) const {
    desk.clearRow(slotHintRow);
    desk.clearRow(promptRow);
    if (withSlotHint && manySlots()) {
        desk.moveTo(slotHintRow);
        desk.show(text(text::HintSwitchSlot) + numberItem(static_cast<long>(selection.slotsInUse)));
    }
    desk.moveTo(promptRow);
    return desk.ask(texts().inserted(text::PromptMainChoice, "    <" + text(text::QuitKey) + "> "));
}

std::string Session::askAfterItems() const {
    return desk.ask(texts().upToInsert(text::PromptMainChoice));
}

std::string itemLine(const Session& session, TextId text, int item, std::size_t literalWidth) {
    return session.text(text) + rightAligned(std::to_string(item), literalWidth);
}

void showMenuHead(const Session& session, TextId mainItem) {
    session.desk.clear();
    session.desk.showLine(session.titles.shown(1));
    session.desk.showLine(session.titles.shown(2));
    session.desk.showLine(session.text(text::SubMenuPrefix) + " " + session.text(mainItem));
    session.desk.showLine();
}

Choice switchSlot(const Session& session, std::string_view answer) {
    if (answer.size() != 3 || !sameLetters(answer.substr(0, 2), "CT")) {
        return {};
    }
    const int slot = answer[2] >= '0' && answer[2] <= '9' ? answer[2] - '0' : 0;
    if (slot == 0 || slot > session.selection.slotsInUse) {
        return {};
    }
    // The folder as it is now: a file removed or put back since MAINDESK started counts.
    session.desk.files().rescan();
    // A slot is usable only with its control record and its title lines: without the title
    // lines MAINDESK would find a file missing at every start and never get past it.
    const Slot target(session.desk.files(), slot);
    for (const std::string_view base : {controlRecordBase, titleLinesBase}) {
        if (!target.has(base)) {
            failOnFile(ErrorCode::FileNotFound, target.fileName(base), "file not found");
        }
    }
    return {Choice::Kind::SwitchSlot, Program::None, slot};
}

}  // namespace swiss::control

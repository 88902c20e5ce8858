#include "control/maindesk/session.hpp"

#include <array>

#include "store/dialogue/keys.hpp"
#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {

namespace {

constexpr int slotHintRow = 22;
constexpr int promptRow = 23;

// A step left half done in a slot, told by its mark, and the program that finishes it.
struct UnfinishedStep {
    const SlotMark& mark;
    Program finisher;
};

const std::array<UnfinishedStep, 2>& unfinishedSteps() {
    static const std::array<UnfinishedStep, 2> steps = {{
        {rebuildMark, Program::Derive},       // the histories changed and their derived values did not follow
        {boardOrderMark, Program::BoardSeq},  // an engine's pairing is not yet in board order
    }};
    return steps;
}

std::optional<HalfDoneStep> halfDoneStep(const Slot& slot) {
    for (const auto& step : unfinishedSteps()) {
        if (step.mark.standsIn(slot)) {
            return HalfDoneStep{step.finisher, step.mark.stop(slot)};
        }
    }
    return std::nullopt;
}

// All of it is read even where a step is to be finished first, so that a switch never
// records a slot that a later start would stop on.
SlotContents readContents(const Slot& slot) {
    return {halfDoneStep(slot), readControlRecord(slot), readTitleLines(slot)};
}

}  // namespace

SlotReading readSlot(const Slot& slot, MissingFile missing) {
    // The folder as it is now: a file removed, put back or mended since MAINDESK started counts.
    slot.directory().rescan();
    try {
        return {readContents(slot), {}};
    } catch (const RunTimeError& error) {
        if (error.code() == ErrorCode::FileNotFound && missing == MissingFile::Trapped) {
            throw;
        }
        return {std::nullopt, numberItem(static_cast<long>(error.number())) + error.what()};
    }
}

void showShutSlot(const Session& session, int slot, const std::string& damage) {
    session.desk.clear();
    session.desk.showLine(session.texts().withNumber(text::StepStoppedInSlot, slot));
    session.desk.showLine(damage);
    session.desk.showLine();
}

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
    const SlotReading target = readSlot(Slot(session.desk.files(), slot), MissingFile::Trapped);
    if (!target.contents) {
        showShutSlot(session, slot, target.damage);
        session.desk.showLine(session.text(text::PressEnter));
        session.desk.waitForEnter();
        return {};
    }
    return {Choice::Kind::SwitchSlot, Program::None, slot};
}

}  // namespace swiss::control

#include "control/maindesk/session.hpp"

#include <algorithm>
#include <array>

#include "store/dialogue/keys.hpp"
#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {

namespace {

constexpr int slotHintRow = 22;
constexpr int promptRow = 23;

// A step left half done in a slot, told by its mark, the program that finishes it, and the
// files that program reads before it changes anything.
struct UnfinishedStep {
    const SlotMark& mark;
    Program finisher;
    void (*reads)(const Slot& slot, const ControlRecord& control);
};

void readsOfRebuild(const Slot& slot, const ControlRecord& control) {
    (void)readColumn(slot, Column::NationalRating, control.playerCount);
    if (control.postedRounds > 0) {
        (void)readHistoryFile(slot, control.playerCount);
    }
}

void readsOfBoardOrder(const Slot& slot, const ControlRecord& control) {
    (void)readColumn(slot, Column::PairingScore, control.playerCount);
    (void)readBoardFile(slot, pairsFile, std::max(control.boardsOf(control.postedRounds + 1), 0));
}

const std::array<UnfinishedStep, 2>& unfinishedSteps() {
    static const std::array<UnfinishedStep, 2> steps = {{
        // the histories changed and their derived values did not follow
        {rebuildMark, Program::Derive, readsOfRebuild},
        // an engine's pairing is not yet in board order
        {boardOrderMark, Program::BoardSeq, readsOfBoardOrder},
    }};
    return steps;
}

// The files of the step are read here too, so that a step whose program would stop on one
// of them makes the slot damaged like any other: refused at the switch, and its notice shown
// again at Enter while the file is not mended, rather than a program that ends at the shell.
std::optional<HalfDoneStep> halfDoneStep(const Slot& slot, const ControlRecord& control) {
    for (const auto& step : unfinishedSteps()) {
        if (step.mark.standsIn(slot)) {
            const std::optional<std::string> stop = step.mark.stop(slot);
            step.reads(slot, control);
            return HalfDoneStep{step.finisher, stop};
        }
    }
    return std::nullopt;
}

// All of it is read even where a step is to be finished first, so that a switch never
// records a slot that a later start would stop on.
SlotContents readContents(const Slot& slot) {
    const ControlRecord control = readControlRecord(slot);
    TitleLines titles = readTitleLines(slot);
    return {halfDoneStep(slot, control), control, std::move(titles)};
}

SlotReading readSlot(const Slot& slot, MissingFile missing) {
    try {
        return {readContents(slot), {}};
    } catch (const RunTimeError& error) {
        if (error.code() == ErrorCode::FileNotFound && missing == MissingFile::Trapped) {
            throw;
        }
        return {std::nullopt, errorLine(error)};
    }
}

}  // namespace

SlotReading readSlotAsItIsNow(const Slot& slot, MissingFile missing) {
    try {
        slot.directory().recover();
    } catch (const RunTimeError& error) {
        return {std::nullopt, errorLine(error)};
    }
    return readSlot(slot, missing);
}

void showShutSlot(const Session& session, int slot, const std::string& damage) {
    session.desk.clear();
    session.desk.showLine(session.texts().withNumber(text::SlotCannotBeOpened, slot));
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

Choice switchTo(const Session& session, int slot) {
    const SlotReading target = readSlotAsItIsNow(Slot(session.desk.files(), slot), MissingFile::Trapped);
    if (!target.contents) {
        showShutSlot(session, slot, target.damage);
        session.desk.showLine(session.text(text::PressEnter));
        session.desk.waitForEnter();
        return {};
    }
    return {Choice::Kind::SwitchSlot, Program::None, slot};
}

Choice switchSlot(const Session& session, std::string_view answer) {
    if (answer.size() != 3 || !sameLetters(answer.substr(0, 2), "CT")) {
        return {};
    }
    const int slot = answer[2] >= '0' && answer[2] <= '9' ? answer[2] - '0' : 0;
    if (slot == 0 || slot > session.selection.slotsInUse) {
        return {};
    }
    return switchTo(session, slot);
}

}  // namespace swiss::control

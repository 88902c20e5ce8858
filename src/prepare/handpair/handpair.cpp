#include "prepare/handpair/handpair.hpp"

#include <utility>

#include "prepare/handpair/editor.hpp"
#include "prepare/handpair/roster.hpp"
#include "store/records/control_record.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {
namespace {

// With every round of a game history posted, the round this would pair cannot be posted,
// and its board count would land on the club count.
Program refuseNoRoundLeft(Desk& desk, const TitleLines& titles) {
    desk.showTitleLines(titles);
    desk.showLine(desk.text(text::AllSeventeenRoundsPosted));
    desk.show(desk.text(text::PressEnter));
    desk.waitForEnter();
    return Program::MainDesk;
}

Program pairByHand(Desk& desk) {
    desk.clear();
    const Slot slot = desk.activeSlot();
    (void)desk.texts();
    TitleLines titles = readTitleLines(slot);
    const ControlRecord control = readControlRecord(slot);
    if (control.postedRounds >= maxRounds) {
        return refuseNoRoundLeft(desk, titles);
    }
    Editor editor(desk, slot, control, std::move(titles), readRoster(slot, control));
    return editor.run();
}

}  // namespace

ProgramEntry handPairProgram() {
    return {Program::HandPair, Trap::Standard, pairByHand};
}

}  // namespace swiss::prepare

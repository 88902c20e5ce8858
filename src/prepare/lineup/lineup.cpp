/*
 * Prepares the files for the coming round and names the program to run next. routeFor picks both
 * the preparation and the successor from the control record, and prepare carries the first out on
 * the same slot and record.
 */
#include "prepare/lineup/lineup.hpp"

#include "prepare/lineup/order_lists.hpp"
#include "prepare/lineup/route.hpp"
#include "prepare/lineup/starting_list.hpp"
#include "store/records/control_record.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {
namespace {

void prepare(Preparation preparation, Slot& slot, ControlRecord& control) {
    switch (preparation) {
        case Preparation::StartingList:
            buildStartingList(slot, control);
            break;
        case Preparation::PairingOrder:
            writePairingOrder(slot, control);
            break;
        case Preparation::SeekerLists:
            writeSeekerLists(slot, control);
            break;
        case Preparation::Nothing:
            break;
    }
}

Program runLineup(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    desk.showLine(desk.texts()[text::PreparingRound] + " " + numberItem(control.postedRounds + 1));
    // The route is settled before anything is prepared, because writeSeekerLists clears the
    // hand-over code in this very record; afterwards the record no longer shows what was handed
    // over.
    const Route route = routeFor(control);
    prepare(route.preparation, slot, control);
    return route.next;
}

}  // namespace

ProgramEntry lineupProgram() {
    return {Program::Lineup, Trap::None, runLineup};
}

}  // namespace swiss::prepare

/*
 * Runs one median round as a program of the desk: the control record and inputs come from the
 * active slot, the boards are computed from them, and the result goes back to the same slot.
 */
#include "engines/medpair/medpair.hpp"

#include "engines/frame/pairing_writer.hpp"
#include "engines/frame/progress.hpp"
#include "engines/median/median.hpp"
#include "engines/median/median_inputs.hpp"

namespace swiss::engines {
namespace {

// The first group line stands at row 2, the pair-test count one row below it.
constexpr ProgressLayout medianProgress{.firstRow = 3, .groupRowOffset = 1, .lastRow = 21, .column = 5, .startRow = 1};
constexpr PairingRecordRules medPairRecord{HandOver::Main, false, true};

Program pairMedianRound(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    // Read first, since both the inputs and the final write depend on it.
    const ControlRecord control = readControlRecord(slot);
    const median::MedianInputs inputs = median::readMedianInputs(slot, control);
    // The inputs are complete before the display starts; the pairing reports through `progress`
    // while it runs, and its boards come out as the result.
    const std::vector<Board> boards = withScreenProgress(desk, medianProgress, [&](ScreenProgress& progress) {
        return median::pairMedianRound(inputs, {{}, &progress});
    });
    writePairing(slot, control, boards, medPairRecord);
    return Program::BoardSeq;
}

}  // namespace

ProgramEntry medPairProgram() {
    return {Program::MedPair, Trap::None, pairMedianRound};
}

}  // namespace swiss::engines

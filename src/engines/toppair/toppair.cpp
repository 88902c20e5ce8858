/*
 * Runs the top-down pairing as a program of the suite, from the active slot to the hand-over to
 * BoardSeq. The boards are written only after the search has returned them.
 */
#include "engines/toppair/toppair.hpp"

#include "engines/frame/pairing_writer.hpp"
#include "engines/frame/progress.hpp"
#include "engines/topdown/continue_question.hpp"
#include "engines/topdown/top_inputs.hpp"

namespace swiss::engines {
namespace {

constexpr ProgressLayout topDownProgress{
    .firstRow = 2, .groupRowOffset = 1, .lastRow = 16, .column = 5, .zonedCounters = true};
// An empty pairing leaves the boards of the round as they were.
constexpr PairingRecordRules topPairRecord{HandOver::Second, true, false};

Program pairTopDownRound(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    (void)desk.texts();
    const topdown::TopDownInputs inputs = topdown::readTopDownInputs(desk.files(), slot, control);
    topdown::ScreenQuestion question(desk);
    // The question and the progress display are lent by pointer, so both must outlive the search.
    // The empty braces leave the shortcuts at their default, which is on, and no counts are kept.
    const std::vector<Board> boards = withScreenProgress(desk, topDownProgress, [&](ScreenProgress& progress) {
        return topdown::pairTopDown(inputs, {&question, &progress, {}});
    });
    writePairing(slot, control, boards, topPairRecord);
    return Program::BoardSeq;
}

}  // namespace

ProgramEntry topPairProgram() {
    return {Program::TopPair, Trap::None, pairTopDownRound};
}

}  // namespace swiss::engines

/*
 * Pairs the colour seekers of the active slot and saves the boards. The control record sizes the
 * inputs, the search runs under the screen progress, and its boards go to the slot before control
 * passes to BoardSeq.
 */
#include "engines/seekpair/seekpair.hpp"

#include "engines/frame/pairing_writer.hpp"
#include "engines/frame/progress.hpp"
#include "engines/seeker/seeker.hpp"
#include "engines/seeker/seeker_inputs.hpp"

namespace swiss::engines {
namespace {

constexpr ProgressLayout seekerProgress{};
constexpr PairingRecordRules seekPairRecord{HandOver::Second, true, true};

// The screen is left as the previous program left it; the progress lines go over it.
Program pairColourSeekerRound(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    const seeker::SeekerInputs inputs = seeker::readSeekerInputs(slot, control);
    const std::vector<Board> boards = withScreenProgress(desk, seekerProgress, [&](ScreenProgress& progress) {
        // The last argument is the group observer: null here, so no group is listed.
        return seeker::pairColourSeekers(inputs, {seeker::SeekerProgram::Pairing, {}, &progress, nullptr});
    });
    // Writing comes last, after all reading and searching.
    writePairing(slot, control, boards, seekPairRecord);
    return Program::BoardSeq;
}

}  // namespace

ProgramEntry seekPairProgram() {
    return {Program::SeekPair, Trap::None, pairColourSeekerRound};
}

}  // namespace swiss::engines

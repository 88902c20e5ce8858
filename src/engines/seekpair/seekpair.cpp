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
    ScreenProgress progress(desk, seekerProgress);
    const seeker::SeekerRun run{seeker::SeekerProgram::Pairing, {}, &progress, nullptr};
    writePairing(slot, control, seeker::pairColourSeekers(inputs, run), seekPairRecord);
    return Program::BoardSeq;
}

}  // namespace

ProgramSpec seekPairProgram() {
    return {Program::SeekPair, Trap::None, pairColourSeekerRound};
}

}  // namespace swiss::engines

/*
 * Prints the score groups while the colour-seeker search runs. The search is given the listing as
 * its observer, and the printing happens in those callbacks; the boards it returns are dropped,
 * and control goes back to the main desk.
 */
#include "engines/seekview/seekview.hpp"

#include "engines/frame/progress.hpp"
#include "engines/seeker/seeker.hpp"
#include "engines/seeker/seeker_inputs.hpp"
#include "engines/seekview/group_listing.hpp"
#include "store/records/player_files.hpp"

namespace swiss::engines {
namespace {

constexpr ProgressLayout seekerProgress{};

std::vector<std::string> namesOf(const Slot& slot, int players) {
    const RecordFile file = readPlayerRecords(slot, namesFile, players);
    // Starts with one empty name for element 0, so that the player number is the index.
    std::vector<std::string> names(1);
    for (int p = 1; p <= players; ++p) {
        names.push_back(file.record(p));
    }
    return names;
}

// The listing goes to the printer whatever output device the director chose.
Program listColourSeekerGroups(Desk& desk) {
    desk.clear();
    const ScreenTexts& texts = desk.texts();
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    // The names are read before the seeker inputs, so a fault in their file shows first.
    GroupListing listing(desk.printer(), texts, namesOf(slot, control.playerCount));
    const seeker::SeekerInputs inputs = seeker::readSeekerInputs(slot, control);
    (void)withScreenProgress(desk, seekerProgress, [&](ScreenProgress& progress) {
        return seeker::pairColourSeekers(inputs, {seeker::SeekerProgram::Listing, {}, &progress, &listing});
    });
    // Must follow the search, since its form feed ends the page after the last group.
    listing.finish();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry seekViewProgram() {
    return {Program::SeekView, Trap::Standard, listColourSeekerGroups};
}

}  // namespace swiss::engines

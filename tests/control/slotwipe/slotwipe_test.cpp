/*
 * Runs the slot wipe on a desk fixture and compares all files before and after. One test lets it
 * succeed on slot 2 and checks both the fresh contents and that files outside the slot keep
 * theirs. The other two make it fail, by a missing control record and by a blocked write, and
 * expect every file unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "control/slotwipe/slotwipe.hpp"
#include "store/records/sequential.hpp"
#include "store/text/screen_texts.hpp"
#include "store/text/text_names.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// NOTES.TN22 does not match, as the name must end right after the 2, so the test expects that file
// to survive.
bool ofSlotTwo(const std::string& name) {
    return name.ends_with(".TN2") || name.ends_with(".tn2") || name.ends_with(".Tn2");
}

// A control record whose every field differs from what the wipe stores; the counts (boards,
// clubs, players, rounds, pending entries) stay within what the record may hold.
std::vector<long> distinctFields() {
    constexpr long lastCount = 24;
    std::vector<long> values;
    for (long i = 0; i < ControlRecord::fieldCount; ++i) {
        // Adding 1 keeps the counts from being 0, the value the wipe gives them. The other fields
        // hold 200 plus their index, so field 34 starts as 234.
        values.push_back(i >= 1 && i <= lastCount ? i % maxRounds + 1 : 200 + i);
    }
    return values;
}

TEST(SlotWipe, EmptiesTheActiveSlotAndNothingElse) {
    DeskFixture desk;
    desk.putFile("SLOTSEL.TNX", formatSlotSelection({5, 2}));
    desk.putFile("STEUER.TN2", numberLines(distinctFields()));
    // The blanks around the keys are there on purpose: the wipe keeps the keys but writes them
    // back without the blanks.
    desk.putFile("EINGABE.TN2", " 1\r\n  = \r\n0-1\r\n ?\r\n");
    // Written past the store, which would spell a new name in capitals.
    for (const char* name : {"PLAYERS.TN2", "basis0.tn2", "Rangtxt.Tn2", "PLAYERS.TN1", "PLAYERS.TN3", "NOTES.TN22"}) {
        // Each file holds its own name, so mixed-up contents would show. The temporary stream
        // closes at the end of the statement, so the text is on disk before the snapshot.
        std::ofstream(desk.root / name, std::ios::binary) << "of " << name;
    }
    const auto before = desk.allFiles();

    const Ending ending = desk.run(control::slotWipeProgram(), {});
    ASSERT_EQ(ending.exitStatus, 0) << desk.console.screen();
    EXPECT_EQ(ending.successor, Program::MainDesk);

    const auto after = desk.allFiles();
    std::set<std::string> slotTwo;
    for (const auto& [name, content] : after) {
        if (ofSlotTwo(name)) {
            slotTwo.insert(name);
        }
    }
    EXPECT_EQ(slotTwo, (std::set<std::string>{"EINGABE.TN2", "PRIPAR.TN2", "STEUER.TN2", "TEXTE.TN2"}));
    for (const auto& [name, content] : before) {
        if (!ofSlotTwo(name)) {
            // A lost file fails here too, since at() throws for a missing name.
            EXPECT_EQ(after.at(name), content) << name;
        }
    }

    const std::string title = ScreenTexts::load(desk.files())[text::DefaultTitleLine];
    EXPECT_EQ(after.at("TEXTE.TN2"), "/" + title + "  2\r\n/\r\n");
    EXPECT_EQ(after.at("EINGABE.TN2"), "1\r\n=\r\n0-1\r\n?\r\n");
    EXPECT_EQ(after.at("PRIPAR.TN2"),
              numberLines({1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 1, 38, 1, 38, 1, 50, 1, 50,
                           1, 50, 0, 0,  0, 0,  0, 0,  0, 0,  0, 0,  0, 0,  0, 0,  0, 0,  0, 0}));
    std::vector<long> control = distinctFields();
    // The end is exclusive, so fields 1 to 24 become 0. Beyond these, only fields 0 and 34 change;
    // field 30, for example, must still hold 230.
    std::fill(control.begin() + 1, control.begin() + 25, 0);
    control[0] = 1;
    control[34] = 100;
    EXPECT_EQ(after.at("STEUER.TN2"), numberLines(control));
}

TEST(SlotWipe, WithoutItsControlRecordTheSlotStaysAsItWas) {
    DeskFixture desk;
    desk.putFile("PLAYERS.TN1", "history");
    desk.files().remove("STEUER.TN1");
    const auto before = desk.allFiles();
    const Ending ending = desk.run(control::slotWipeProgram(), {});
    EXPECT_EQ(ending.exitStatus, 1);
    EXPECT_TRUE(desk.launcher.started.empty());
    EXPECT_EQ(desk.allFiles(), before);
}

// Blocking the last file makes the failure come as late as it can, so the comparison shows that no
// earlier step had already touched the slot.
TEST(SlotWipe, AFailedCommitLeavesTheOldSlot) {
    DeskFixture desk;
    desk.putFile("PLAYERS.TN1", "history");
    const auto before = desk.allFiles();
    // The new print parameters are the last file of the wipe.
    EXPECT_EQ(desk.runWithStagingBlocked(control::slotWipeProgram(), {}, "PRIPAR.TN1"), ErrorCode::WriteFailed);
    EXPECT_EQ(desk.allFiles(), before);
}

}  // namespace
}  // namespace swiss

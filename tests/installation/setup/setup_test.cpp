#include <gtest/gtest.h>

#include <string>

#include "control/maindesk/maindesk.hpp"
#include "installation/setup/setup.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"
#include "support/test_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// A control record gone from a slot that holds a tournament must not come back as a new
// one, which the next entry would write over the players with: SETUP leaves the slot as it
// is, and the main menu names the missing record where another slot or the quit key can be
// chosen. A slot that holds nothing beyond its settings is new and gets its record.
TEST(SetupTest, AControlRecordIsCreatedOnlyInASlotWithoutATournament) {
    struct Case {
        bool tournament;
        bool recordCreated;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        DeskFixture desk;
        desk.putFile("SLOTSEL.TNX", formatSlotSelection({5, 1}));
        Slot slot = desk.slot();
        if (c.tournament) {
            testing::writeTournament(slot, testing::smallPostedTournament());
        }
        desk.files().remove("STEUER.TN1");
        const auto before = desk.allFiles();
        ASSERT_EQ(desk.run(installation::setupProgram(), {}).exitStatus, 0);
        EXPECT_EQ(desk.files().exists("STEUER.TN1"), c.recordCreated) << c.tournament;
        if (c.recordCreated) {
            continue;
        }
        EXPECT_TRUE(desk.allFiles() == before);
        const Ending ending = desk.run(control::mainDeskProgram(), {"", "CT2", "Q"});
        const std::string seen = desk.console.transcript();
        EXPECT_EQ(ending.successor, Program::None);
        EXPECT_EQ(testing::occurrences(seen, "Slot  1 cannot be opened"), 2U) << seen;
        EXPECT_NE(seen.find(" 53 STEUER.TN1"), std::string::npos) << seen;
        EXPECT_EQ(readSlotSelection(desk.files()).activeSlot, 2);
        auto after = desk.allFiles();
        for (const auto& [name, content] : before) {
            if (name.ends_with(".TN1")) {
                EXPECT_EQ(after[name], content) << name;
            }
        }
    }
}

// ./run starts SETUP before the main menu: a journal that does not read whole must not stop
// it there, nor be acted on, so that the main menu can name it.
TEST(SetupTest, AJournalThatDoesNotReadWholeStopsNoSetup) {
    DeskFixture desk;
    desk.files().remove("STEUER.TN3");
    desk.putFile("COMMIT.TNX", "put STEUER.TN1\nput ST");
    desk.putFile("STEUER.TN1~", " 1 \r\n");
    const auto before = desk.allFiles();
    EXPECT_EQ(desk.run(installation::setupProgram(), {}).exitStatus, 0);
    auto after = desk.allFiles();
    EXPECT_EQ(after.erase("STEUER.TN3"), 1U);
    EXPECT_TRUE(after == before);
}

}  // namespace
}  // namespace swiss

#include <gtest/gtest.h>

#include "control/maindesk/maindesk.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

TEST(MainDeskSmoke, StartsAtTheStartScreen) {
    testing::DeskFixture desk;
    const Ending ending = desk.run(control::mainDeskProgram(), {"Q"});
    EXPECT_EQ(ending.successor, Program::None);
}

}  // namespace
}  // namespace swiss

#include "engines/frame/progress.hpp"

#include <gtest/gtest.h>

#include "support/desk_fixture.hpp"

namespace swiss::engines {
namespace {

TEST(ScreenProgress, GroupLinesTwoRowsApartAndTheCountBelowTheLast) {
    testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    ScreenProgress progress(desk, {});
    progress.groupStarted(12, 7);
    progress.pairTested();
    EXPECT_EQ(fixture.console.row(3), "     12  --->  3.5");
    EXPECT_EQ(fixture.console.row(4), "     1");
    progress.groupStarted(3, 0);
    EXPECT_EQ(fixture.console.row(5), "     3  --->  0");
    // Past row 20 the screen starts again from the top.
    for (int group = 0; group < 8; ++group) {
        progress.groupStarted(2, 2);
    }
    EXPECT_EQ(fixture.console.screen(), "");
    progress.pairTested();
    EXPECT_EQ(fixture.console.row(2), "     2");
    EXPECT_EQ(progress.pairTests(), 2.0F);
}

TEST(ScreenProgress, ACounterThatGrowsFirstWithTheCountBelowItsGroupLine) {
    testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    ScreenProgress progress(desk, {0, 2, 20, 5, 1});
    progress.groupStarted(6, 4);
    progress.pairTested();
    EXPECT_EQ(fixture.console.row(2), "     6  --->  2");
    EXPECT_EQ(fixture.console.row(3), "     1");
}

}  // namespace
}  // namespace swiss::engines

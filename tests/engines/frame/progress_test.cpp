#include "engines/frame/progress.hpp"

#include <gtest/gtest.h>

#include <chrono>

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

// A clock that moves only when the test moves it.
struct HandClock {
    std::chrono::steady_clock::time_point now{};
    ProgressClock reader() {
        return [this] { return now; };
    }
};

// The count is redrawn at most every 50 ms, yet no row is left standing on an old figure:
// a search's row ends with its last count, and the last row is brought up to date on demand.
TEST(ScreenProgress, RedrawsRarelyButEachRowEndsOnItsSearchsLastCount) {
    testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    HandClock clock;
    ScreenProgress progress(desk, {}, clock.reader());
    progress.groupStarted(12, 7);
    for (int test = 0; test < 300; ++test) {
        progress.pairTested();
    }
    EXPECT_EQ(fixture.console.row(4), "     1");
    clock.now += std::chrono::milliseconds(50);
    for (int test = 0; test < 1000; ++test) {
        progress.pairTested();
    }
    // The clock is looked at every 256 pair tests: the first look after it moved is the
    // 512th call since the first draw, and nothing after it in the same instant is drawn.
    EXPECT_EQ(fixture.console.row(4), "     513");
    progress.groupStarted(3, 0);
    EXPECT_EQ(fixture.console.row(4), "     1300");
    for (int test = 0; test < 5; ++test) {
        progress.pairTested();
    }
    EXPECT_EQ(fixture.console.row(6), "     1301");
    progress.settle();
    EXPECT_EQ(fixture.console.row(6), "     1305");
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

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engines/frame/board_list.hpp"
#include "engines/frame/maximum_matching.hpp"
#include "engines/frame/progress.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::engines {
namespace {

TEST(BoardList, ABoardInTheMiddleComesOffAndTheLaterOnesMoveUp) {
    BoardList boards(6);
    boards.add({1, 2});
    boards.add({3, 4});
    boards.add({5, 6});
    EXPECT_EQ(boards.removeAt(1), (Board{3, 4}));
    EXPECT_EQ(boards.boards(), (std::vector<Board>{{1, 2}, {5, 6}}));
    EXPECT_EQ(boards.partnerOf(3), BoardList::noBoard);
    EXPECT_EQ(boards.partnerOf(6), 5);
}

TEST(MaximumMatching, ASeedIsMovedWhenAnAugmentingPathNeedsIt) {
    // A path 0-1-2-3: seeded with the middle edge, only a matching of two is maximum.
    MaximumMatching matching(4);
    matching.addEdge(0, 1);
    matching.addEdge(1, 2);
    matching.addEdge(2, 3);
    matching.seed(1, 2);
    EXPECT_EQ(matching.solve(), 2);
    EXPECT_EQ(matching.mate(0), 1);
    EXPECT_EQ(matching.mate(3), 2);
}

// The zones are counted from column 1 though the line begins in column 5, and the count is
// a double-precision number.
TEST(ScreenProgress, SearchCountersStandInZonesOfFourteen) {
    swiss::testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    ProgressLayout layout;
    layout.lastRow = 16;
    layout.zonedCounters = true;
    ScreenProgress progress(desk, layout, [] { return std::chrono::steady_clock::time_point{}; });
    progress.groupStarted(12, 7);
    progress.searchPairTested({1, 0, 40, 0});
    EXPECT_EQ(fixture.console.row(3), "     12  --->  3.5");
    EXPECT_EQ(fixture.console.row(4), "     1         0             40            0");
    progress.searchPairTested({12345678, 3, 2, 5});
    progress.settle();
    EXPECT_EQ(fixture.console.row(4), "     12345678" + std::string(16, ' ') + "3             2             5");
}

}  // namespace
}  // namespace swiss::engines

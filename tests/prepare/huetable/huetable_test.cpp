#include <gtest/gtest.h>

#include "prepare/huetable/huetable.hpp"
#include "store/records/colour_table.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

TEST(HueTable, ReplacesTheTableWithTheStandardOneAndShowsNothing) {
    DeskFixture desk;
    desk.putFile(std::string(colourTableFile), " 3 \r\n");  // damaged: too short
    const Ending ending = desk.run(prepare::hueTableProgram(), {});
    EXPECT_EQ(ending.successor, Program::None);
    EXPECT_EQ(ending.exitStatus, 0);
    EXPECT_EQ(desk.console.screen(), "");

    const std::string written = desk.file(std::string(colourTableFile));
    const auto lines = textLines(written);
    ASSERT_EQ(lines.size(), 196U);
    EXPECT_EQ(lines[0], " 13 ");                   // first player must have White, candidate too, loosest variant
    EXPECT_EQ(lines[3], " 13 ");                   // the same pair, strictest variant
    EXPECT_EQ(lines[4], " 1 ");                    // against a must-have-Black candidate
    EXPECT_EQ(lines[195], " 2 ");                  // neither has a colour state
    EXPECT_EQ(lines[1 * 28 + 1 * 4 + 1], " 23 ");  // both must have Black, middle variant
    EXPECT_TRUE(written.ends_with(" 2 \r\n"));
    EXPECT_EQ(parseColourTable(written, "FARBFILE.TNX").decisions, ColourTable::standard().decisions);
}

TEST(HueTable, RunningItAgainRewritesAnIdenticalFile) {
    DeskFixture desk;
    (void)desk.run(prepare::hueTableProgram(), {});
    const std::string first = desk.file(std::string(colourTableFile));
    (void)desk.run(prepare::hueTableProgram(), {});
    EXPECT_EQ(desk.file(std::string(colourTableFile)), first);
}

}  // namespace
}  // namespace swiss

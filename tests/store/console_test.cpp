/*
 * Writes text and typed lines to a ScreenConsole and checks, by rows counted from 1, what is left
 * standing on it.
 */
#include <gtest/gtest.h>

#include "store/platform/console.hpp"

namespace swiss {
namespace {

TEST(ScreenConsole, WrapsAtColumnEightyAndScrollsBelowRowTwentyFour) {
    ScreenConsole screen;
    // The line feed after a full row must lead to row 2, not leave an empty row before "b".
    screen.write(std::string(80, 'a') + "\nb");
    EXPECT_EQ(screen.row(1), std::string(80, 'a'));
    EXPECT_EQ(screen.row(2), "b");
    screen.moveTo(24, 1);
    screen.write("last\nnext");
    EXPECT_EQ(screen.row(23), "last");
    EXPECT_EQ(screen.row(24), "next");
    EXPECT_EQ(screen.row(1), "b");
}

TEST(ScreenConsole, EchoesTypedLinesAndEndsWithTheInput) {
    ScreenConsole screen({"12"});
    screen.write("Choice: ");
    EXPECT_EQ(screen.readLine(), "12");
    EXPECT_EQ(screen.row(1), "Choice: 12");
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.readLine(), std::nullopt);
}

}  // namespace
}  // namespace swiss

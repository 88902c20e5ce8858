#include "engines/seekview/seekview.hpp"

#include <gtest/gtest.h>

#include "engines/seeker_fixture.hpp"

namespace swiss::engines {
namespace {

using testing::SeekerFixture;

const std::string listing =
    "Colour-seeker pairing: score group listing\r\n"
    "\r\n"
    "Score group with 1 points\r\n"
    "\r\n"
    "White side of the score group                  Opponents'\r\n"
    "                         Seeks  Own score      average rating\r\n"
    "Colour seekers\r\n"
    "  2 Bo Berg              White                 1600 \r\n"
    "\r\n"
    "Black side of the score group                  Opponents'\r\n"
    "                         Seeks  Own score      average rating\r\n"
    "Colour seekers\r\n"
    "  1 Ada Adler            Black                 1500 \r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "Colour-seeker pairing: score group listing\r\n"
    "\r\n"
    "Score group with 0 points\r\n"
    "\r\n"
    "White side of the score group                  Opponents'\r\n"
    "                         Seeks  Own score      average rating\r\n"
    "Colour seekers\r\n"
    "  3 Cy Cole              White                 1800 \r\n"
    "\r\n"
    "Black side of the score group                  Opponents'\r\n"
    "                         Seeks  Own score      average rating\r\n"
    "Colour seekers\r\n"
    "  4 Di Dorn              Black                 1700 \r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\f\r\n";

TEST(SeekView, PrintsEveryGroupBeforeItsSearchAndSavesNothing) {
    SeekerFixture fixture;
    const std::string control = fixture.file("STEUER.TN1");
    const Ending ending = fixture.run(seekViewProgram(), {});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(fixture.printer.paper(), listing);
    EXPECT_EQ(fixture.file("STEUER.TN1"), control);
    EXPECT_FALSE(fixture.files().exists("PAIRS.TN1"));
}

TEST(SeekView, APrinterNotReadyStartsTheListingAgainFromTheTop) {
    SeekerFixture fixture;
    fixture.printer.failNext(1);
    const Ending ending = fixture.run(seekViewProgram(), {""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(fixture.printer.paper(), listing);
    EXPECT_NE(fixture.console.transcript().find("Please make the printer ready."), std::string::npos);
}

// Before round 1 the line-up leaves both lists empty: no group, only the closing form feed.
TEST(SeekView, WithBothListsEmptyOnlyTheFormFeedIsPrinted) {
    SeekerFixture fixture;
    fixture.putFile("BASIS32.TN1", numberLines({0}));
    fixture.putFile("BASIS33.TN1", numberLines({0}));
    fixture.files().remove("PLAYERS.TN1");
    EXPECT_EQ(fixture.run(seekViewProgram(), {}).successor, Program::MainDesk);
    EXPECT_EQ(fixture.printer.paper(), "\f\r\n");
}

// An upfloater shows his own score with the remark; a pulled-up white seeker is marked as
// one.
TEST(SeekView, AnUpfloaterShowsHisOwnScore) {
    SeekerFixture fixture;
    // Three leaders: 2 and 3 seek White, 1 Black, so the group pulls 4 up from below.
    fixture.putColumn(Column::PairingScore, {2, 2, 2, 0});
    fixture.putFile("BASIS32.TN1", numberLines({2, 2, 3}));
    fixture.run(seekViewProgram(), {});
    const std::string& paper = fixture.printer.paper();
    EXPECT_NE(paper.find("  4 Di Dorn              Black    0 upfloater  1700 \r\n"), std::string::npos) << paper;
}

}  // namespace
}  // namespace swiss::engines

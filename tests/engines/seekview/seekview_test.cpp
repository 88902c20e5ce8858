/*
 * Checks the printed score group listing, mostly by running the listing program on the fixture's
 * slot and comparing the paper text. The last test skips the program and hands a group built by
 * hand to the listing class, because it needs floaters and seekers on both sides at once. Where a
 * program runs, the files must be changed before the run, since the paper is compared afterwards.
 */
#include "engines/seekview/seekview.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "engines/seeker/score_group.hpp"
#include "engines/seeker_fixture.hpp"
#include "engines/seekview/group_listing.hpp"

namespace swiss::engines {
namespace {

using testing::SeekerFixture;

// The paper expected for the untouched fixture. Scores are stored doubled, so the leaders' pairing
// score of 2 prints as 1 point. The own score column stays blank for players who belong to the
// group, and one form feed closes the whole listing rather than each group.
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

// The control file must be identical before and after, and no pairing file may appear, although
// the groups are searched as in a real pairing.
TEST(SeekView, PrintsEveryGroupBeforeItsSearchAndSavesNothing) {
    SeekerFixture fixture;
    const std::string control = fixture.file("STEUER.TN1");
    const Ending ending = fixture.run(seekViewProgram(), {});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(fixture.printer.paper(), listing);
    EXPECT_EQ(fixture.file("STEUER.TN1"), control);
    EXPECT_FALSE(fixture.files().exists("PAIRS.TN1"));
}

// One failure is queued, and the empty input line answers the message. The paper must then equal
// the full listing exactly, so no part of it may be missing or printed twice.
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
    // The empty lists must be enough: the run has to reach its normal successor without the
    // history file.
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
    // Player 4 has 0 points in a group of players with 1, so his row carries both his score and
    // the remark before the rating of 1700.
    EXPECT_NE(paper.find("  4 Di Dorn              Black    0 upfloater  1700 \r\n"), std::string::npos) << paper;
}

// Each side's floaters, from either floater list, and its seekers, upfloaters among them,
// show the opponents' average rating in the one column that the side's heading names.
TEST(SeekView, EveryRowOfASideShowsItsRatingUnderTheHeading) {
    SeekerFixture fixture;
    seeker::ScoreGroup group;
    for (int player = 1; player <= 6; ++player) {
        group.append(player);
    }
    // The three counts must add up to the six players appended above.
    group.floaters = 2;
    group.whites = 2;
    group.blacks = 2;
    group.score = 4;
    Field field(6);
    // Indexed by player number, so there are seven entries for six players and entry 0 stays
    // unused.
    std::vector<seeker::SeekerSide> enteredAs(7, seeker::SeekerSide::None);
    for (int player = 1; player <= 6; ++player) {
        // Gives each player a rating that can be worked out from his number, such as 1444 for
        // player 4, so a printed row can be checked without a lookup table.
        field[player].opponentsRating = 1000 + 111 * player;
        // Player 3 stands at 2 in a group with score 4, which makes him the upfloater among the
        // seekers.
        field[player].pairingScore = player == 3 ? 2 : 4;
        enteredAs[static_cast<std::size_t>(player)] =
            player % 2 == 1 ? seeker::SeekerSide::White : seeker::SeekerSide::Black;
    }
    const std::vector<std::string> names = {"", "Ann Ames", "Bob Bell", "Cat Cole", "Dan Dorn", "Eve Eck", "Fay Fox"};
    std::vector<std::string> padded;
    padded.reserve(names.size());
    for (const std::string& name : names) {
        // Pads to the 20-character name width of the names file. A name must not be longer than
        // 20, because the unsigned subtraction would wrap round.
        padded.push_back(name + std::string(20 - name.size(), ' '));
    }
    const ScreenTexts texts = ScreenTexts::load(fixture.files());
    GroupListing groups(fixture.printer, texts, padded);
    groups.beforeSearch({group, field, 1, 1, enteredAs});

    std::istringstream lines(fixture.printer.paper());
    // Holds the position of the latest heading, so each row is measured against the heading of its
    // own side.
    std::size_t column = std::string::npos;
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        if (const auto heading = line.find("average rating"); heading != std::string::npos) {
            column = heading;
        } else if (line.starts_with("  ") && line.size() > 4 &&
                   std::isdigit(static_cast<unsigned char>(line[2])) != 0) {
            // The player number is read from its last digit at index 2, which is enough for
            // numbers up to 9. A row starting with "  4" must show 1444 exactly where "average
            // rating" begins.
            const std::string rating = std::to_string(1000 + 111 * (line[2] - '0'));
            EXPECT_EQ(line.find(rating), column) << line;
            ++rows;
        }
    }
    // Without this count the test would also pass if no line were recognised as a player row.
    EXPECT_EQ(rows, 6) << fixture.printer.paper();
}

}  // namespace
}  // namespace swiss::engines

/*
 * Runs the pairing program on the fixture's four-player slot and checks what it leaves in the
 * pairing file, the control record and on the console. The cases cover a full round, a round in
 * which no board can be made, and a missing input file.
 */
#include "engines/seekpair/seekpair.hpp"

#include <gtest/gtest.h>

#include "engines/seeker_fixture.hpp"

namespace swiss::engines {
namespace {

using testing::SeekerFixture;

TEST(SeekPair, PairsTheRoundAndHandsOverToTheBoardOrder) {
    SeekerFixture fixture;
    // Three old records lie in the file. Two boards overwrite the first two in place, and the
    // third must survive, so the file is not cut to the new length.
    fixture.putFile("PAIRS.TN1", "N  1  3    N  4  2    N  9  9    ");
    const Ending ending = fixture.run(seekPairProgram(), {});
    EXPECT_EQ(ending.successor, Program::BoardSeq);
    EXPECT_EQ(fixture.file("PAIRS.TN1"), "N  2  1    N  3  4    N  9  9    ");
    const ControlRecord control = fixture.control();
    EXPECT_EQ(control.boardsOf(2), 2);
    EXPECT_EQ(control.phase, Phase::Paired);
    EXPECT_EQ(control.handOver, HandOver::Second);
    EXPECT_EQ(fixture.console.row(3), "     2  --->  1");
}

TEST(SeekPair, AnIncompletePairingIsWrittenWithThePhaseLeftAt1) {
    SeekerFixture fixture;
    // Only the two who met in round 1 are still to be paired.
    fixture.putFile("BASIS32.TN1", numberLines({1, 3}));
    // White seeker 3 and Black seeker 1 are the whole field here, and they have already met, so
    // round 2 gets 0 boards.
    fixture.putFile("BASIS33.TN1", numberLines({1, 1}));
    ControlRecord control = fixture.control();
    // A non-zero start value makes the later check for 0 prove that the run wrote the field.
    control.reserved36 = 5;
    fixture.setControl(control);
    fixture.run(seekPairProgram(), {});
    control = fixture.control();
    EXPECT_EQ(control.boardsOf(2), 0);
    EXPECT_EQ(control.phase, Phase::Unpaired);
    EXPECT_EQ(control.reserved36, 0);
}

TEST(SeekPair, AMissingColumnEndsItBeforeAnythingIsWritten) {
    SeekerFixture fixture;
    fixture.files().remove("BASIS34.TN1");
    fixture.putFile("PAIRS.TN1", "N  1  3    ");
    // Taken before the run, so the comparison covers the whole control file and not single fields.
    const std::string before = fixture.file("STEUER.TN1");
    const Ending ending = fixture.run(seekPairProgram(), {});
    EXPECT_NE(ending.exitStatus, 0);
    EXPECT_TRUE(fixture.launcher.started.empty());
    EXPECT_EQ(fixture.file("PAIRS.TN1"), "N  1  3    ");
    EXPECT_EQ(fixture.file("STEUER.TN1"), before);
    EXPECT_NE(fixture.console.screen().find("BASIS34.TN1"), std::string::npos);
}

}  // namespace
}  // namespace swiss::engines

#include "standings/standgen/standgen.hpp"

#include <gtest/gtest.h>

#include "store/records/standings_file.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;
using testing::StandingsPlayer;

// The five players of the tie-break fixture, after three rounds.
std::vector<StandingsPlayer> fivePlayers() {
    return {
        {.name = "Alder", .rounds = "W+  2 S+  3 W?  4 ", .decided = 4, .adjusted = 5, .wins = 2},
        {.name = "Birch", .rounds = "S-  1  +  5 W-  3 ", .decided = 2, .adjusted = 1, .wins = 1},
        {.name = "Cedar", .rounds = "W=  4 W-  1 S+  2 ", .decided = 3, .adjusted = 3, .wins = 1},
        {.name = "Dogwood", .rounds = "S=  3       S?  1 ", .decided = 1, .adjusted = 3, .wins = 0},
        {.name = "Elm", .rounds = " + FF  -  2 S+ FF ", .decided = 4, .adjusted = 3, .wins = 2},
    };
}

struct Rank {
    int player;
    double first;
    int second;
    int third;
};

void expectStandings(DeskFixture& desk, const std::vector<Rank>& expected) {
    const std::vector<StandingsRecord> records = readStandings(desk.slot(), static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(records[k].player, expected[k].player) << "rank " << k + 1;
        EXPECT_EQ(records[k].first, expected[k].first) << "rank " << k + 1;
        EXPECT_EQ(records[k].second, expected[k].second) << "rank " << k + 1;
        EXPECT_EQ(records[k].third, expected[k].third) << "rank " << k + 1;
    }
}

void setHandOver(DeskFixture& desk, int code) {
    ControlRecord control = desk.control();
    control.handOver = static_cast<HandOver>(code);
    desk.setControl(control);
}

TEST(StandGen, PrimarySecondAndThirdCodesFromTheRules) {
    DeskFixture desk;
    // Primary system 1 (Buchholz), second code 8 (Sonneborn-Berger on adjusted scores), third 13.
    writeStandingsTournament(desk, fivePlayers(), 3, 13081);
    desk.run(standGenProgram(), {});
    expectStandings(desk, {{1, 6, 8, 4}, {5, 2, 9, 4}, {3, 7, 5, 2}, {2, 11, 1, 2}, {4, 7, 6, 0}});
}

TEST(StandGen, WithoutASecondCodeTheThirdStillCounts) {
    DeskFixture desk;
    // Primary system 3 (cut Buchholz), no second code, third code 13 (wins).
    writeStandingsTournament(desk, fivePlayers(), 3, 13003);
    desk.run(standGenProgram(), {});
    expectStandings(desk, {{1, 5, 0, 4}, {5, 2, 0, 4}, {3, 6, 0, 2}, {2, 8, 0, 2}, {4, 7, 0, 0}});
}

// Before round 2 the rules play no part, whatever they ask for: points, then the lower number.
TEST(StandGen, BeforeRoundTwoPointsThenPlayerNumber) {
    for (const int rules : {0, 7, 8, 13081}) {
        DeskFixture desk;
        std::vector<StandingsPlayer> players = fivePlayers();
        for (StandingsPlayer& player : players) {
            player.rounds.resize(6);
            player.decided = player.rounds[1] == '+' ? 2 : (player.rounds[1] == '=' ? 1 : 0);
        }
        writeStandingsTournament(desk, players, 1, rules);
        desk.run(standGenProgram(), {});
        expectStandings(desk, {{1, 0, 0, 0}, {5, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {2, 0, 0, 0}});
    }
}

TEST(StandGen, TheRatingSystemsRankByThemselves) {
    DeskFixture desk;
    std::vector<StandingsPlayer> players = fivePlayers();
    const std::vector<int> ratings = {2100, 2000, 1900, 1800, 1700};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].fideRating = ratings[i];
        players[i].nationalRating = ratings[i];
    }
    writeStandingsTournament(desk, players, 3, 8);
    desk.run(standGenProgram(), {});
    // 1: 2 of 3 against 2000, 1900 and 1800 (pending); 5: byes and a forfeit, no game over
    // the board; 3: 1.5 of 3 against 1800, 2100 and 2000; 2: 0 of 2, the forfeit left out;
    // 4: 0.5 of 2 with a round without a board.
    expectStandings(desk, {{1, 5700, 1900 + 125, 0},
                           {5, 0, 0, 0},
                           {3, 5900, 1967, 0},
                           {2, 4000, 2000 - 677, 0},
                           {4, 4000, 2000 - 193, 0}});
}

// The hand-over names the output; it is consumed before anything else is read, so a failure
// does not send the next start to the same output again.
TEST(StandGen, HandsOverToTheOutputAndConsumesTheCode) {
    struct Case {
        int code;
        Program next;
    };
    for (const Case c : {Case{0, Program::StandPrt},
                         {1, Program::StandPrt},
                         {2, Program::RateTab},
                         {3, Program::GameRept},
                         {4, Program::StandExp},
                         {5, Program::ClubStnd},
                         {7, Program::StandPrt}}) {
        DeskFixture desk;
        writeStandingsTournament(desk, fivePlayers(), 3, 1);
        setHandOver(desk, c.code);
        EXPECT_EQ(desk.run(standGenProgram(), {}).successor, c.next) << c.code;
        EXPECT_EQ(desk.control().handOver, HandOver::None) << c.code;
    }
}

TEST(StandGen, AMissingColumnEndsItAfterTheHandOverIsConsumed) {
    DeskFixture desk;
    writeStandingsTournament(desk, fivePlayers(), 3, 1);
    setHandOver(desk, 4);
    desk.files().remove(desk.slot().fileName("BASIS27"));
    const Ending ending = desk.run(standGenProgram(), {});
    EXPECT_NE(ending.exitStatus, 0);
    EXPECT_TRUE(desk.launcher.started.empty());
    EXPECT_EQ(desk.control().handOver, HandOver::None);
    EXPECT_FALSE(desk.slot().has(standingsBase));
}

}  // namespace
}  // namespace swiss::standings

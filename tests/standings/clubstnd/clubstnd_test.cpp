/*
 * Checks the club standings at two levels: the table functions with hand-made ranks and figures,
 * and the whole program with a tournament on a simulated desk and its printed page. Players are
 * gathered into clubs in ranking order, a club needs four players to appear, and its four best are
 * summed. Figures stay whole numbers of half or quarter points until they are printed, so the
 * expected sums follow from the small integers the helpers write.
 */
#include "standings/clubstnd/clubstnd.hpp"

#include <gtest/gtest.h>

#include "standings/clubstnd/club_table.hpp"
#include "store/records/standings_file.hpp"
#include "support/standings_tournament.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;
using testing::StandingsPlayer;

// Reduces the standings to club numbers in table order, so that placing can be checked apart from
// the sums.
std::vector<int> clubsOf(const std::vector<ClubEntry>& entries) {
    std::vector<int> clubs;
    clubs.reserve(entries.size());
    for (const ClubEntry& entry : entries) {
        clubs.push_back(entry.club);
    }
    return clubs;
}

// Players by rank: nine of club 1, three of club 2, one without a club and one beyond the
// club count, four of club 3.
TEST(ClubTable, FourBestCountEightBestAreListed) {
    std::vector<RankedPlayer> ranked;
    const std::vector<long> clubs = {1, 1, 0, 2, 1, 9, 1, 2, 1, 3, 1, 3, 1, 2, 3, 1, 1, 3};
    for (std::size_t k = 0; k < clubs.size(); ++k) {
        // Values fall from 18 to 1 with the rank, so a club's first four are also its best. Club 1
        // counts ranks 1, 2, 5 and 7, worth 18, 17, 14 and 12; its ninth player, rank 17, is not
        // even listed. Club 2 has only three players and drops out, while club 3 gets in with
        // exactly four.
        const long value = static_cast<long>(clubs.size() - k);
        ranked.push_back({static_cast<int>(k + 1), clubs[k], {value, value, 1, 0}});
    }
    const std::vector<ClubEntry> standings = clubStandings(ranked, 3);
    ASSERT_EQ(clubsOf(standings), (std::vector<int>{1, 3}));
    EXPECT_EQ(standings[0].players, (std::vector<int>{1, 2, 5, 7, 9, 11, 13, 16}));
    EXPECT_EQ(standings[0].sums.points, 18 + 17 + 14 + 12);
    EXPECT_EQ(standings[0].sums.second, 4);
    EXPECT_EQ(standings[1].players, (std::vector<int>{10, 12, 15, 18}));
}

TEST(ClubTable, SumsDecideInTurnAndFullTiesKeepTheTreesOrder) {
    std::vector<RankedPlayer> ranked;
    // Four players each: clubs 1 and 2 tie on points, 2 has the higher first values; 3 and 4
    // tie on everything.
    for (int k = 0; k < 16; ++k) {
        // Every club sums to 8 points. Club 2 reaches 12 in the first value against 4 for the
        // others, so it leads; clubs 1, 3 and 4 are equal in every sum and come out as 4, 3, 1.
        const long club = k % 4 + 1;
        ranked.push_back({k + 1, club, {2, club == 2 ? 3 : 1, 0, 0}});
    }
    EXPECT_EQ(clubsOf(clubStandings(ranked, 4)), (std::vector<int>{2, 4, 3, 1}));
}

TEST(ClubTable, SystemsThatRankAloneLeaveOnlyPoints) {
    const std::vector<StandingsRecord> ranking = {{2, 5700.4, 1900, 7}, {1, 2.5, 3, 4}};
    // Clubs {1, 2} and points {3, 4} are looked up by player number, while the result keeps the
    // ranking's order, so the first row is player 2 with 4 points. 5700.4 becomes 5700 and 2.5
    // becomes 2, a half going to the even number. With the last argument false the other three
    // figures are zero.
    const std::vector<RankedPlayer> counted = rankedPlayers(ranking, {1, 2}, {3, 4}, true);
    EXPECT_EQ(counted[0].figures.key(), (std::array<long, 4>{4, 5700, 1900, 7}));
    EXPECT_EQ(counted[1].figures.key(), (std::array<long, 4>{3, 2, 3, 4}));
    EXPECT_EQ(counted[1].club, 1);
    const std::vector<RankedPlayer> alone = rankedPlayers(ranking, {1, 2}, {3, 4}, false);
    EXPECT_EQ(alone[0].figures.key(), (std::array<long, 4>{4, 0, 0, 0}));
}

// Eleven players in rank order: five of club 1 (the first with title code -5), four of club
// 2, one of club 3 and one without a club.
void tenPlayers(DeskFixture& desk, int tieBreaks) {
    const std::vector<long> clubs = {1, 2, 1, 0, 2, 1, 2, 3, 1, 2, 1};
    std::vector<StandingsPlayer> players;
    std::vector<StandingsRecord> ranking;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const int p = static_cast<int>(i + 1);
        StandingsPlayer player;
        player.name = "Player " + std::to_string(p);
        player.decided = static_cast<long>(12 - i);
        player.club = clubs[i];
        player.title = p == 1 ? -5 : 1;
        players.push_back(player);
        // The index sets every figure: player 3 has i = 2, hence 10, 18.5, 9 and 2, printed as
        // 5.0, 9.0, 2.25 and 1.00. Club 1 counts i = 0, 2, 5 and 8, so its last column sums to 15
        // half points, 7.50.
        ranking.push_back({p, static_cast<double>(20 - i) + 0.5, static_cast<int>(11 - i), static_cast<int>(i)});
    }
    writeStandingsTournament(desk, players, 3, tieBreaks, {"Rook Club", "Knight Club", "Pawn Club"});
    writeRanking(desk, ranking);
}

std::string visible(const std::string& paper) {
    // Carriage returns are dropped and the codes 12, 15 and 18 become marks such as <12>, the form
    // feed, so the expected page can be written as plain lines.
    std::string shown;
    for (const char c : paper) {
        if (c == 15 || c == 18 || c == 12) {
            shown += "<" + std::to_string(static_cast<int>(c)) + ">";
        } else if (c != '\r') {
            shown += c;
        }
    }
    return shown;
}

TEST(ClubStnd, TheClubsPrintedWithTheirBestPlayers) {
    DeskFixture desk;
    // Buchholz, then Sonneborn-Berger in quarter points, then Buchholz again.
    tenPlayers(desk, 1071);
    // Asking for 5 exceeds the three clubs and is refused; 2.5 lies in range and is taken as 2.
    EXPECT_EQ(desk.run(clubStndProgram(), {"5", "2.5"}).successor, Program::MainDesk);
    EXPECT_NE(desk.console.transcript().find("There are only  3 clubs."), std::string::npos);
    // Club 1 counts its first four of five; club 3 has one player and player 4 no club. First
    // values are rounded to even (20.5 and 19.5 both give 20); Sonneborn-Berger is in quarters.
    EXPECT_EQ(visible(desk.printer.paper()),
              "Spring Open\n"
              "Town Hall\n"
              "\n"
              "\n"
              "Club standings\n"
              "\n"
              "The best  2 clubs\n"
              "The four best players of each club count.\n"
              "\n"
              "\n"
              "\n"
              "                        Rank  Points Buchholz      S-B Buchholz\n"
              "\n"
              "Rook Club                  1     16.5     33.0     7.25      7.50\n"
              "\n"
              "Player 1              IM          6.0     10.0     2.75      0.00\n"
              "Player 3                          5.0      9.0     2.25      1.00\n"
              "Player 6                          3.5      8.0     1.50      2.50\n"
              "Player 9                          2.0      6.0     0.75      4.00\n"
              "Player 11                         1.0      5.0     0.25      5.00\n"
              "\n"
              "\n"
              "\n"
              "                        Rank  Points Buchholz      S-B Buchholz\n"
              "\n"
              "Knight Club                2     14.0     31.0     6.00     10.00\n"
              "\n"
              "Player 2                          5.5     10.0     2.50      0.50\n"
              "Player 5                          4.0      8.0     1.75      2.00\n"
              "Player 7                          3.0      7.0     1.25      3.00\n"
              "Player 10                         1.5      6.0     0.50      4.50\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "<15>\n"
              "Swiss-system tournament   -   pairings, results, standings and rating reports  \n"
              "Please report any error in this list to the tournament director at once.\n"
              "<18><12>");
}

TEST(ClubStnd, SystemsThatRankAloneShowPointsAndZeros) {
    DeskFixture desk;
    tenPlayers(desk, 8);
    // Three is accepted because three clubs exist, even though fewer can be listed. Under this
    // system the ranking's values are not summed, so points alone keep a column heading.
    desk.run(clubStndProgram(), {"3"});
    const std::string paper = visible(desk.printer.paper());
    // The header names the three asked for; only two clubs have four players.
    EXPECT_NE(paper.find("The best  3 clubs"), std::string::npos);
    EXPECT_NE(paper.find("                        Rank  Points     \n"), std::string::npos);
    EXPECT_NE(paper.find("Rook Club                  1     16.5      0.0     0.00      0.00\n"), std::string::npos);
    EXPECT_EQ(paper.find("Pawn Club"), std::string::npos);
}

TEST(ClubStnd, RefusedWhileGamesArePendingOrWithoutClubs) {
    for (const bool pending : {true, false}) {
        DeskFixture desk;
        tenPlayers(desk, 1);
        ControlRecord control = desk.control();
        // Each pass leaves a single reason to refuse: one pending entry with three clubs, then
        // nothing pending but no clubs.
        control.pendingEntries = pending ? 1 : 0;
        control.clubCount = pending ? 3 : 0;
        desk.setControl(control);
        EXPECT_EQ(desk.run(clubStndProgram(), {""}).successor, Program::MainDesk);
        EXPECT_TRUE(desk.printer.paper().empty());
        EXPECT_NE(desk.console.transcript().find(pending ? "still pending" : "No clubs have been entered."),
                  std::string::npos);
    }
}

TEST(ClubStnd, ZeroGoesBackWithoutPrinting) {
    DeskFixture desk;
    tenPlayers(desk, 1);
    // None of these answers may start a print, neither the negative number nor the fraction below
    // 1.
    EXPECT_EQ(desk.run(clubStndProgram(), {"-1", "0.4", "0"}).successor, Program::MainDesk);
    EXPECT_TRUE(desk.printer.paper().empty());
}

}  // namespace
}  // namespace swiss::standings

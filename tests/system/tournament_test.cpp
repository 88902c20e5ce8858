#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engines/trial/director.hpp"
#include "engines/trial/round_check.hpp"
#include "engines/trial/scratch.hpp"
#include "store/records/player_files.hpp"

namespace {

namespace fs = std::filesystem;
using swiss::Column;
using swiss::Phase;
using swiss::engines::trial::checkPairedRound;
using swiss::engines::trial::DialogueSystem;
using swiss::engines::trial::Director;
using swiss::engines::trial::Entrant;
using swiss::engines::trial::scratchFolder;
using swiss::engines::trial::seededEntrants;
using swiss::engines::trial::SeededRandom;

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("swiss-day-" + name + "-" + std::to_string(::getpid()));
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string tail(const std::string& screen) {
    constexpr std::size_t shown = 1500;
    return screen.substr(screen.size() > shown ? screen.size() - shown : 0);
}

// A director whose every chain is ended after two minutes: a program that hangs fails its
// test rather than holding up the whole run.
Director directorIn(const fs::path& folder) {
    constexpr unsigned longestChain = 120;
    Director director(SWISS_PROGRAMS, folder);
    director.limitEachRun(longestChain);
    return director;
}

// Types a task at the main menu and expects the chain to end cleanly back there.
void typeAtMenu(Director& director, const std::string& keys) {
    const auto run = director.type(keys);
    ASSERT_EQ(run.status, 0) << tail(run.screen);
}

// The player's entry of a posted round as his game history holds it.
swiss::RoundEntry entryOf(Director& director, int player, int round) {
    const auto histories = swiss::readHistoryFile(director.slot(), director.control().playerCount);
    return swiss::GameHistory(histories.record(player)).entry(round);
}

long columnValue(Director& director, Column column, int player) {
    return swiss::readColumn(director.slot(), column,
                             director.control().playerCount)[static_cast<std::size_t>(player - 1)];
}

// Pairs the next round and checks it: nobody twice, no rematch, no inactive player, every
// active player seated.
void pairRound(Director& director, DialogueSystem system) {
    const int round = director.control().postedRounds + 1;
    typeAtMenu(director, director.pairKeys(system));
    ASSERT_EQ(director.control().phase, Phase::Paired) << "round " << round;
    // The dialogue's digit names the system LINEUP hands the round to.
    constexpr std::array<swiss::PairingSystem, 3> chosen = {swiss::PairingSystem::Median, swiss::PairingSystem::TopDown,
                                                            swiss::PairingSystem::ColourSeeker};
    EXPECT_EQ(director.control().pairingSystem, chosen[static_cast<std::size_t>(static_cast<char>(system) - '1')]);
    const auto check = checkPairedRound(director.slot());
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_TRUE(check.complete) << "round " << round << " left active players unpaired";
}

// Results typed for every board (the `open` ones left pending), then the round posted.
void finishRound(Director& director, SeededRandom& random, const std::vector<int>& open = {}) {
    const int round = director.control().postedRounds + 1;
    typeAtMenu(director, director.resultKeys(random, open));
    ASSERT_EQ(director.control().phase, Phase::ResultsEntered) << "round " << round;
    typeAtMenu(director, Director::postKeys());
    ASSERT_EQ(director.control().postedRounds, round);
    ASSERT_EQ(director.control().effectivePhase(), Phase::Unpaired);
}

void playRound(Director& director, DialogueSystem system, SeededRandom& random, const std::vector<int>& open = {}) {
    pairRound(director, system);
    if (!::testing::Test::HasFatalFailure()) {
        finishRound(director, random, open);
    }
}

// A list typed at the main menu that leaves a file holding a text it must show.
struct ListCase {
    const char* what;
    std::string keys;
    const char* file;
    const char* shows = "Player 10";
};

void expectList(Director& director, const ListCase& list) {
    const fs::path file = director.folder() / list.file;
    fs::remove(file);
    typeAtMenu(director, list.keys);
    ASSERT_TRUE(fs::exists(file)) << list.what;
    EXPECT_NE(contentOf(file).find(list.shows), std::string::npos) << list.what << "\n" << tail(contentOf(file));
}

struct SystemCase {
    const char* name;
    DialogueSystem system;
};

class WholeTournament : public ::testing::TestWithParam<SystemCase> {
protected:
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder = scratch(GetParam().name);
};

// A tournament day from the set-up to the wipe, every key typed at the main menu: 23
// players, a late entry after round 2, a game left pending in round 3 and settled, a
// withdrawal before round 4, a corrected result, every list and report file, a reset and
// the wipe.
TEST_P(WholeTournament, IsPlayedFromSetUpToWipeAtTheKeyboard) {
    const DialogueSystem system = GetParam().system;
    Director director = directorIn(folder);
    constexpr int rounds = 5;
    typeAtMenu(director, director.enterPlayersKeys(seededEntrants(23, 7, 4), rounds));
    ASSERT_EQ(director.control().playerCount, 23);
    ASSERT_EQ(director.control().plannedRounds, rounds);
    SeededRandom random(11);
    for (int r = 1; r <= 2; ++r) {
        playRound(director, system, random);
        ASSERT_FALSE(HasFatalFailure());
    }

    // A late entry is paired from the next round on.
    typeAtMenu(director, director.enterPlayersKeys({Entrant{"Late Comer", 1850, "Club 1"}}));
    ASSERT_EQ(director.control().playerCount, 24);
    ASSERT_EQ(director.control().activePlayers, 24);

    // Board 1 stays open; posting counts it pending and the pending results settle it.
    playRound(director, system, random, {1});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(director.control().pendingEntries, 0);
    const int white = director.boards(swiss::scoresFile, 3).front().white;
    EXPECT_EQ(entryOf(director, white, 3).result, '?');
    typeAtMenu(director, "3\nN\n1\n1\nY\n");
    EXPECT_EQ(director.control().pendingEntries, 0);
    EXPECT_EQ(entryOf(director, white, 3).result, '+');

    // A withdrawn player is not paired again.
    constexpr int withdrawn = 5;
    typeAtMenu(director, "5\n" + std::to_string(withdrawn) + "\nR\n0\n");
    EXPECT_NE(columnValue(director, Column::Status, withdrawn), 0);
    EXPECT_EQ(director.control().activePlayers, 23);
    playRound(director, system, random);
    ASSERT_FALSE(HasFatalFailure());

    // Player 1's first game corrected to the other result: his history and score follow.
    const swiss::RoundEntry first = entryOf(director, 1, 1);
    ASSERT_TRUE(first.result == '+' || first.result == '-') << "a decided game to correct";
    const char corrected = first.result == '+' ? '-' : '+';
    const long scoreBefore = columnValue(director, Column::DecidedScore, 1);
    const std::string colour = first.colour == 'W' ? "W" : "B";
    typeAtMenu(director, "9\n3\n\n1\nY\n1\n" + std::to_string(first.opponentNumber()) + "\nY\n" + colour + "\n" +
                             std::string(1, corrected) + "\nY\n0\n");
    EXPECT_EQ(entryOf(director, 1, 1).result, corrected);
    EXPECT_EQ(columnValue(director, Column::DecidedScore, 1), scoreBefore + (corrected == '+' ? 2 : -2));

    pairRound(director, system);
    ASSERT_FALSE(HasFatalFailure());
    expectList(director, {"pairing list", "8\n1\n\n", "PAIRTXT.TN1"});
    finishRound(director, random);
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<ListCase> lists = {
        {"result list", "8\n2\n\n", "SCORTXT.TN1"},
        {"cross table", "8\n3\n\n", "TABELTXT.TN1"},
        {"standings", "8\n5\n1\n2\n\n", "RANGTXT.TN1"},
        {"participants by rating", "8\n6\n5\n\n", "PLAYTXT.TN1"},
        {"tournament report file", "8\n8\nOpen\nTown\nGER\n01.01.27\n05.01.27\n0\nSwiss\nArbiter\nDeputy\n90\n\n\n",
         "FIDETABL.TN1"},
        {"comma-separated rating report", "8\n8\nOpen\nTown\nGER\n01.01.27\n05.01.27\n0\nSwiss\nA\nD\n90\n\n\n",
         "RATGREPO.TN1"},
        {"cross table on the printer", "6\n3\n1\n" + Director::enters(6), "LPT1"},
        {"participants on the printer", "6\n6\n2\n" + Director::enters(6), "LPT1"},
        {"club list on the printer", "6\n7\n" + Director::enters(6), "LPT1", "Club 1"},
        {"pairing order list on the printer", "6\n4\n1\n\nY\n2\n" + Director::enters(6), "LPT1"},
        {"colour-seeker groups on the printer", "6\n4\n3\n\nY\n" + Director::enters(6), "LPT1"},
        {"standings on the printer", "6\n5\n1\n2\n" + Director::enters(6), "LPT1"},
    };
    for (const ListCase& list : lists) {
        expectList(director, list);
    }

    // The reset keeps the players and takes the tournament back before round 1.
    typeAtMenu(director, "9\n8\nY\n");
    EXPECT_EQ(director.control().postedRounds, 0);
    EXPECT_EQ(director.control().playerCount, 24);
    EXPECT_EQ(director.control().activePlayers, 24);
    EXPECT_FALSE(fs::exists(folder / "PAIRS.TN1"));

    pairRound(director, system);
    finishRound(director, random);
    ASSERT_FALSE(HasFatalFailure());
    // The wipe leaves an empty slot.
    typeAtMenu(director, "9\n9\nY\n");
    EXPECT_EQ(director.control().playerCount, 0);
    EXPECT_FALSE(fs::exists(folder / "NAMEN.TN1"));
    EXPECT_FALSE(fs::exists(folder / "PLAYERS.TN1"));
    EXPECT_TRUE(fs::exists(folder / "STEUER.TN1"));
}

// The largest tournament the suite keeps, 999 players in 17 rounds, runs to its end under
// each system through the real programs, every round sound; the standings list ranks
// everybody. Under the sanitizers, which slow every program many times over, a field of 300
// in 13 rounds stands in. In memory where the machine has it: 500 results a round, each
// saved as it is typed, would otherwise wait for the disk.
class LargestTournament : public ::testing::TestWithParam<SystemCase> {
protected:
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder = scratchFolder("swiss-largest-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
};

TEST_P(LargestTournament, RunsToTheEndUnderEachSystem) {
#ifdef SWISS_SANITIZED
    constexpr int players = 300;
    constexpr int rounds = 13;
#else
    constexpr int players = swiss::maxPlayers;
    constexpr int rounds = swiss::maxRounds;
#endif
    Director director = directorIn(folder);
    typeAtMenu(director, director.enterPlayersKeys(seededEntrants(players, 1, 40), rounds));
    ASSERT_EQ(director.control().playerCount, players);
    SeededRandom random(1);
    for (int r = 1; r <= rounds; ++r) {
        playRound(director, GetParam().system, random);
        ASSERT_FALSE(HasFatalFailure()) << "round " << r;
    }
    EXPECT_EQ(director.control().postedRounds, rounds);
    typeAtMenu(director, "8\n5\n1\n2\n\n");
    const std::string standings = contentOf(folder / "RANGTXT.TN1");
    EXPECT_NE(standings.find("\n" + std::to_string(players) + ". Player"), std::string::npos) << tail(standings);
}

INSTANTIATE_TEST_SUITE_P(EverySystem, LargestTournament,
                         ::testing::Values(SystemCase{"median", DialogueSystem::Median},
                                           SystemCase{"topdown", DialogueSystem::TopDown},
                                           SystemCase{"seeker", DialogueSystem::ColourSeeker}),
                         [](const ::testing::TestParamInfo<SystemCase>& each) { return std::string(each.param.name); });

// The programs a tournament day does not reach on its own road, each started as a director
// starts it: by the menus where they have an item, by hand in the folder where they have
// none (the colour table, the rating copy, the standings export).
TEST(EveryProgram, IsStartedAsADirectorStartsIt) {
    const fs::path folder = scratch("programs");
    Director director = directorIn(folder);
    typeAtMenu(director, director.enterPlayersKeys(seededEntrants(12, 3, 3), 4));
    SeededRandom random(5);
    playRound(director, DialogueSystem::ColourSeeker, random);
    ASSERT_FALSE(HasFatalFailure());

    // Title lines and rules.
    typeAtMenu(director, "9\n6\n1\nTown Open 2027\n0\n");
    EXPECT_NE(contentOf(folder / "TEXTE.TN1").find("Town Open 2027"), std::string::npos);
    EXPECT_NE(director.type("").screen.find("Town Open 2027"), std::string::npos);
    typeAtMenu(director, "9\n7\n6\n50\n0\n");
    EXPECT_EQ(director.control().promptInterval, 50);

    // A pairing discarded and typed again by hand is the pairing the engine made.
    pairRound(director, DialogueSystem::ColourSeeker);
    ASSERT_FALSE(HasFatalFailure());
    const int round = director.control().postedRounds + 1;
    const auto engine = director.boards(swiss::pairsFile, round);
    typeAtMenu(director, "1\n");
    ASSERT_EQ(director.control().effectivePhase(), Phase::Unpaired);
    std::string byHand = "9\n4\n2\n";
    for (const auto& board : engine) {
        byHand += std::to_string(board.white) + "\n" + std::to_string(board.black) + "\nY\n";
    }
    typeAtMenu(director, byHand + "9\n" + Director::enters(4));
    ASSERT_EQ(director.control().phase, Phase::Paired);
    const auto typed = director.boards(swiss::pairsFile, round);
    ASSERT_EQ(typed.size(), engine.size());
    for (std::size_t k = 0; k < typed.size(); ++k) {
        EXPECT_EQ(typed[k].white, engine[k].white) << "board " << k + 1;
        EXPECT_EQ(typed[k].black, engine[k].black) << "board " << k + 1;
    }

    // A pending game shows on the printer's pending list.
    finishRound(director, random, {2});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(director.control().pendingEntries, 0);
    expectList(director, {"pending games on the printer", "6\n8\n" + Director::enters(6), "LPT1", "Round  2"});
    typeAtMenu(director, "3\nN\n1\n=\nY\n");
    ASSERT_EQ(director.control().pendingEntries, 0);

    const std::string first = swiss::withoutFiller(swiss::readRecordFile(director.slot(), swiss::namesFile).record(1));
    const std::vector<ListCase> lists = {
        {"club standings", "9\n5\n3\n" + Director::enters(6), "LPT1", "Club 1"},
        {"game reports", "6\n10\n1\nTown\nY\n01.01.27\nY\nArbiter\nY\nChief\nY\n1\n12\n0\n" + Director::enters(4),
         "LPT1", first.c_str()},
    };
    for (const ListCase& list : lists) {
        expectList(director, list);
    }
    const auto card = director.type("7\n6\n1\n0\n");
    EXPECT_EQ(card.status, 0);
    EXPECT_NE(card.screen.find(first), std::string::npos) << tail(card.screen);

    // The standings export has no menu item: the hand-over code set by hand starts it.
    swiss::ControlRecord control = director.control();
    control.handOver = swiss::HandOver::Export;
    swiss::Slot slot = director.slot();
    swiss::writeControlRecord(slot, control);
    const auto exported = director.type(Director::enters(2), "STANDGEN");
    EXPECT_EQ(exported.status, 0) << tail(exported.screen);
    ASSERT_TRUE(fs::exists(folder / "INTDAT.TN1"));
    EXPECT_NE(contentOf(folder / "INTDAT.TN1").find(first), std::string::npos);

    // The colour table is written again as the set-up wrote it.
    const std::string table = contentOf(folder / "FARBFILE.TNX");
    fs::remove(folder / "FARBFILE.TNX");
    EXPECT_EQ(director.type("", "HUETABLE").status, 0);
    EXPECT_EQ(contentOf(folder / "FARBFILE.TNX"), table);

    // The rating copy counts the players in the rating file's counter record.
    EXPECT_EQ(director.type("", "RATECOPY").status, 0);
    const std::string counter =
        swiss::readRecordFile(director.slot(), swiss::ratingsFile).record(swiss::lowCounterRecord);
    ASSERT_EQ(counter.size(), 2U);
    EXPECT_EQ(static_cast<unsigned char>(counter[0]) + 256 * static_cast<unsigned char>(counter[1]), 12);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(EverySystem, WholeTournament,
                         ::testing::Values(SystemCase{"median", DialogueSystem::Median},
                                           SystemCase{"topdown", DialogueSystem::TopDown},
                                           SystemCase{"seeker", DialogueSystem::ColourSeeker}),
                         [](const ::testing::TestParamInfo<SystemCase>& each) { return std::string(each.param.name); });

}  // namespace

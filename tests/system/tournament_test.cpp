#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engines/trial/director.hpp"
#include "engines/trial/round_check.hpp"

namespace {

namespace fs = std::filesystem;
using swiss::ControlRecord;
using swiss::Phase;
using swiss::engines::trial::checkPairedRound;
using swiss::engines::trial::DialogueSystem;
using swiss::engines::trial::Director;
using swiss::engines::trial::seededEntrants;
using swiss::engines::trial::SeededRandom;

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("swiss-day-" + name + "-" + std::to_string(::getpid()));
}

// Types a task at the main menu and expects the chain to end cleanly back there.
void typeAtMenu(Director& director, const std::string& keys) {
    const auto run = director.type(keys);
    ASSERT_EQ(run.status, 0) << run.screen.substr(run.screen.size() > 2000 ? run.screen.size() - 2000 : 0);
}

// Pairs, checks and plays one round: the pairing is sound, the results complete it, and
// posting counts it.
void playRound(Director& director, DialogueSystem system, SeededRandom& random, const std::vector<int>& open = {}) {
    const int round = director.control().postedRounds + 1;
    typeAtMenu(director, director.pairKeys(system));
    ASSERT_EQ(director.control().phase, Phase::Paired) << "round " << round;
    const auto check = checkPairedRound(director.slot());
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_TRUE(check.complete) << "round " << round << " left active players unpaired";
    typeAtMenu(director, director.resultKeys(random, open));
    ASSERT_EQ(director.control().phase, Phase::ResultsEntered) << "round " << round;
    typeAtMenu(director, Director::postKeys());
    ASSERT_EQ(director.control().postedRounds, round);
    ASSERT_EQ(director.control().effectivePhase(), Phase::Unpaired);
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

TEST_P(WholeTournament, IsPlayedToTheEndFromTheKeyboard) {
    Director director(SWISS_PROGRAMS, folder);
    constexpr int rounds = 5;
    typeAtMenu(director, director.enterPlayersKeys(seededEntrants(23, 7, 4), rounds));
    ASSERT_EQ(director.control().playerCount, 23);
    ASSERT_EQ(director.control().plannedRounds, rounds);
    SeededRandom random(11);
    for (int r = 1; r <= rounds; ++r) {
        playRound(director, GetParam().system, random);
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySystem, WholeTournament,
                         ::testing::Values(SystemCase{"median", DialogueSystem::Median},
                                           SystemCase{"topdown", DialogueSystem::TopDown},
                                           SystemCase{"seeker", DialogueSystem::ColourSeeker}),
                         [](const ::testing::TestParamInfo<SystemCase>& each) { return std::string(each.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engines/frame/rules.hpp"
#include "engines/progress_screen.hpp"
#include "engines/seeker/seeker.hpp"
#include "engines/trial/round_check.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::engines::seeker {
namespace {

using Setting = trial::PlaySetting;
using trial::PlayedOut;

SeekerRun runWith(SeekerProgram program, const Shortcuts& shortcuts = {}, SearchCounts* counts = nullptr) {
    SeekerRun run;
    run.program = program;
    run.shortcuts = shortcuts;
    run.counts = counts;
    return run;
}

PlayedOut playOut(const Setting& setting, const SeekerRun& run) {
    trial::TrialTournament t(setting.plan);
    PlayedOut out;
    for (int r = 0; r < setting.rounds; ++r) {
        const auto lists = t.seekerLists();
        const SeekerInputs inputs{t.field(),   t.history(),           lists.white,
                                  lists.black, setting.clubRuleBoard, setting.relaxation};
        t.play(out.check(t, pairColourSeekers(inputs, run)));
    }
    return out;
}

std::vector<Setting> smallTournaments() {
    std::vector<Setting> settings;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Setting s;
        s.plan.players = 8 + static_cast<int>(seed % 5) * 4 + static_cast<int>(seed % 2);
        s.plan.seed = seed;
        s.plan.clubs = seed % 3 == 0 ? 3 : 0;
        s.plan.absentPercent = seed % 4 == 1 ? 10 : 0;
        s.rounds = 7 + static_cast<int>(seed % 3);
        s.clubRuleBoard = seed % 3 == 0 ? 2 : 256;
        s.relaxation = static_cast<int>(seed % 2);
        settings.push_back(s);
    }
    return settings;
}

// Small fields late in a long tournament: groups that cannot all be paired without cost, whose
// plain search walks hundreds of thousands of pair tests.
std::vector<Setting> hardSearches() {
    std::vector<Setting> settings;
    for (const auto& [players, seed] : {std::pair{20, 1}, {20, 6}, {20, 9}, {22, 2}}) {
        Setting s;
        s.plan.players = players;
        s.plan.seed = static_cast<std::uint64_t>(seed);
        s.rounds = 15;
        s.relaxation = seed % 2;
        settings.push_back(s);
    }
    return settings;
}

TEST(SeededTournaments, NobodyTwiceNoRematchNoAbsentPlayer) {
    std::vector<Setting> settings = smallTournaments();
    for (const int players : {31, 60, 101}) {
        Setting s;
        s.plan.players = players;
        s.plan.seed = static_cast<std::uint64_t>(players);
        s.plan.clubs = 6;
        s.plan.absentPercent = 5;
        s.rounds = 11;
        s.clubRuleBoard = 8;
        settings.push_back(s);
    }
    int incomplete = 0;
    int rounds = 0;
    for (const Setting& s : settings) {
        for (const SeekerProgram program : {SeekerProgram::Pairing, SeekerProgram::Listing}) {
            const PlayedOut out = playOut(s, runWith(program));
            EXPECT_TRUE(out.faults.empty()) << "seed " << s.plan.seed << ": " << out.faults.front();
            incomplete += out.incompleteRounds;
            rounds += s.rounds;
        }
    }
    // The system may leave a round incomplete, but not as a rule.
    EXPECT_LT(incomplete * 10, rounds);
}

struct ShortcutTrial {
    Shortcuts shortcuts;
    bool onHardSearches;
};

// Every shortcut, on its own and together, from the first pair test on, gives the boards of
// the plain search, and skips something while doing so. The pair bound alone is left out of
// the hard searches: without the leftover bound it skips little there and only costs time.
TEST(SeededTournaments, ShortcutsGiveTheBoardsOfThePlainSearch) {
    const std::vector<ShortcutTrial> trials = {
        {{true, false, 0}, false}, {{false, true, 0}, true}, {{true, true, 0}, true}, {{}, true}};
    std::vector<long> skipped(trials.size(), 0);
    const auto compare = [&](const std::vector<Setting>& settings, bool hard) {
        for (const Setting& s : settings) {
            const PlayedOut plain = playOut(s, runWith(SeekerProgram::Pairing, Shortcuts::none()));
            for (std::size_t k = 0; k < trials.size(); ++k) {
                if (hard && !trials[k].onHardSearches) {
                    continue;
                }
                SearchCounts counts;
                const PlayedOut bounded = playOut(s, runWith(SeekerProgram::Pairing, trials[k].shortcuts, &counts));
                EXPECT_EQ(bounded.rounds, plain.rounds) << "seed " << s.plan.seed << ", shortcut set " << k;
                skipped[k] += counts.branchesSkipped;
            }
        }
    };
    compare(smallTournaments(), false);
    compare(hardSearches(), true);
    for (std::size_t k = 0; k < trials.size(); ++k) {
        EXPECT_GT(skipped[k], 0) << "shortcut set " << k << " never skipped a branch";
    }
}

// However quickly the searches run, the screen is left on the count the run ended with.
TEST(SeededTournaments, TheScreenEndsOnTheLastPairTestsCount) {
    swiss::testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    const Setting s = smallTournaments()[4];
    trial::TrialTournament t(s.plan);
    PlayedOut out;
    for (int r = 0; r < s.rounds; ++r) {
        fixture.console.clear();
        const auto lists = t.seekerLists();
        const SeekerInputs inputs{t.field(), t.history(), lists.white, lists.black, s.clubRuleBoard, s.relaxation};
        float pairTests = 0;
        const auto pair = [&](ScreenProgress& progress) {
            SeekerRun run = runWith(SeekerProgram::Pairing);
            run.progress = &progress;
            std::vector<Board> boards = pairColourSeekers(inputs, run);
            pairTests = progress.pairTests();
            return boards;
        };
        std::vector<Board> boards = withScreenProgress(desk, {}, pair, swiss::testing::frozenClock());
        EXPECT_TRUE(swiss::testing::countShown(fixture.console, pairTests))
            << "round " << r + 1 << ", " << pairTests << " pair tests\n"
            << fixture.console.screen();
        t.play(out.check(t, std::move(boards)));
    }
}

// Twelve leaders of whom seven must play Black cannot all be paired, so their search finds
// no pairing without cost and walks every pairing that leaves two over; which two float
// down decides the rest of the round.
TEST(CraftedGroups, SevenOfTwelveWhoMustPlayBlack) {
    constexpr int players = 18;
    constexpr int leaders = 12;
    SeekerInputs inputs{Field(players), OpponentHistory(players, 5), {}, {}, 256, 0};
    for (int p = 1; p <= players; ++p) {
        PlayerValues& v = inputs.field[p];
        const bool leader = p <= leaders;
        v.pairingScore = leader ? 6 : 2;
        v.rating = 2400 - 37 * p % 700;
        v.opponentsRating = 1500 + 53 * p % 400;
        v.colourDifference = p <= 7 ? 2 : p % 3 - 1;
        v.colourRun = p % 2;
        for (int r = 1; r <= 5; ++r) {
            const int below = leaders + 1 + (p + r) % (players - leaders);
            inputs.history.setOpponent(p, r, below == p ? 0 : below);
        }
        (colourValue(v) < 0 ? inputs.whiteSeekers : inputs.blackSeekers).push_back(p);
    }
    SearchCounts plainCounts;
    const auto plain = pairColourSeekers(inputs, runWith(SeekerProgram::Pairing, Shortcuts::none(), &plainCounts));
    EXPECT_GT(plainCounts.pairTests, 100000);
    for (const Shortcuts& shortcuts : {Shortcuts{true, true, 0}, Shortcuts{}}) {
        SearchCounts counts;
        EXPECT_EQ(pairColourSeekers(inputs, runWith(SeekerProgram::Pairing, shortcuts, &counts)), plain);
        EXPECT_GT(counts.branchesSkipped, 0);
        EXPECT_LT(counts.pairTests, plainCounts.pairTests);
    }
}

}  // namespace
}  // namespace swiss::engines::seeker

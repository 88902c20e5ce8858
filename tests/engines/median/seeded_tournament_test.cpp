#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engines/progress_screen.hpp"
#include "seeded_play.hpp"

namespace swiss::engines::median {
namespace {

using testing::playOut;
using testing::Setting;

// Small and middling fields, odd and even, some with clubs under an early club rule, some
// with players sitting rounds out, half of them with the colour rules allowed to relax.
std::vector<Setting> smallTournaments() {
    std::vector<Setting> settings;
    for (std::uint64_t seed = 1; seed <= 14; ++seed) {
        Setting s;
        s.plan.players = 7 + static_cast<int>(seed % 6) * 5 + static_cast<int>(seed % 2);
        s.plan.seed = seed;
        s.plan.clubs = seed % 3 == 0 ? 4 : 0;
        s.plan.absentPercent = seed % 4 == 1 ? 10 : 0;
        s.rounds = 6 + static_cast<int>(seed % 4);
        s.clubRuleBoard = seed % 3 == 0 ? 3 : 256;
        s.relaxation = static_cast<int>(seed % 2);
        settings.push_back(s);
    }
    return settings;
}

TEST(SeededTournaments, NobodyTwiceNoRematchNoInactivePlayer) {
    std::vector<Setting> settings = smallTournaments();
    for (const int players : {41, 100, 257}) {
        Setting s;
        s.plan.players = players;
        s.plan.seed = static_cast<std::uint64_t>(players);
        s.plan.clubs = 8;
        s.plan.absentPercent = 5;
        s.rounds = 11;
        s.clubRuleBoard = 10;
        s.relaxation = players % 2;
        settings.push_back(s);
    }
    int incomplete = 0;
    int rounds = 0;
    for (const Setting& s : settings) {
        const testing::PlayedOut out = playOut(s);
        EXPECT_TRUE(out.faults.empty()) << "seed " << s.plan.seed << ": " << out.faults.front();
        incomplete += out.incompleteRounds;
        rounds += s.rounds;
    }
    // A round may stay incomplete, but not as a rule.
    EXPECT_LT(incomplete * 10, rounds);
}

// Late rounds of small fields: groups get stuck, and the plain search walks every partial
// pairing of their dead ends, hundreds of thousands of pair tests a tournament.
std::vector<Setting> lateRounds() {
    std::vector<Setting> settings;
    for (const auto& [players, seed] : {std::pair{16, 1}, {17, 5}, {19, 2}, {20, 2}, {21, 2}, {24, 1}}) {
        Setting s;
        s.plan.players = players;
        s.plan.seed = static_cast<std::uint64_t>(seed);
        s.plan.clubs = seed % 3 == 0 ? 3 : 0;
        s.rounds = 16;
        s.relaxation = seed % 2;
        settings.push_back(s);
    }
    return settings;
}

TEST(SeededTournaments, TheShortcutsGiveTheBoardsOfThePlainSearch) {
    std::vector<Setting> settings = smallTournaments();
    const std::vector<Setting> late = lateRounds();
    settings.insert(settings.end(), late.begin(), late.end());
    // The matching bound alone, then knowing who was passed over.
    const std::array<Shortcuts, 2> shortcuts = {Shortcuts{true, false}, Shortcuts{}};
    SearchCounts plainCounts;
    std::array<SearchCounts, 2> boundedCounts;
    for (const Setting& s : settings) {
        const testing::PlayedOut plain = playOut(s, Shortcuts::none(), &plainCounts);
        for (std::size_t k = 0; k < shortcuts.size(); ++k) {
            const testing::PlayedOut bounded = playOut(s, shortcuts[k], &boundedCounts[k]);
            EXPECT_EQ(bounded.rounds, plain.rounds)
                << "seed " << s.plan.seed << ", " << s.plan.players << " players, shortcuts " << k;
        }
    }
    EXPECT_EQ(plainCounts.branchesSkipped, 0);
    EXPECT_GT(boundedCounts[0].branchesSkipped, 0);
    EXPECT_LT(boundedCounts[0].pairTests * 10, plainCounts.pairTests);
    // Knowing who was passed over skips what the bound alone cannot.
    EXPECT_LT(boundedCounts[1].pairTests, boundedCounts[0].pairTests);
}

// However quickly the searches run, the screen is left on the count the run ended with.
TEST(SeededTournaments, TheScreenEndsOnTheLastPairTestsCount) {
    swiss::testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    const Setting s = smallTournaments()[4];
    trial::TrialTournament t(s.plan);
    testing::PlayedOut out;
    for (int r = 0; r < s.rounds; ++r) {
        fixture.console.clear();
        float pairTests = 0;
        const auto pair = [&](ScreenProgress& progress) {
            std::vector<Board> boards = pairMedianRound(testing::inputsOf(t, s), {{}, &progress, nullptr});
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

}  // namespace
}  // namespace swiss::engines::median

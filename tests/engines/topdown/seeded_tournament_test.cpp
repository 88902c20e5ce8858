#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engines/progress_screen.hpp"
#include "engines/trial/round_check.hpp"
#include "trial_round.hpp"

namespace swiss::engines::topdown {
namespace {

using testing::Setting;
using trial::PlayedOut;

// The first round is the line-up's; the engine pairs from the second on.
PlayedOut playOut(const Setting& s, const TopDownRun& run) {
    trial::TrialTournament t(s.plan);
    PlayedOut out;
    for (int r = 0; r < s.rounds; ++r) {
        const TopDownInputs inputs = testing::nextRound(t, s);
        t.play(out.check(t, r == 0 ? trial::firstRoundBoards(inputs.toPair) : pairTopDown(inputs, run)));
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
        // A small budget brings the question, and so the shortcuts, into many searches.
        s.budget = seed % 2 == 0 ? 300 : 5000;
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
        s.relaxation = players % 2;
        settings.push_back(s);
    }
    int incomplete = 0;
    int rounds = 0;
    for (const Setting& s : settings) {
        const PlayedOut out = playOut(s, {});
        EXPECT_TRUE(out.faults.empty()) << "seed " << s.plan.seed << ": " << out.faults.front();
        incomplete += out.incompleteRounds;
        rounds += s.rounds - 1;
    }
    // The system may leave a round incomplete, but not as a rule.
    EXPECT_LT(incomplete * 10, rounds);
}

// Where only a complete candidate can be taken, going straight to it gives the boards of
// the plain search, and the shortcut does come into play.
TEST(SeededTournaments, ShortcutsGiveTheBoardsOfThePlainSearch) {
    ShortcutCounts counts;
    std::vector<Setting> settings = smallTournaments();
    // Here a maker meets partners that would leave the rest incomplete while no conflict is
    // rationed, so the shortcut rules them out from one look at the rest.
    Setting spentBudget;
    spentBudget.plan = {20, 220, 0, 0, 10};
    spentBudget.budget = 300;
    settings.push_back(spentBudget);
    for (const Setting& s : settings) {
        TopDownRun plain;
        plain.shortcuts = Shortcuts::none();
        TopDownRun shortened;
        shortened.counts = &counts;
        EXPECT_EQ(playOut(s, shortened).rounds, playOut(s, plain).rounds) << "seed " << s.plan.seed;
    }
    EXPECT_GT(counts.candidatesBuilt + counts.searchesCut, 0);
}

ProgressLayout zoned() {
    ProgressLayout layout;
    layout.lastRow = 16;
    layout.zonedCounters = true;
    return layout;
}

// The screen's progress lines, with the figures of the latest pair test kept aside.
class WatchedScreen final : public PairingProgress {
public:
    explicit WatchedScreen(ScreenProgress& screen) : screen_(screen) {}

    void groupStarted(int players, int score) override { screen_.groupStarted(players, score); }
    void pairTested() override { screen_.pairTested(); }
    void searchPairTested(const SearchCounters& counters) override {
        latest = counters;
        screen_.searchPairTested(counters);
    }
    void settle() override { screen_.settle(); }

    SearchCounters latest;

private:
    ScreenProgress& screen_;
};

// Stops every search it is asked about, and looks whether the count stands on the screen.
class StopAndLook final : public ContinueQuestion {
public:
    StopAndLook(const ScreenConsole& console, const WatchedScreen& progress) : console_(console), progress_(progress) {}
    bool stopSearching(const SearchSummary& /*best*/) override {
        ++asked;
        if (swiss::testing::countShown(console_, progress_.latest.pairTests)) {
            ++countShown;
        }
        return true;
    }
    int asked = 0;
    int countShown = 0;

private:
    const ScreenConsole& console_;
    const WatchedScreen& progress_;
};

// The question stands beside the count it is asked at, and a run leaves the screen on the
// count of its last search.
TEST(SeededTournaments, TheScreenShowsTheCountAtTheQuestionAndAtTheEnd) {
    swiss::testing::DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    int asked = 0;
    for (const Setting& s : smallTournaments()) {
        if (s.budget > 300) {
            continue;
        }
        trial::TrialTournament t(s.plan);
        PlayedOut out;
        for (int r = 0; r < s.rounds; ++r) {
            fixture.console.clear();
            const TopDownInputs inputs = testing::nextRound(t, s);
            if (r == 0) {
                t.play(out.check(t, trial::firstRoundBoards(inputs.toPair)));
                continue;
            }
            SearchCounters latest;
            const auto pair = [&](ScreenProgress& screen) {
                WatchedScreen progress(screen);
                StopAndLook question(fixture.console, progress);
                std::vector<Board> boards = pairTopDown(inputs, {&question, &progress, {}});
                EXPECT_EQ(question.countShown, question.asked) << "seed " << s.plan.seed << ", round " << r + 1;
                asked += question.asked;
                latest = progress.latest;
                return boards;
            };
            std::vector<Board> boards = withScreenProgress(desk, zoned(), pair, swiss::testing::frozenClock());
            EXPECT_TRUE(swiss::testing::countShown(fixture.console, latest.pairTests))
                << "seed " << s.plan.seed << ", round " << r + 1 << "\n"
                << fixture.console.screen();
            t.play(out.check(t, std::move(boards)));
        }
    }
    EXPECT_GT(asked, 0);
}

// A change that moves a single board anywhere in these tournaments changes the signature.
// It must not change when a search is merely made faster; when the system's behaviour is
// meant to change, the new value is taken over here with the reason in the commit.
TEST(SeededTournaments, BehaviourSignature) {
    std::vector<Setting> settings = smallTournaments();
    for (const auto& [players, seed, clubs, absent, relaxation] :
         {std::tuple{30, 11, 0, 0, 0}, {64, 12, 8, 5, 1}, {100, 13, 0, 0, 1}, {21, 14, 3, 0, 0}}) {
        Setting s;
        s.plan = {players, static_cast<std::uint64_t>(seed), clubs, absent, 10};
        s.rounds = 9;
        s.relaxation = relaxation;
        settings.push_back(s);
    }
    testing::Signature signature;
    for (const Setting& s : settings) {
        for (const std::vector<Board>& round : playOut(s, {}).rounds) {
            signature.add(round.size());
            for (const Board& board : round) {
                signature.add(static_cast<std::uint64_t>(board.white) << 16U | static_cast<std::uint64_t>(board.black));
            }
        }
    }
    EXPECT_EQ(signature.value(), 0x4f8fdd664976cf8aULL);
}

}  // namespace
}  // namespace swiss::engines::topdown

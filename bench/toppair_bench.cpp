#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/topdown/topdown.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "round_times.hpp"

namespace swiss::engines {
namespace {

using Clock = std::chrono::steady_clock;

using bench::Tournament;

topdown::TopDownInputs nextRound(const trial::TrialTournament& t, const Tournament& field) {
    return {t.field(), t.history(), ColourTable::standard(), t.playersToPair(), t.activeCount(), field.clubRuleBoard,
            1,         100000};
}

// Pairs every later round of a seeded tournament with the top-down system, the director
// always taking the best pairing when asked; only the pairing is timed. Besides the time
// of a whole tournament it reports the median and the slowest round.
void pairWholeTournament(benchmark::State& state, const Tournament& field) {
    std::vector<double> rounds;
    topdown::ShortcutCounts counts;
    std::uint64_t seed = 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        trial::TrialTournament tournament({field.players, seed++, field.clubs, field.absentPercent, 10});
        tournament.play(trial::firstRoundBoards(tournament.playersToPair()));
        for (int r = 1; r < field.rounds; ++r) {
            const topdown::TopDownInputs inputs = nextRound(tournament, field);
            topdown::TopDownRun run;
            run.counts = &counts;
            state.ResumeTiming();
            const auto began = Clock::now();
            std::vector<Board> boards = topdown::pairTopDown(inputs, run);
            rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            state.PauseTiming();
            benchmark::DoNotOptimize(boards.data());
            tournament.play(boards);
        }
        state.ResumeTiming();
    }
    bench::reportRounds(state, rounds);
    state.counters["built_per_round"] =
        static_cast<double>(counts.candidatesBuilt) / static_cast<double>(rounds.size());
}

// Each iteration is the tournament of the next seed, so the figures hold for fixed seeds.
BENCHMARK_CAPTURE(pairWholeTournament, players30, bench::players30)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players100, bench::players100)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players300, bench::players300)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players999, bench::players999)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss::engines

BENCHMARK_MAIN();

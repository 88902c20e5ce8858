#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/topdown/topdown.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "round_times.hpp"

namespace swiss::engines {
namespace {

using bench::Tournament;

topdown::TopDownInputs nextRound(const trial::TrialTournament& t, const Tournament& field) {
    return {t.field(), t.history(), ColourTable::standard(), t.playersToPair(), t.activeCount(), field.clubRuleBoard,
            1,         100000};
}

// Pairs every later round of a seeded tournament with the top-down system, the director
// always taking the best pairing when asked; only the pairing is timed. Besides the time
// of a whole tournament it reports the median and the slowest round.
void pairWholeTournament(benchmark::State& state, const Tournament& field) {
    topdown::ShortcutCounts counts;
    const std::vector<double> rounds = bench::timeWholeTournaments(
        state, field, 1, [&](const trial::TrialTournament& t, int r) -> bench::RoundPairing {
            if (r == 0) {
                return [order = t.playersToPair()] { return trial::firstRoundBoards(order); };
            }
            return [inputs = nextRound(t, field), &counts] {
                topdown::TopDownRun run;
                run.counts = &counts;
                return topdown::pairTopDown(inputs, run);
            };
        });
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

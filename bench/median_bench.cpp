#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engines/median/median.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "round_times.hpp"

namespace swiss::engines {
namespace {

using bench::Tournament;

median::MedianInputs inputsOf(const trial::TrialTournament& t, const Tournament& field) {
    return {t.field(), t.history(), t.pairingOrder(), t.activeCount(), field.clubRuleBoard, 1};
}

// Pairs every round of a seeded tournament with the median system; the first round, which the
// median system never pairs in a tournament, is paired but not timed. Besides the time of a
// whole tournament it reports the median and the slowest round and the pair tests of a round.
void pairWholeTournament(benchmark::State& state, const Tournament& field) {
    median::SearchCounts counts;
    const std::vector<double> rounds = bench::timeWholeTournaments(
        state, field, 1, [&](const trial::TrialTournament& t, int r) -> bench::RoundPairing {
            const median::MedianRun run{{}, nullptr, r == 0 ? nullptr : &counts};
            return [inputs = inputsOf(t, field), run] { return median::pairMedianRound(inputs, run); };
        });
    bench::reportRounds(state, rounds);
    state.counters["tests_per_round"] = static_cast<double>(counts.pairTests) / static_cast<double>(rounds.size());
    state.counters["skips_per_round"] =
        static_cast<double>(counts.branchesSkipped) / static_cast<double>(rounds.size());
}

// Fields of every size with clubs under the club rule and a few players sitting out, and a
// small field late in a long event, whose groups cannot all be paired without cost. Each
// iteration is the tournament of the next seed, so the figures hold for fixed seeds.
BENCHMARK_CAPTURE(pairWholeTournament, players30, bench::players30)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players100, bench::players100)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players300, bench::players300)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players999, bench::players999)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players22late, Tournament{22, 15, 0, 256, 0})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss::engines

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/topdown/topdown.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "prepare/lineup/order_lists.hpp"
#include "round_times.hpp"

namespace swiss::engines {
namespace {

using Clock = std::chrono::steady_clock;

using bench::Tournament;

// The next round's inputs with the pairing order as the line-up writes it.
topdown::TopDownInputs nextRound(const trial::TrialTournament& t, const Tournament& field) {
    const Field& values = t.field();
    prepare::PairingOrderInputs order;
    int active = 0;
    for (int p = 1; p <= values.playerCount(); ++p) {
        order.scores.push_back(values[p].pairingScore);
        order.ratings.push_back(values[p].rating);
        order.titleCodes.push_back(0);
        order.names.push_back("Player " + std::to_string(1000 + p));
        active += values[p].status == 0 ? 1 : 0;
    }
    std::vector<int> toPair;
    for (const int player : prepare::pairingOrder(order)) {
        if (values[player].status == 0) {
            toPair.push_back(player);
        }
    }
    return {values, t.history(), ColourTable::standard(), toPair, active, field.clubRuleBoard, 1, 100000};
}

// The first round as the line-up pairs it: the upper half against the lower.
std::vector<Board> firstRound(const std::vector<int>& order) {
    std::vector<Board> boards;
    const std::size_t half = order.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        boards.push_back({order[k], order[k + half]});
    }
    if (order.size() % 2 != 0) {
        boards.push_back({order.back(), 0});
    }
    return boards;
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
        tournament.play(firstRound(nextRound(tournament, field).toPair));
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

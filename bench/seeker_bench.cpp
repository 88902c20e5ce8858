#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engines/frame/rules.hpp"
#include "engines/seeker/seeker.hpp"
#include "engines/trial/trial_tournament.hpp"
#include "round_times.hpp"

namespace swiss::engines {
namespace {

using bench::Tournament;

// Pairs every round of a seeded tournament with the colour-seeker system; only the pairing
// is timed. Besides the time of a whole tournament it reports the median and the slowest
// round and the pair tests of a round.
void pairWholeTournament(benchmark::State& state, const Tournament& field) {
    seeker::SearchCounts counts;
    const std::vector<double> rounds =
        bench::timeWholeTournaments(state, field, 0, [&](const trial::TrialTournament& t, int) -> bench::RoundPairing {
            const auto lists = t.seekerLists();
            const seeker::SeekerInputs inputs{t.field(), t.history(), lists.white, lists.black, field.clubRuleBoard, 1};
            return [inputs, &counts] {
                seeker::SeekerRun run;
                run.counts = &counts;
                return seeker::pairColourSeekers(inputs, run);
            };
        });
    bench::reportRounds(state, rounds);
    state.counters["tests_per_round"] = static_cast<double>(counts.pairTests) / static_cast<double>(rounds.size());
    state.counters["skips_per_round"] =
        static_cast<double>(counts.branchesSkipped) / static_cast<double>(rounds.size());
}

// Fields of every size with clubs under the club rule and a few players sitting out, and a
// small field late in a long event, whose groups cannot all be paired without cost.
BENCHMARK_CAPTURE(pairWholeTournament, players30, bench::players30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players100, bench::players100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players300, bench::players300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players999, bench::players999)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairWholeTournament, players22late, Tournament{22, 15, 0, 256, 0})->Unit(benchmark::kMillisecond);

// One score group of the whole field in which more than half must play Black: no pairing can
// be kept, and every branch of the search has to be shown hopeless.
void pairUnpairableGroup(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int mustPlayBlack = players / 2 + 5;
    seeker::SeekerInputs inputs{Field(players), OpponentHistory(players, 5), {}, {}, 256, 0};
    for (int p = 1; p <= players; ++p) {
        PlayerValues& v = inputs.field[p];
        v.pairingScore = 6;
        v.rating = 1000 + (p * 37) % 1500;
        v.opponentsRating = 1200 + (p * 53) % 900;
        v.colourDifference = p <= mustPlayBlack ? 2 : p % 3 - 1;
        for (int r = 1; r <= 5; ++r) {
            inputs.history.setOpponent(p, r, (p + r * 7) % players + 1);
        }
        (colourValue(v) < 0 ? inputs.whiteSeekers : inputs.blackSeekers).push_back(p);
    }
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(seeker::pairColourSeekers(inputs, {}).size());
    }
}

BENCHMARK(pairUnpairableGroup)->Arg(200)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss::engines

BENCHMARK_MAIN();

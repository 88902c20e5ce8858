#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::bench {

// A seeded field as every benchmark of whole tournaments plays it.
struct Tournament {
    int players;
    int rounds;
    int clubs;
    int clubRuleBoard;
    int absentPercent;
};

// The fields of every size: clubs under the club rule and a few players sitting out.
inline constexpr Tournament players30{30, 9, 4, 6, 5};
inline constexpr Tournament players100{100, 11, 10, 20, 5};
inline constexpr Tournament players300{300, 13, 20, 60, 5};
inline constexpr Tournament players999{999, 17, 40, 150, 5};

// The middle and the last of a list of times.
struct Spread {
    double median = 0;
    double worst = 0;
};

inline Spread spreadOf(std::vector<double> times) {
    if (times.empty()) {
        return {};
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// Every benchmark of whole tournaments reports its rounds the same way.
inline void reportRounds(benchmark::State& state, const std::vector<double>& rounds, const std::string& prefix = "") {
    const Spread spread = spreadOf(rounds);
    state.counters[prefix + "median_round_ms"] = spread.median;
    state.counters[prefix + "worst_round_ms"] = spread.worst;
}

// The pairing of one round, its inputs already taken from the tournament.
using RoundPairing = std::function<std::vector<engines::Board>()>;

// Plays one seeded tournament of the field per iteration (the next seed each time) and
// times the pairing of every round from `firstTimed` on (0 is the first round); what
// `next(tournament, round)` does to prepare a round is not timed. Returns the times of the
// timed rounds in milliseconds.
template <class NextRound>
std::vector<double> timeWholeTournaments(benchmark::State& state, const Tournament& field, int firstTimed,
                                         NextRound next) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> rounds;
    std::uint64_t seed = 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        engines::trial::TrialTournament tournament({field.players, seed++, field.clubs, field.absentPercent, 10});
        for (int r = 0; r < field.rounds; ++r) {
            const RoundPairing pairing = next(tournament, r);
            const bool timed = r >= firstTimed;
            if (timed) {
                state.ResumeTiming();
            }
            const auto began = Clock::now();
            const std::vector<engines::Board> boards = pairing();
            if (timed) {
                rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                state.PauseTiming();
            }
            benchmark::DoNotOptimize(boards.data());
            tournament.play(boards);
        }
        state.ResumeTiming();
    }
    return rounds;
}

}  // namespace swiss::bench

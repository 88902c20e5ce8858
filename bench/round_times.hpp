#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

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

}  // namespace swiss::bench

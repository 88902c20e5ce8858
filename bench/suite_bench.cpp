#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/trial/director.hpp"
#include "engines/trial/round_check.hpp"
#include "engines/trial/scratch.hpp"
#include "round_times.hpp"

namespace swiss::bench {
namespace {

namespace fs = std::filesystem;
using engines::trial::checkPairedRound;
using engines::trial::DialogueSystem;
using engines::trial::Director;
using engines::trial::scratchFolder;
using engines::trial::seededEntrants;
using engines::trial::SeededRandom;
using engines::trial::SuiteRun;

constexpr std::uint64_t seed = 1;

// What a whole tournament cost, step by step.
struct Played {
    std::vector<double> pairing;
    std::vector<double> pairingCpu;
    std::vector<double> posting;
    long peakKiB = 0;
    int unsoundRounds = 0;
    int unpairedRounds = 0;  // the round ended without a pairing
    double entryMs = 0;
    int players = 0;  // as the control record counts them after the entry
    int posted = 0;   // rounds posted at the end
};

SuiteRun measured(Director& director, const std::string& keys, Played& played,
                  const std::string& program = "MAINDESK") {
    SuiteRun run = director.type(keys, program);
    played.peakKiB = std::max(played.peakKiB, run.peakKiB);
    return run;
}

Director enterField(const Tournament& field, const std::string& name, Played& played) {
    Director director(SWISS_PROGRAMS, scratchFolder("swiss-bench-" + name + "-" + std::to_string(::getpid())));
    // A round that takes longer than this counts as not paired.
    constexpr unsigned longestChain = 120;
    director.limitEachRun(longestChain);
    director.startThrough(SWISS_LAUNCHER);
    played.entryMs =
        measured(director, director.enterPlayersKeys(seededEntrants(field.players, seed, field.clubs), field.rounds),
                 played)
            .milliseconds;
    played.players = director.control().playerCount;
    return director;
}

// Who sits the next round out, drawn afresh each round as the engines' benchmarks do: the
// director withdraws them and reinstates those who sat the last round out.
void drawAbsences(Director& director, const Tournament& field, SeededRandom& random, std::vector<int>& absent,
                  Played& played) {
    std::vector<int> now;
    for (int p = 1; p <= field.players; ++p) {
        if (random.below(100) < field.absentPercent) {
            now.push_back(p);
        }
    }
    std::vector<int> back;
    for (const int p : absent) {
        if (std::find(now.begin(), now.end(), p) == now.end()) {
            back.push_back(p);
        }
    }
    std::vector<int> leaving;
    for (const int p : now) {
        if (std::find(absent.begin(), absent.end(), p) == absent.end()) {
            leaving.push_back(p);
        }
    }
    measured(director, Director::statusKeys(leaving, back), played);
    absent = now;
}

// Pairs, checks, enters and posts one round; false when the round could not be paired.
bool playRound(Director& director, DialogueSystem system, const Tournament& field, SeededRandom& random,
               Played& played) {
    const SuiteRun pairing = measured(director, director.pairKeys(system, field.clubRuleBoard), played);
    played.pairing.push_back(pairing.milliseconds);
    played.pairingCpu.push_back(pairing.cpuMilliseconds);
    if (director.control().phase != Phase::Paired) {
        ++played.unpairedRounds;
        return false;
    }
    const auto check = checkPairedRound(director.slot());
    played.unsoundRounds += check.faults.empty() && check.complete ? 0 : 1;
    measured(director, director.resultKeys(random), played);
    played.posting.push_back(measured(director, Director::postKeys(), played).milliseconds);
    return true;
}

void report(benchmark::State& state, const Played& played) {
    reportRounds(state, played.pairing);
    reportRounds(state, played.pairingCpu, "cpu_");
    state.counters["median_post_ms"] = spreadOf(played.posting).median;
    state.counters["peak_kib"] = static_cast<double>(played.peakKiB);
    state.counters["unsound_rounds"] = played.unsoundRounds;
    state.counters["unpaired_rounds"] = played.unpairedRounds;
    state.counters["entry_ms"] = played.entryMs;
    state.counters["players"] = played.players;
    state.counters["posted"] = played.posted;
}

// A whole tournament typed at the main menu: the players entered, then before every round a
// few withdrawn and the last round's absentees back, the round paired under the system, its
// results entered and the round posted. A round's time runs from the main menu's start with
// the pairing keys, through LINEUP, the engine and BOARDSEQ, to the main menu's end when the
// keys run out; the peak is the largest resident size of any program of any chain.
void pairWholeTournament(benchmark::State& state, DialogueSystem system, const Tournament& field) {
    Played played;
    while (state.KeepRunning()) {
        Director director = enterField(field, std::to_string(field.players), played);
        SeededRandom random(seed);
        std::vector<int> absent;
        for (int r = 1; r <= field.rounds; ++r) {
            drawAbsences(director, field, random, absent, played);
            if (!playRound(director, system, field, random, played)) {
                break;
            }
        }
        played.posted = director.control().postedRounds;
        fs::remove_all(director.folder());
    }
    report(state, played);
}

#define SWISS_EVERY_FIELD(system, name)                                                                              \
    BENCHMARK_CAPTURE(pairWholeTournament, name##_30, system, players30)->Iterations(1)->Unit(benchmark::kSecond);   \
    BENCHMARK_CAPTURE(pairWholeTournament, name##_100, system, players100)->Iterations(1)->Unit(benchmark::kSecond); \
    BENCHMARK_CAPTURE(pairWholeTournament, name##_300, system, players300)->Iterations(1)->Unit(benchmark::kSecond); \
    BENCHMARK_CAPTURE(pairWholeTournament, name##_999, system, players999)->Iterations(1)->Unit(benchmark::kSecond)

SWISS_EVERY_FIELD(DialogueSystem::ColourSeeker, seeker);
SWISS_EVERY_FIELD(DialogueSystem::TopDown, topdown);
SWISS_EVERY_FIELD(DialogueSystem::Median, median);

// The steps of a tournament day outside the engines, each typed at the main menu and timed
// to the main menu's end, the median of a few runs: the pairing list while the last round
// is paired, then, with every round posted, each list and report file. The main menu alone
// is timed too: every figure holds one start of it.
struct Step {
    const char* name;
    std::string keys;
    const char* leaves;  // the file the step writes, or LPT1 for the printer
};

const std::vector<Step>& finalSteps() {
    static const std::vector<Step> steps = {
        {"main_menu", "", nullptr},
        {"standings", "8\n5\n1\n1\n" + Director::enters(1), "RANGTXT.TN1"},
        {"result_list", "8\n2\n" + Director::enters(1), "SCORTXT.TN1"},
        {"cross_table", "8\n3\n" + Director::enters(1), "TABELTXT.TN1"},
        {"participants", "8\n6\n5\n" + Director::enters(1), "PLAYTXT.TN1"},
        {"order_list", "6\n4\n1\n\nY\n2\n" + Director::enters(8), "LPT1"},
        {"seeker_groups", "6\n4\n3\n\nY\n" + Director::enters(8), "LPT1"},
        {"club_list", "6\n7\n" + Director::enters(8), "LPT1"},
        {"player_card", "7\n6\n1\n0\n", nullptr},
        {"rating_report_files",
         "8\n8\nOpen\nTown\nGER\n01.01.27\n09.01.27\n0\nSwiss\nArbiter\nDeputy\n90\n" + Director::enters(2),
         "RATGREPO.TN1"},
    };
    return steps;
}

// The median of a few runs of a step, by the clock and in processor time, as counters named
// after the step; a step that leaves no file is an error of the benchmark.
void timeStep(benchmark::State& state, Director& director, const Step& step, Played& played) {
    constexpr int runs = 5;
    std::vector<double> times;
    std::vector<double> cpu;
    for (int k = 0; k < runs; ++k) {
        if (step.leaves != nullptr) {
            fs::remove(director.folder() / step.leaves);
        }
        const SuiteRun run = measured(director, step.keys, played);
        times.push_back(run.milliseconds);
        cpu.push_back(run.cpuMilliseconds);
        if (step.leaves != nullptr && !fs::exists(director.folder() / step.leaves)) {
            state.SkipWithError((std::string(step.name) + " left no " + step.leaves).c_str());
        }
    }
    state.counters[std::string(step.name) + "_ms"] = spreadOf(times).median;
    state.counters[std::string(step.name) + "_cpu_ms"] = spreadOf(cpu).median;
}

void stepsAfterTournament(benchmark::State& state, const Tournament& field) {
    Played played;
    while (state.KeepRunning()) {
        Director director = enterField(field, "steps" + std::to_string(field.players), played);
        SeededRandom random(seed);
        for (int r = 1; r < field.rounds; ++r) {
            playRound(director, DialogueSystem::ColourSeeker, field, random, played);
        }
        measured(director, director.pairKeys(DialogueSystem::ColourSeeker, field.clubRuleBoard), played);
        timeStep(state, director, {"pairing_list", "8\n1\n" + Director::enters(1), "PAIRTXT.TN1"}, played);
        measured(director, director.resultKeys(random), played);
        const SuiteRun post = measured(director, Director::postKeys(), played);
        state.counters["post_ms"] = post.milliseconds;
        state.counters["post_cpu_ms"] = post.cpuMilliseconds;
        for (const Step& step : finalSteps()) {
            timeStep(state, director, step, played);
        }
        fs::remove_all(director.folder());
    }
    state.counters["peak_kib"] = static_cast<double>(played.peakKiB);
}

BENCHMARK_CAPTURE(stepsAfterTournament, players100, players100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(stepsAfterTournament, players300, players300)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(stepsAfterTournament, players999, players999)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace swiss::bench

BENCHMARK_MAIN();

// Crashes and full disks: every step that changes a tournament is stopped at each of its file
// operations in turn, once by a kill and once by a failing write, through the real programs
// and the chain in which they start one another. The next start of the main menu must find
// the slot as it was before the step or as the step left it, and a failed write must end
// with a failing status and its message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engines/trial/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using swiss::engines::trial::scratchFolder;

// Under the sanitizers a kill adds nothing they could watch: the killed program runs no
// further code, and the recovery after it runs again in every failed write's next start.
// And the error path a failed write takes depends on the program and the kind of operation,
// not on the file. So there each program's first operation of each kind fails once; the
// plain build strikes every operation, both ways.
#ifdef SWISS_SANITIZED
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

using Files = std::map<std::string, std::string>;
using Keys = std::vector<std::string>;

// Printed paper leaves the slot alone: the spool is the printer, not a tournament file.
const std::string spoolName = "LPT1";
// The journal of a commit; a crash after it is in place is finished by the next start.
const std::string journalName = "COMMIT.TNX";

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeWhole(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

Files snapshot(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != spoolName) {
            files[name] = readWhole(entry.path());
        }
    }
    return files;
}

void restore(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, content] : files) {
        writeWhole(folder / name, content);
    }
}

// Count: the shim counts the operations and strikes none.
enum class Fault { None, Count, Kill, Error };

struct Outcome {
    bool killed = false;
    int status = -1;
    std::string screen;
};

// Where a test keeps its tournament folder and, beside it, what must stay outside it.
struct Bench {
    fs::path root;
    fs::path folder;
    [[nodiscard]] fs::path outside(const std::string& name) const { return root / name; }
};

// Starts a program of the suite in the folder with the typed lines as its keyboard, the
// fault shim preloaded when a fault is to be counted or struck, and waits for the whole chain.
Outcome start(const Bench& bench, const std::string& program, const Keys& typed, Fault fault = Fault::None, long at = 0,
              const std::string& killedBefore = {}) {
    std::string input;
    for (const auto& line : typed) {
        input += line + '\n';
    }
    writeWhole(bench.outside("typed"), input);
    const std::string counter = bench.outside("count").string();
    fs::remove(counter);
    fs::remove(bench.outside("log"));
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SWISS_FAULT_FOLDER", bench.folder.c_str(), 1);
        ::setenv("SWISS_FAULT_COUNTER", counter.c_str(), 1);
        ::setenv("SWISS_FAULT_AT", std::to_string(at).c_str(), 1);
        ::setenv("SWISS_FAULT_KIND", fault == Fault::Kill ? "kill" : "error", 1);
        ::setenv("SWISS_FAULT_LOG", bench.outside("log").c_str(), 1);
        if (!killedBefore.empty()) {
            ::setenv("SWISS_FAULT_BEFORE", killedBefore.c_str(), 1);
        }
        if (fault != Fault::None) {
            ::setenv("LD_PRELOAD", SWISS_FAULT_SHIM, 1);
        }
        const int in = ::open(bench.outside("typed").c_str(), O_RDONLY);
        const int out = ::open(bench.outside("screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || ::chdir(bench.folder.c_str()) != 0) {
            ::_exit(127);
        }
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::alarm(60);  // a chain that waits for keys it will never get ends all the same
        const std::string path = std::string(SWISS_PROGRAMS) + "/" + program;
        ::execl(path.c_str(), program.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.screen = readWhole(bench.outside("screen"));
    return run;
}

long operationsCounted(const Bench& bench) {
    std::ifstream in(bench.outside("count"));
    long count = 0;
    in >> count;
    return count;
}

// The shim's log: one line per operation, in order.
std::vector<std::string> operationLog(const Bench& bench) {
    std::ifstream in(bench.outside("log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The operations to strike: all of them, or under the sanitizers each program's first of
// each kind.
std::vector<long> operationsToStrike(const std::vector<std::string>& log) {
    std::vector<long> chosen;
    std::set<std::pair<std::string, std::string>> seen;  // kind and program
    for (std::size_t k = 0; k < log.size(); ++k) {
        std::istringstream words(log[k]);
        std::string number;
        std::string kind;
        std::string file;
        std::string program;
        words >> number >> kind >> file >> program;
        if (seen.emplace(kind, program).second || !sanitized) {
            chosen.push_back(static_cast<long>(k) + 1);
        }
    }
    return chosen;
}

// The operation a fault struck, from the shim's log.
std::string operation(const Bench& bench, long at) {
    std::ifstream in(bench.outside("log"));
    std::string line;
    const std::string prefix = std::to_string(at) + " ";
    while (std::getline(in, line)) {
        if (line.starts_with(prefix)) {
            return line;
        }
    }
    return std::to_string(at) + " (not in the log)";
}

// The next start of the main menu: it finishes what a crash interrupted and quits.
Files afterNextStart(const Bench& bench) {
    const Outcome run = start(bench, "MAINDESK", {"Q", "Q"});
    EXPECT_EQ(run.status, 0) << run.screen;
    return snapshot(bench.folder);
}

// One step of a tournament as the director takes it from the main menu. It may pass
// through stages, each of which the slot may be left at: where the keys are cut after
// something the director confirmed and that must be kept (a typed result), and where one
// program hands the slot to the next (`handOvers`, the programs started). A stage is sound
// when the slot it leaves is one the director may meet anyway: the main menu's record of
// the task, a starting list not yet paired, a pairing order written afresh.
struct Step {
    std::string name;
    std::string from;  // the step whose outcome this one starts from; empty: the one before
    Keys keys;
    std::vector<std::size_t> cuts;
    std::vector<std::string> handOvers;
    bool faulted = true;  // false: only on the way to the steps that are
};

Keys player(const std::string& name, int rating) {
    return {name, "", "", std::to_string(rating), "", "", "", "", "", ""};
}

Keys joined(std::initializer_list<Keys> parts) {
    Keys all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const std::vector<Step>& road() {
    static const std::vector<Step> steps = {
        {"EnterPlayers",
         "",
         joined({{"1", "1"},
                 player("Alpha Anna", 2100),
                 player("Bravo Ben", 2050),
                 player("Carlo Cid", 2000),
                 player("Delta Dan", 1950),
                 player("Echo Eva", 1900),
                 player("Fox Finn", 1850),
                 player("Golf Gus", 1800),
                 {"", "0", "Q"}}),
         {},
         {},
         false},
        {"AddPlayer", "", joined({{"9", "1", "1"}, player("Hotel Hal", 1750), {"", "0", "Q"}}), {}, {"PERSONAL"}},
        {"RemovePlayer", "AddPlayer", {"5", "3", "D", "Y", "0", "Q"}, {}, {"ROSTEDIT"}},
        {"StartingListAndFirstRound", "AddPlayer", {"1", "1", "", "W", "Q"}, {}, {"LINEUP", "FIRSTRND"}},
        {"Results", "", {"2", "1", "=", "0", "1", "Q", "Q"}, {2, 3, 4, 5}, {"RESULTS"}},
        {"PostRound", "", {"4", "Q"}, {}, {"POSTRND"}},
        {"PairMedian", "", {"1", "1", "", "Y", "Q"}, {}, {"LINEUP", "MEDPAIR"}},
        {"PairTopDown", "PostRound", {"1", "2", "", "Y", "Q"}, {}, {"LINEUP", "TOPPAIR"}},
        {"PairColourSeekers", "PostRound", {"1", "3", "", "Y", "Q"}, {}, {"LINEUP", "SEEKPAIR"}},
        {"AddLateEntry",
         "PostRound",
         joined({{"9", "1", "1"}, player("India Ivo", 1700), {"", "0", "Q"}}),
         {},
         {"PERSONAL"}},
        {"RemoveLateEntry", "", {"5", "9", "D", "Y", "0", "Q"}, {}, {"ROSTEDIT"}},
        {"ResultsWithPending", "PairColourSeekers", {"2", "1", "?", "=", "0", "Q", "Q"}, {}, {}, false},
        {"PostWithPending", "", {"4", "Q"}, {}, {}, false},
        {"PendingGame", "", {"3", "x", "1", "1", "Y", "Q"}, {}, {"PENDING"}},
        {"Correction", "", {"9", "3", "", "1", "Y", "1", "5", "Y", "W", "=", "Y", "0", "Q"}, {}, {"RESFIX"}},
        {"PairByHand",
         "",
         {"9", "4", "2", "1", "2", "Y", "3", "4", "Y", "5", "6", "Y", "7", "8", "Y", "9", "0", "Q"},
         {},
         {"LINEUP", "HANDPAIR"}},
        {"Reset", "", {"9", "8", "Y", "Q"}, {}, {"RESET"}},
        {"Wipe", "PairByHand", {"9", "9", "Y", "Q"}, {}, {"SLOTWIPE"}},
    };
    return steps;
}

// The slot before each step, made by taking the road from a freshly set-up folder.
class Road {
public:
    explicit Road(const Bench& bench) : bench_(bench) {}

    // The folder as it stands before the named step.
    Files before(const std::string& name) {
        const auto& steps = road();
        std::optional<Files> previous;
        for (const auto& step : steps) {
            Files from = step.from.empty() ? (previous ? *previous : fresh()) : outcomes_.at(step.from);
            if (step.name == name) {
                return from;
            }
            restore(bench_.folder, from);
            const Outcome run = start(bench_, "MAINDESK", step.keys);
            EXPECT_EQ(run.status, 0) << step.name << ":\n" << run.screen;
            outcomes_[step.name] = afterNextStart(bench_);
            previous = outcomes_[step.name];
        }
        ADD_FAILURE() << "no step " << name;
        return {};
    }

private:
    Files fresh() {
        restore(bench_.folder, {});
        EXPECT_EQ(start(bench_, "SETUP", {}).status, 0);
        return afterNextStart(bench_);
    }

    const Bench& bench_;
    std::map<std::string, Files> outcomes_;
};

// What sets the slot after a fault apart from a state it may be in, file by file.
std::string differences(const Files& found, const std::vector<Files>& states) {
    std::map<std::string, bool> names;
    for (const auto& [name, content] : found) {
        names[name] = true;
    }
    for (const auto& state : states) {
        for (const auto& [name, content] : state) {
            names[name] = true;
        }
    }
    std::string text;
    for (const auto& [name, unused] : names) {
        const auto have = found.find(name);
        std::string line = "  " + name + ":";
        bool differs = false;
        for (std::size_t k = 0; k < states.size(); ++k) {
            const auto want = states[k].find(name);
            const bool same = (have == found.end()) == (want == states[k].end()) &&
                              (have == found.end() || have->second == want->second);
            line += same ? " =" + std::to_string(k) : " !" + std::to_string(k);
            differs = differs || !same;
        }
        if (differs) {
            text += line + (have == found.end() ? " (missing)\n" : "\n");
        }
    }
    return text;
}

// The operations of a start that recovers a crashed commit, up to the removal of its
// journal: where a second crash could cut the recovery short.
long recoveryOperations(const Bench& bench, const Files& crashed) {
    restore(bench.folder, crashed);
    start(bench, "MAINDESK", {"Q", "Q"}, Fault::Count);
    std::ifstream in(bench.outside("log"));
    std::string line;
    long count = 0;
    while (std::getline(in, line)) {
        ++count;
        if (line.find("unlink") != std::string::npos && line.find(journalName) != std::string::npos) {
            return count;
        }
    }
    ADD_FAILURE() << "the journal stays after a start";
    return 0;
}

// A crash may strike the recovery too: killed at each of its operations, the start after it
// must recover the slot just as an uninterrupted recovery does.
void expectRecoveryToResume(const Bench& bench, const Files& crashed, const Files& recovered,
                            const std::string& struck) {
    const long operations = recoveryOperations(bench, crashed);
    for (long at = 1; at <= operations; ++at) {
        restore(bench.folder, crashed);
        start(bench, "MAINDESK", {"Q", "Q"}, Fault::Kill, at);
        const Files found = afterNextStart(bench);
        EXPECT_TRUE(found == recovered) << struck << ", then the recovery killed at " << operation(bench, at)
                                        << "; files against the uninterrupted recovery (0):\n"
                                        << differences(found, {recovered});
    }
}

// A journal's removal is a change like any other: the folder is flushed after it before
// anything else happens, or a later entry could reach the disk while the removal does not.
void expectJournalRemovalsToBeFlushed(const Bench& bench, const std::vector<std::string>& log) {
    const std::string folder = bench.folder.filename().string();
    for (std::size_t k = 0; k < log.size(); ++k) {
        if (log[k].find(" unlink ") == std::string::npos || log[k].find(journalName) == std::string::npos) {
            continue;
        }
        std::istringstream words(k + 1 < log.size() ? log[k + 1] : "");
        std::string number;
        std::string kind;
        std::string file;
        words >> number >> kind >> file;
        EXPECT_TRUE(kind == "fsync" && (file == "." || file == folder))
            << log[k] << " is followed by " << (k + 1 < log.size() ? log[k + 1] : "nothing");
    }
}

bool holdsStagedFile(const Files& files) {
    return std::any_of(files.begin(), files.end(), [](const auto& file) { return file.first.ends_with('~'); });
}

// A folder on a stick may keep a later entry while it loses an earlier removal: a journal
// whose commit was finished then stands beside the staged files of a later one. Recovery
// must do with it just what it does without it.
std::size_t expectStaleJournalToBeIgnored(const Bench& bench, const Files& crashed,
                                          const std::set<std::string>& journals, const Files& recovered,
                                          const std::string& struck) {
    for (const std::string& journal : journals) {
        Files stale = crashed;
        stale[journalName] = journal;
        restore(bench.folder, stale);
        const Files found = afterNextStart(bench);
        EXPECT_TRUE(found == recovered) << struck << ", beside the finished journal\n"
                                        << journal << "files against the recovery without it (0):\n"
                                        << differences(found, {recovered});
    }
    return journals.size();
}

class FaultTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // In memory where it can be: the test is about what a crash leaves, not about the disk.
        bench.root = scratchFolder("swiss-faults-" + std::to_string(::getpid()));
        bench.folder = bench.root / "tournament";
        fs::create_directories(bench.folder);
    }
    void TearDown() override { fs::remove_all(bench.root); }

    Bench bench;
};

TEST_P(FaultTest, AStepStoppedAtAnyFileOperationLeavesTheSlotBeforeOrAfterIt) {
    const auto& steps = road();
    const auto step = std::find_if(steps.begin(), steps.end(), [&](const Step& s) { return s.name == GetParam(); });
    ASSERT_NE(step, steps.end());
    Road way(bench);
    const Files before = way.before(step->name);

    // Each stage clean: what it leaves, and how many operations it takes to get there.
    struct Stage {
        long reached;
        Files files;
    };
    std::vector<Stage> stages = {{0, before}};
    for (const std::size_t cut : step->cuts) {
        restore(bench.folder, before);
        const Keys typed(step->keys.begin(), step->keys.begin() + static_cast<long>(cut));
        const Outcome clean = start(bench, "MAINDESK", typed, Fault::Count);
        ASSERT_EQ(clean.status, 0) << clean.screen;
        stages.push_back({operationsCounted(bench), afterNextStart(bench)});
    }
    for (const std::string& program : step->handOvers) {
        restore(bench.folder, before);
        const Outcome handed = start(bench, "MAINDESK", step->keys, Fault::Count, 0, program);
        ASSERT_TRUE(handed.killed) << program << " was not started:\n" << handed.screen;
        stages.push_back({operationsCounted(bench), afterNextStart(bench)});
    }
    restore(bench.folder, before);
    const Outcome clean = start(bench, "MAINDESK", step->keys, Fault::Count);
    ASSERT_EQ(clean.status, 0) << clean.screen;
    const std::vector<long> strikes = operationsToStrike(operationLog(bench));
    expectJournalRemovalsToBeFlushed(bench, operationLog(bench));
    stages.push_back({operationsCounted(bench), afterNextStart(bench)});
    std::stable_sort(stages.begin(), stages.end(),
                     [](const Stage& left, const Stage& right) { return left.reached < right.reached; });
    std::vector<Files> states;
    std::vector<long> reached;
    for (const auto& stage : stages) {
        states.push_back(stage.files);
        reached.push_back(stage.reached);
    }
    const long operations = reached.back();
    ASSERT_GT(operations, 0);
    std::cout << step->name << ": " << operations << " file operations, " << strikes.size() << " struck "
              << (sanitized ? "by a failed write" : "by a kill and by a failed write") << "\n";
    ASSERT_NE(states.back(), before) << "the step changes nothing";

    for (const Fault fault : {Fault::Kill, Fault::Error}) {
        if (sanitized && fault == Fault::Kill) {
            continue;
        }
        bool journalLeft = false;
        std::set<std::string> finishedJournals;
        std::size_t besideFinishedJournals = 0;
        for (const long at : strikes) {
            restore(bench.folder, before);
            const Outcome run = start(bench, "MAINDESK", step->keys, fault, at);
            const Files crashed = snapshot(bench.folder);
            const std::string struck = (fault == Fault::Kill ? "killed at " : "failed at ") + operation(bench, at);
            if (fault == Fault::Kill) {
                EXPECT_TRUE(run.killed) << struck << "\n" << run.screen;
            } else if (operation(bench, at).find(spoolName) == std::string::npos) {
                // A printer that fails has its own notice; a tournament file that cannot be
                // written ends the program with a failing status that says why.
                EXPECT_NE(run.status, 0) << struck << "\n" << run.screen;
                EXPECT_NE(run.screen.find("61 "), std::string::npos) << struck << "\n" << run.screen;
            }
            const Files found = afterNextStart(bench);
            // The stage in which the fault struck: the slot must be as that stage found it or
            // as it left it, never a mixture, and never behind a stage already done.
            std::size_t stage = 1;
            while (stage + 1 < reached.size() && reached[stage] < at) {
                ++stage;
            }
            const bool asFound = found == states[stage - 1];
            const bool asLeft = found == states[stage];
            EXPECT_TRUE(asFound || asLeft) << struck << ", in stage " << stage << " of " << states.size() - 1
                                           << "; files against the stages (0 = before):\n"
                                           << differences(found, states);
            // Right after a commit's journal is in place all of its files wait to be renamed:
            // the recovery that has the most to do.
            const bool journalNow = crashed.contains(journalName);
            if (fault == Fault::Kill && journalNow && !journalLeft) {
                expectRecoveryToResume(bench, crashed, found, struck);
            }
            if (fault == Fault::Kill && journalNow) {
                finishedJournals.insert(crashed.at(journalName));
            } else if (fault == Fault::Kill && holdsStagedFile(crashed)) {
                besideFinishedJournals +=
                    expectStaleJournalToBeIgnored(bench, crashed, finishedJournals, found, struck);
            }
            journalLeft = journalNow;
        }
        if (fault == Fault::Kill) {
            std::cout << step->name << ": " << besideFinishedJournals << " recoveries beside a finished journal\n";
            EXPECT_GT(besideFinishedJournals, 0U) << "no staged file was ever left beside a finished journal";
        }
    }
}

std::vector<std::string> faultedSteps() {
    std::vector<std::string> names;
    for (const auto& step : road()) {
        if (step.faulted) {
            names.push_back(step.name);
        }
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultTest, ::testing::ValuesIn(faultedSteps()),
                         [](const ::testing::TestParamInfo<std::string>& step) { return step.param; });

}  // namespace

// Random keys and damaged files at every program of the suite. Whatever is typed, a program
// asks again or ends; whatever a stored file holds, it goes on or ends with an error that
// names the file; and it never touches a file outside its own work. Every case is drawn from
// a seed that the failure message gives, so a failure runs again as it failed.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engines/trial/scratch.hpp"
#include "engines/trial/seeded_random.hpp"
#include "every_program.hpp"
#include "installation/setup/setup.hpp"
#include "prepare/firstrnd/firstrnd.hpp"
#include "prepare/lineup/lineup.hpp"
#include "scoring/derive/derive.hpp"
#include "standings/standgen/standgen.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss::testing {
namespace {

namespace fs = std::filesystem;
using engines::trial::scratchFolder;
using engines::trial::SeededRandom;
using FileSet = std::map<std::string, std::string>;

// The seed of every case is drawn from this one; SWISS_FUZZ_SEED explores others.
std::uint64_t baseSeed() {
    if (const char* given = std::getenv("SWISS_FUZZ_SEED")) {
        return std::strtoull(given, nullptr, 10);
    }
    return 20261230;
}

constexpr int keySeedsPerState = 3;

// Lines typed in a run; SWISS_FUZZ_LINES types longer sessions.
int linesPerRun() {
    if (const char* given = std::getenv("SWISS_FUZZ_LINES")) {
        return std::atoi(given);
    }
    return 40;
}
// A guard against a program that loops without asking, not a measure of speed.
constexpr auto hangLimit = std::chrono::seconds(60);

// ---------------------------------------------------------------------------------------
// One run of a program, in-process, with a watchdog against a hang.

class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void arm(std::string what) {
        std::lock_guard lock(mutex_);
        what_ = std::move(what);
        deadline_ = std::chrono::steady_clock::now() + hangLimit;
        armed_ = true;
        changed_.notify_all();
    }
    void disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
        changed_.notify_all();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "HANG: %s\n", what_.c_str());
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Watchdog& watchdog() {
    static Watchdog dog;
    return dog;
}

struct Outcome {
    Ending ending;
    std::optional<std::string> escaped;  // an exception that got past the frame
    std::string screen;
    std::string transcript;
    std::set<std::string> opened;   // files the run opened, by their names on disk
    std::set<std::string> touched;  // files it wrote, created, renamed or removed
    bool lostTrack = false;         // the kernel dropped events: every file may have changed
};

// What happens to the files of a folder, as the kernel reports it. Opening an inotify
// instance is cheap and closing one is not, so a folder keeps its watch for all its runs.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK)) {
        if (fd_ < 0 ||
            ::inotify_add_watch(fd_, folder.c_str(),
                                IN_OPEN | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            throw std::runtime_error("no inotify watch on " + folder.string());
        }
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Everything since the last call.
    void take(Outcome& outcome) const {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                return;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    outcome.lostTrack = true;
                } else if (event->len > 0) {
                    ((event->mask & IN_OPEN) != 0 ? outcome.opened : outcome.touched).insert(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }
    void forget() const {
        Outcome ignored;
        take(ignored);
    }

private:
    int fd_;
};

Outcome runOnce(const fs::path& root, const ProgramEntry& entry, const std::vector<std::string>& typed,
                const std::string& what, FolderWatch& watch) {
    ScreenConsole console(typed);
    PaperPrinter printer;
    RecordingLauncher launcher;
    Directory files(root);
    Desk desk(console, printer, files, launcher);
    Outcome outcome;
    watch.forget();
    watchdog().arm(what);
    try {
        outcome.ending = runUnderTrap(entry, desk);
    } catch (const std::exception& error) {
        outcome.escaped = error.what();
    } catch (...) {
        outcome.escaped = "an exception of no known type";
    }
    watchdog().disarm();
    watch.take(outcome);
    outcome.screen = console.screen();
    outcome.transcript = console.transcript();
    return outcome;
}

// ---------------------------------------------------------------------------------------
// The tournaments the programs meet.

enum class State { Fresh, Entered, Paired, ResultsIn, Posted };

const char* nameOf(State state) {
    switch (state) {
        case State::Fresh:
            return "fresh";
        case State::Entered:
            return "players entered";
        case State::Paired:
            return "round 1 paired";
        case State::ResultsIn:
            return "results of round 4 in";
        case State::Posted:
            return "six rounds posted";
    }
    return "?";
}

constexpr State allStates[] = {State::Fresh, State::Entered, State::Paired, State::ResultsIn, State::Posted};

PostedTournament beforeRoundOne() {
    PostedTournament t = smallPostedTournament();
    t.rounds.clear();
    t.nextRound.clear();
    for (EnteredPlayer& p : t.players) {
        p.withdrawn = false;
    }
    return t;
}

void writeResults(Slot& slot, const std::vector<PlayedBoard>& boards) {
    std::string scores;
    for (const PlayedBoard& b : boards) {
        scores += BoardRecord{BoardRecord::written, b.white, b.black, b.result}.text();
    }
    slot.replace(scoresFile.base, scores);
    ControlRecord control = readControlRecord(slot);
    control.phase = Phase::ResultsEntered;
    writeControlRecord(slot, control);
}

void setControl(Directory& files, HandOver handOver, PairingSystem system) {
    Slot slot(files, 1);
    ControlRecord control = readControlRecord(slot);
    control.handOver = handOver;
    control.pairingSystem = system;
    writeControlRecord(slot, control);
}

// A step of the suite's own chain, run as MAINDESK would start it, to leave the files that
// the later programs read.
void chain(const fs::path& root, FolderWatch& watch, const ProgramEntry& entry, HandOver handOver = HandOver::None,
           PairingSystem system = PairingSystem::Median) {
    {
        Directory files(root);
        setControl(files, handOver, system);
    }
    const Outcome outcome = runOnce(root, entry, {}, std::string(programName(entry.program)), watch);
    if (outcome.escaped || outcome.ending.exitStatus != 0) {
        throw std::runtime_error(std::string(programName(entry.program)) + " failed preparing a fuzz folder:\n" +
                                 outcome.screen);
    }
}

// Slot 1 holds the state, as the suite's own programs leave it; slot 2 another tournament
// that no program of slot 1 may touch.
void prepare(const fs::path& root, FolderWatch& watch, State state) {
    {
        Directory files(root);
        Slot other(files, 2);
        writeTournament(other, smallPostedTournament());
        Slot slot(files, 1);
        switch (state) {
            case State::Fresh:
                return;
            case State::Entered:
            case State::Paired:
                writeTournament(slot, beforeRoundOne());
                break;
            case State::ResultsIn:
                writeTournament(slot, smallPostedTournament());
                break;
            case State::Posted: {
                PostedTournament t = longPostedTournament(6);
                t.nextRound.clear();
                writeTournament(slot, t);
                break;
            }
        }
    }
    chain(root, watch, scoring::deriveProgram());
    switch (state) {
        case State::Fresh:
            break;
        case State::Entered:
            chain(root, watch, standings::standGenProgram(), HandOver::Main);
            break;
        case State::Paired:
            chain(root, watch, prepare::lineupProgram(), HandOver::Main);
            chain(root, watch, prepare::firstRoundProgram(), HandOver::Main);
            break;
        case State::ResultsIn: {
            chain(root, watch, standings::standGenProgram(), HandOver::Main);
            Directory files(root);
            Slot slot(files, 1);
            writeResults(slot, {{4, 1, "2"}, {2, 7, "1"}, {3, 6, "0FF"}, {8, 0, "2"}});
            break;
        }
        case State::Posted:
            chain(root, watch, prepare::lineupProgram(), HandOver::Main, PairingSystem::ColourSeeker);
            chain(root, watch, prepare::lineupProgram(), HandOver::Main, PairingSystem::Median);
            chain(root, watch, standings::standGenProgram(), HandOver::Main);
            break;
    }
}

// ---------------------------------------------------------------------------------------
// What a program may change: the files of its own work in the active slot. Files of other
// slots and the installation's files are nobody's but the few named here.

struct Remit {
    std::set<std::string> bases;      // in the active slot
    bool wholeSlot = false;           // every file of the active slot
    std::set<std::string> shared;     // files without a slot extension
    bool everyControlRecord = false;  // the control record of whatever slot becomes active
};

Remit inSlot(std::set<std::string> bases) {
    Remit remit;
    remit.bases = std::move(bases);
    return remit;
}

const std::set<std::string>& playerFiles() {
    static const std::set<std::string> files = {
        "NAMEN",   "FIDETIT", "FIDELO",  "IDCODE",  "IDLAND",  "FDCODE",  "BIRTHDT", "PLAYERS", "VEREIN",  "BASIS0",
        "BASIS18", "BASIS19", "BASIS20", "BASIS22", "BASIS23", "BASIS24", "BASIS25", "BASIS26", "BASIS27", "BASIS28",
        "BASIS29", "BASIS30", "BASIS31", "BASIS32", "BASIS33", "BASIS34", "HANGP",   "REBUILD", "STEUER"};
    return files;
}

std::set<std::string> with(std::set<std::string> bases, std::initializer_list<const char*> more) {
    for (const char* b : more) {
        bases.insert(b);
    }
    return bases;
}

Remit remitOf(Program program) {
    switch (program) {
        case Program::MainDesk: {
            Remit remit = inSlot({"STEUER"});
            remit.shared = {"SLOTSEL.TNX"};
            remit.everyControlRecord = true;
            return remit;
        }
        case Program::SlotWipe:
        case Program::Setup: {
            Remit remit;
            remit.wholeSlot = true;
            return remit;
        }
        case Program::RuleEdit:
            return inSlot({"STEUER"});
        case Program::TitlEdit:
            return inSlot({"TEXTE", "EINGABE"});
        case Program::RostEdit:
        case Program::Personal:
        case Program::Reset:
            return inSlot(with(playerFiles(), {"PAIRS", "SCORES", "RESDRAFT", "RNGFLE", "REORDER"}));
        case Program::Lineup:
            return inSlot(playerFiles());
        case Program::FirstRnd:
            return inSlot({"STEUER", "PAIRS"});
        case Program::BoardSeq:
        case Program::SeekPair:
        case Program::MedPair:
        case Program::TopPair:
            return inSlot({"STEUER", "PAIRS", "REORDER"});
        case Program::HandPair:
            return inSlot({"STEUER", "PAIRS", "PRIPAR"});
        case Program::HueTable: {
            Remit remit;
            remit.shared = {"FARBFILE.TNX"};
            return remit;
        }
        case Program::PostRnd:
            return inSlot({"STEUER", "PLAYERS", "REBUILD"});
        case Program::ResFix:
            return inSlot({"STEUER", "PLAYERS", "REBUILD", "PRIPAR"});
        case Program::Derive:
            return inSlot({"BASIS18", "BASIS19", "BASIS20", "BASIS23", "BASIS24", "BASIS27", "BASIS28", "BASIS29",
                           "BASIS30", "BASIS31", "BASIS34", "HANGP", "REBUILD", "STEUER"});
        case Program::Pending:
            return inSlot({"PLAYERS", "SCORES", "REBUILD", "STEUER", "PRIPAR"});
        case Program::Results:
            return inSlot({"STEUER", "SCORES", "RESDRAFT", "PRIPAR"});
        case Program::StandGen:
            return inSlot({"STEUER", "RNGFLE"});
        case Program::StandPrt:
            return inSlot({"RANGTXT", "PRIPAR"});
        case Program::StandExp:
            return inSlot({"INTDAT", "PRIPAR"});
        case Program::GameRept:
            return inSlot({"ELORATE", "PRIPAR"});
        case Program::RateTab:
            return inSlot({"FIDETABL", "PRIPAR"});
        case Program::RateCsv:
            return inSlot({"RATGREPO"});
        case Program::RateCopy:
            return inSlot({"FIDELO"});
        case Program::Entrants:
            return inSlot({"PLAYTXT", "PRIPAR"});
        case Program::CrossTab:
            return inSlot({"TABELTXT", "PRIPAR"});
        case Program::PairPrnt:
            return inSlot({"STEUER", "PAIRTXT", "SCORTXT", "PRIPAR"});
        case Program::ClubStnd:
        case Program::ClubRoll:
        case Program::PlayCard:
        case Program::OrderPrt:
        case Program::SeekView:
            return inSlot({"PRIPAR"});
        case Program::None:
            break;
    }
    return {};
}

// "NAMEN.TN1" -> slot 1, base "NAMEN"; a name without a slot extension has slot 0.
std::pair<int, std::string> slotAndBase(const std::string& name) {
    std::string upper;
    for (const char c : name) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const auto dot = upper.rfind('.');
    if (dot != std::string::npos && upper.size() == dot + 4 && upper.compare(dot + 1, 2, "TN") == 0 &&
        upper[dot + 3] >= '1' && upper[dot + 3] <= '5') {
        return {upper[dot + 3] - '0', upper.substr(0, dot)};
    }
    return {0, upper};
}

bool mayChange(const Remit& remit, const std::string& name, int activeSlot) {
    const auto [slot, base] = slotAndBase(name);
    if (slot == 0) {
        return remit.shared.contains(base);
    }
    if (base == "STEUER" && remit.everyControlRecord) {
        return true;
    }
    return slot == activeSlot && (remit.wholeSlot || remit.bases.contains(base));
}

// A set-up folder with a tournament in it. Memory-backed where the machine has such a file
// system: the store flushes every file it writes, and thousands of runs would wait on a disk.
class Folder {
public:
    explicit Folder(State state) : root(freshRoot()), watch(root) {
        const Outcome setup = runOnce(root, installation::setupProgram(), {}, "SETUP", watch);
        if (setup.ending.exitStatus != 0 || setup.escaped) {
            throw std::runtime_error("SETUP failed in the fuzz folder");
        }
        prepare(root, watch, state);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path root;
    FolderWatch watch;

private:
    static fs::path freshRoot() {
        static int counter = 0;
        return scratchFolder("swiss-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    }
};

// ---------------------------------------------------------------------------------------
// The files of a folder as prepared, put back between runs by what the last run changed (past
// the store, so that a damaged file stays damaged), so that a run costs no reading of the
// whole folder.
class Scene {
public:
    explicit Scene(fs::path root) : root_(std::move(root)), start_(filesIn(root_)), now_(start_) {}

    [[nodiscard]] const FileSet& start() const { return start_; }
    [[nodiscard]] const FileSet& now() const { return now_; }

    void restore() {
        for (const auto& [name, content] : now_) {
            if (!start_.contains(name)) {
                fs::remove_all(root_ / name);
            }
        }
        for (const auto& [name, content] : start_) {
            const auto there = now_.find(name);
            if (there == now_.end() || there->second != content) {
                write(name, content);
            }
        }
        now_ = start_;
    }
    // One file changed, or gone for nullopt.
    void set(const std::string& name, const std::optional<std::string>& content) {
        if (content) {
            write(name, *content);
            now_[name] = *content;
        } else {
            fs::remove(root_ / name);
            now_.erase(name);
        }
    }
    // What a run left: the files it touched are read again.
    const FileSet& settle(const Outcome& outcome) {
        if (outcome.lostTrack) {
            now_ = filesIn(root_);
            return now_;
        }
        for (const std::string& name : outcome.touched) {
            std::ifstream in(root_ / name, std::ios::binary);
            if (in && fs::is_regular_file(root_ / name)) {
                std::ostringstream content;
                content << in.rdbuf();
                now_[name] = content.str();
            } else {
                now_.erase(name);
            }
        }
        return now_;
    }

private:
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(root_ / name, std::ios::binary | std::ios::trunc) << content;
    }

    fs::path root_;
    FileSet start_;
    FileSet now_;
};

// ---------------------------------------------------------------------------------------
// The keys a director might hit.

std::string randomLine(SeededRandom& random) {
    static const std::vector<std::string> answers = {"J",  "N",  "Y", "j",  "n", "Q", "q", "E", "e",  "X",
                                                     "PR", "pr", "W", "S",  "B", "=", "?", "F", "FF", "R",
                                                     "A",  "Z",  "0", "00", "+", "-", "*", "."};
    static const std::vector<std::string> odd = {"99999999999999999999",
                                                 "32767",
                                                 "32768",
                                                 "65536",
                                                 "-32768",
                                                 "-32769",
                                                 "2147483648",
                                                 "-1",
                                                 "-7",
                                                 "1.5",
                                                 "-0.5",
                                                 ".5",
                                                 "1e9",
                                                 "&H7F",
                                                 "1,2",
                                                 ",",
                                                 "\"1,2\"",
                                                 "\"",
                                                 "\"\"",
                                                 "1 2",
                                                 " 3 ",
                                                 "\t4",
                                                 "\x1b[A",
                                                 "\x01\x02\x03",
                                                 "\x7f",
                                                 "\x81\x84",
                                                 "\xc3\xbc",
                                                 "\xe2\x82\xac",
                                                 "\xff\xfe",
                                                 "M\xc3\xbcller",
                                                 "%s%n",
                                                 "0003",
                                                 "+5",
                                                 "1/2",
                                                 "1-0",
                                                 "\xc2\xbd",
                                                 "\xc0\x9b[7m",
                                                 "\xc0\x80",
                                                 "\xe0\x80\x9b[0m",
                                                 "\xc2\x9b"};
    switch (random.below(10)) {
        case 0:
        case 1:
        case 2:
            return std::to_string(random.below(10));
        case 3:
            return std::to_string(random.below(1000));
        case 4:
            return "";
        case 5:
        case 6:
            return answers[static_cast<std::size_t>(random.below(static_cast<int>(answers.size())))];
        case 7:
            return odd[static_cast<std::size_t>(random.below(static_cast<int>(odd.size())))];
        case 8: {
            std::string line;
            const int length = 1 + random.below(random.below(4) == 0 ? 300 : 12);
            for (int i = 0; i < length; ++i) {
                line += static_cast<char>(32 + random.below(95));
            }
            return line;
        }
        default: {
            std::string line;
            const int length = 1 + random.below(8);
            for (int i = 0; i < length; ++i) {
                line += static_cast<char>(random.below(256));
            }
            return line;
        }
    }
}

std::vector<std::string> randomLines(std::uint64_t seed) {
    SeededRandom random(seed);
    std::vector<std::string> lines;
    const int count = linesPerRun();
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        lines.push_back(randomLine(random));
    }
    return lines;
}

std::string shown(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += '"';
        for (const char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 32 || u >= 127 || c == '"' || c == '\\') {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
                all += escaped;
            } else {
                all += c;
            }
        }
        all += "\" ";
    }
    return all;
}

// The job MAINDESK hands a program: a hand-over code and an output device, as its menus set
// them. A control record that cannot be read is left as it is.
void handOverAJob(Scene& scene, SeededRandom& random) {
    const std::string name = "STEUER.TN1";
    const auto sound = scene.start().find(name);
    const int handOver = random.below(6);
    const int device = random.below(3);
    if (sound == scene.start().end()) {
        return;
    }
    try {
        ControlRecord control = parseControlRecord(sound->second, name);
        control.handOver = static_cast<HandOver>(handOver);
        control.outputDevice = static_cast<OutputDevice>(device);
        scene.set(name, formatControlRecord(control));
    } catch (const RunTimeError&) {
    }
}

// ---------------------------------------------------------------------------------------
// What every run must show.

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The last line of a screen that reports a run-time error: its number, then its text.
std::string errorLine(const std::string& screen) {
    std::istringstream lines(screen);
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        if (line.size() > 3 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[1])) != 0) {
            last = line;
        }
    }
    return last;
}

// The error that ended a run names a file of the suite, one the folder holds or one that it
// lacks.
bool namesAFile(const std::string& screen, const FileSet& before) {
    const std::string line = upper(errorLine(screen));
    for (const auto& [name, content] : before) {
        if (line.find(upper(name)) != std::string::npos) {
            return true;
        }
    }
    static const std::regex fileName("[A-Z0-9]+\\.(TN[1-5X]|TXT)\\b");
    return std::regex_search(line, fileName);
}

// PAIRPRNT started without MAINDESK's hand-over code has no board file to open, and says so.
bool isUnaskedList(Program program, const std::string& screen) {
    return program == Program::PairPrnt && screen.find(" 64 ") != std::string::npos;
}

void expectSound(const Outcome& outcome, const std::string& what) {
    EXPECT_FALSE(outcome.escaped) << what << "\nescaped the frame: " << *outcome.escaped << "\n" << outcome.screen;
}

// The slot the run worked on: the one SLOTSEL.TNX named when it started, which a damaged
// selection may have moved.
int activeSlotOf(const FileSet& files) {
    const auto selection = files.find(std::string(slotSelectionFile));
    if (selection == files.end()) {
        return 1;
    }
    try {
        return parseSlotSelection(selection->second).activeSlot;
    } catch (const RunTimeError&) {
        return 1;
    }
}

void expectWithinRemit(const FileSet& before, const FileSet& after, const Remit& remit, const std::string& what,
                       const Outcome& outcome) {
    const int active = activeSlotOf(before);
    std::set<std::string> names;
    for (const auto& [name, content] : before) {
        names.insert(name);
    }
    for (const auto& [name, content] : after) {
        names.insert(name);
    }
    for (const std::string& name : names) {
        const auto b = before.find(name);
        const auto a = after.find(name);
        const bool same = b != before.end() && a != after.end() && b->second == a->second;
        if (!same && !mayChange(remit, name, active)) {
            ADD_FAILURE() << what << "\n"
                          << name << " was "
                          << (a == after.end()    ? "removed"
                              : b == before.end() ? "created"
                                                  : "changed")
                          << "\n"
                          << outcome.screen;
        }
    }
}

// The files that keep what a director types. Whatever was typed, one that a run changed
// holds no control byte but its line ends: it would reach every list, the screen and the
// printer.
const std::set<std::string>& typedTextFiles() {
    static const std::set<std::string> files = {"NAMEN", "IDCODE",  "IDLAND",   "FDCODE",   "BIRTHDT", "VEREIN",
                                                "TEXTE", "EINGABE", "FIDETABL", "RATGREPO", "ELORATE"};
    return files;
}

void expectNoControlByteTyped(const FileSet& before, const FileSet& after, const std::string& what) {
    for (const auto& [name, content] : after) {
        const auto b = before.find(name);
        if ((b != before.end() && b->second == content) || !typedTextFiles().contains(slotAndBase(name).second)) {
            continue;
        }
        EXPECT_FALSE(holdsControlByte(content, "\r\n")) << what << "\n" << name << " holds a control byte";
    }
}

std::string caseName(const ProgramEntry& entry, State state, std::uint64_t seed) {
    return std::string(programName(entry.program)) + " in state '" + nameOf(state) + "' with seed " +
           std::to_string(seed);
}

// ---------------------------------------------------------------------------------------

TEST(FuzzTest, RandomKeysEndInAQuestionOrAnErrorThatNamesItsFile) {
    std::uint64_t seed = baseSeed();
    for (const State state : allStates) {
        Folder folder(state);
        Scene scene(folder.root);
        for (const ProgramEntry& entry : everyProgram()) {
            const Remit remit = remitOf(entry.program);
            for (int k = 0; k < keySeedsPerState; ++k) {
                ++seed;
                const std::vector<std::string> typed = randomLines(seed);
                const std::string what = caseName(entry, state, seed) + "\ntyped: " + shown(typed);
                scene.restore();
                SeededRandom job(seed);
                handOverAJob(scene, job);
                const FileSet before = scene.now();
                const Outcome outcome = runOnce(folder.root, entry, typed, what, folder.watch);
                expectSound(outcome, what);
                if (outcome.ending.exitStatus != 0) {
                    EXPECT_TRUE(namesAFile(outcome.screen, before) || isUnaskedList(entry.program, outcome.screen))
                        << what << "\nan error without its file:\n"
                        << outcome.screen;
                }
                const FileSet after = scene.settle(outcome);
                expectWithinRemit(before, after, remit, what, outcome);
                expectNoControlByteTyped(before, after, what);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Damage done to one stored file.

enum class Damage { Missing, Empty, CutShort, Scrambled, Renumbered };

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::CutShort:
            return "cut short";
        case Damage::Scrambled:
            return "scrambled";
        case Damage::Renumbered:
            return "with a number out of range";
    }
    return "?";
}

struct Harm {
    Damage damage;
    int variant;  // which cut, which scramble
};

constexpr Harm allHarms[] = {{Damage::Missing, 0},   {Damage::Empty, 0},     {Damage::CutShort, 0},
                             {Damage::CutShort, 1},  {Damage::Scrambled, 0}, {Damage::Renumbered, 0},
                             {Damage::Renumbered, 1}};

// One number of the file, digits and sign, put out of any range a reader might expect.
std::string renumbered(const std::string& content, SeededRandom& random) {
    static const std::vector<std::string> extremes = {"0",     "-1",         "-2",    "999", "1000", "1024",
                                                      "32767", "-32768",     "65535", "17",  "18",   "-999",
                                                      "99999", "2147483647", "3",     "4",   "5"};
    std::vector<std::pair<std::size_t, std::size_t>> numbers;  // start, length
    for (std::size_t i = 0; i < content.size();) {
        if (std::isdigit(static_cast<unsigned char>(content[i])) == 0) {
            ++i;
            continue;
        }
        std::size_t start = i > 0 && content[i - 1] == '-' ? i - 1 : i;
        while (i < content.size() && std::isdigit(static_cast<unsigned char>(content[i])) != 0) {
            ++i;
        }
        numbers.emplace_back(start, i - start);
    }
    if (numbers.empty()) {
        return content + "-1";
    }
    const auto [start, length] = numbers[static_cast<std::size_t>(random.below(static_cast<int>(numbers.size())))];
    const std::string& value = extremes[static_cast<std::size_t>(random.below(static_cast<int>(extremes.size())))];
    return content.substr(0, start) + value + content.substr(start + length);
}

// The damaged content, nullopt for a file that is gone.
std::optional<std::string> damaged(const std::string& content, const Harm& harm, std::uint64_t seed) {
    SeededRandom random(seed);
    switch (harm.damage) {
        case Damage::Missing:
            return std::nullopt;
        case Damage::Empty:
            return std::string();
        case Damage::CutShort: {
            if (content.size() < 2) {
                return std::string();
            }
            // The first cut drops the last byte, a line end torn in half; the second falls
            // anywhere.
            const std::size_t at =
                harm.variant == 0 ? content.size() - 1
                                  : static_cast<std::size_t>(random.below(static_cast<int>(content.size() - 1))) + 1;
            return content.substr(0, at);
        }
        case Damage::Scrambled: {
            std::string changed = content.empty() ? std::string(1, '\0') : content;
            const int changes = 1 + static_cast<int>(changed.size() / 64 > 7 ? 7 : changed.size() / 64);
            for (int i = 0; i < changes; ++i) {
                const auto at = static_cast<std::size_t>(random.below(static_cast<int>(changed.size())));
                changed[at] = static_cast<char>(random.below(256));
            }
            return changed;
        }
        case Damage::Renumbered:
            return renumbered(content, random);
    }
    return std::nullopt;
}

// A file of records is not needed while nothing in it is counted (no boards, no players, no
// clubs), and a missing one then reads as empty; the screen texts are the installation's, and
// without them a program may go on with empty texts; the wipe gives a slot without result
// keys the shipped ones. Every other file is needed where it is read.
bool mayBeAbsent(Program program, const std::string& name) {
    static const std::set<std::string> recordFiles = {"NAMEN",   "FIDETIT", "FIDELO",  "IDCODE", "IDLAND", "FDCODE",
                                                      "BIRTHDT", "VEREIN",  "PLAYERS", "PAIRS",  "SCORES", "RNGFLE"};
    const auto [slot, base] = slotAndBase(name);
    if (slot == 0) {
        return base.starts_with("SCRMSG") && base.ends_with(".TXT");
    }
    return recordFiles.contains(base) || (program == Program::SlotWipe && base == resultKeysBase);
}

// Which of the files a program opens are damaged: the slot's, or the installation's (the same
// in every state, so damaged in one).
enum class Files { OfTheSlot, OfTheInstallation };

// A screen text scrambled or cut anywhere is wording; only its absence or its end tell.
bool isHarmWorthTrying(const std::string& name, const Harm& harm) {
    const bool screenTexts = slotAndBase(name).first == 0 && name.ends_with(".TXT");
    return !screenTexts || harm.damage == Damage::Missing || harm.damage == Damage::Empty ||
           (harm.damage == Damage::CutShort && harm.variant == 0) || harm.damage == Damage::Scrambled;
}

// Every program, in one state, with each file it opens damaged in turn and the same keys
// typed as in the run that opened it.
void damageEachFileRead(State state, std::uint64_t seed, Files files) {
    Folder folder(state);
    Scene scene(folder.root);
    for (const ProgramEntry& entry : everyProgram()) {
        const Remit remit = remitOf(entry.program);
        ++seed;
        const std::vector<std::string> typed = randomLines(seed);
        scene.restore();
        SeededRandom job(seed);
        handOverAJob(scene, job);
        const FileSet start = scene.now();
        const Outcome sound = runOnce(folder.root, entry, typed, caseName(entry, state, seed), folder.watch);
        scene.settle(sound);
        for (const std::string& name : sound.opened) {
            const auto original = start.find(name);
            const bool installed = slotAndBase(name).first == 0;
            if (original == start.end() || installed != (files == Files::OfTheInstallation)) {
                continue;
            }
            for (const Harm& harm : allHarms) {
                if (!isHarmWorthTrying(name, harm)) {
                    continue;
                }
                const auto content = damaged(original->second, harm, seed + static_cast<std::uint64_t>(harm.variant));
                if (content == original->second) {
                    continue;
                }
                scene.restore();
                SeededRandom again(seed);
                handOverAJob(scene, again);
                scene.set(name, content);
                const FileSet before = scene.now();
                const std::string what = caseName(entry, state, seed) + ", " + name + " " + nameOf(harm.damage) + " (" +
                                         std::to_string(harm.variant) + ")\ntyped: " + shown(typed);
                const Outcome outcome = runOnce(folder.root, entry, typed, what, folder.watch);
                expectSound(outcome, what);
                // A file read before the error that ends the sound run may leave that error as
                // it was.
                if (outcome.ending.exitStatus != 0 &&
                    (sound.ending.exitStatus == 0 || errorLine(outcome.screen) != errorLine(sound.screen))) {
                    const bool namesIt = upper(errorLine(outcome.screen)).find(upper(name)) != std::string::npos;
                    // A cut or a scramble may leave a value that is sound but leads elsewhere,
                    // a slot number for one; the error then names the file it met.
                    const bool gone = harm.damage == Damage::Missing || harm.damage == Damage::Empty;
                    EXPECT_TRUE(namesIt || (!gone && namesAFile(outcome.screen, before)) ||
                                isUnaskedList(entry.program, outcome.screen))
                        << what << "\nthe error does not name the damaged file:\n"
                        << outcome.screen;
                }
                if (outcome.ending.exitStatus == 0 && harm.damage == Damage::Missing) {
                    EXPECT_TRUE(mayBeAbsent(entry.program, name) ||
                                upper(outcome.transcript).find(upper(name)) != std::string::npos)
                        << what << "\nwent on without the file and without a word:\n"
                        << outcome.screen;
                }
                expectWithinRemit(before, scene.settle(outcome), remit, what, outcome);
            }
        }
    }
}

TEST(FuzzTest, DamagedFilesOfTheSlotEndInAnErrorThatNamesThemWhileResultsAreIn) {
    damageEachFileRead(State::ResultsIn, baseSeed() * 7919, Files::OfTheSlot);
}

TEST(FuzzTest, DamagedFilesOfTheSlotEndInAnErrorThatNamesThemAfterSixRounds) {
    damageEachFileRead(State::Posted, baseSeed() * 7927, Files::OfTheSlot);
}

TEST(FuzzTest, DamagedFilesOfTheInstallationEndInAnErrorThatNamesThem) {
    damageEachFileRead(State::ResultsIn, baseSeed() * 7933, Files::OfTheInstallation);
}

// Found by the damage above: a count of the control record at the edge of its sixteen bits
// sized a table of minus one players in the engines and RESET, a posted-round count past the
// last round read a board count that is not there, and a colour difference beyond sixteen
// bits overflowed the colour value of the colour-seeker engine.
TEST(FuzzTest, StoredNumbersAtTheirEdgesEndInAnErrorThatNamesAFile) {
    struct Edit {
        const char* file;
        std::size_t line;  // from 0
        const char* value;
    };
    const std::vector<Edit> edits = [] {
        std::vector<Edit> all;
        for (const std::size_t count : {1U, 17U, 18U, 21U, 22U, 23U, 24U}) {
            all.push_back({"STEUER.TN1", count, "-1"});
            all.push_back({"STEUER.TN1", count, "32767"});
        }
        all.push_back({"BASIS28.TN1", 0, "2147483647"});
        all.push_back({"BASIS30.TN1", 3, "-2147483648"});
        all.push_back({"BASIS26.TN1", 1, "99999"});
        return all;
    }();
    Folder folder(State::Posted);
    Scene scene(folder.root);
    for (const ProgramEntry& entry : everyProgram()) {
        for (const Edit& edit : edits) {
            std::istringstream lines(scene.start().at(edit.file));
            std::string content;
            std::string text;
            for (std::size_t i = 0; std::getline(lines, text); ++i) {
                content += (i == edit.line ? std::string(edit.value) + " \r" : text) + "\n";
            }
            scene.restore();
            scene.set(edit.file, content);
            const FileSet before = scene.now();
            const std::string what = std::string(programName(entry.program)) + " with line " +
                                     std::to_string(edit.line + 1) + " of " + edit.file + " at " + edit.value;
            const Outcome outcome = runOnce(folder.root, entry, {"1", "", "0", "Q"}, what, folder.watch);
            expectSound(outcome, what);
            if (outcome.ending.exitStatus != 0) {
                // A count that fits may still outrun its file (pending entries past HANGP).
                EXPECT_TRUE(namesAFile(outcome.screen, before) || isUnaskedList(entry.program, outcome.screen))
                    << what << "\n"
                    << outcome.screen;
            }
            expectWithinRemit(before, scene.settle(outcome), remitOf(entry.program), what, outcome);
        }
    }
}

}  // namespace
}  // namespace swiss::testing

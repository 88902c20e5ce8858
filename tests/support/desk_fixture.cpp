/*
 * Gives tests a private working folder prepared by the real SETUP program, with screen, keyboard,
 * printer and program launcher kept in memory. Runs of one fixture share its devices and folder,
 * so files left by one run are there for the next. Helpers read the folder directly, plant damaged
 * files or block a write to see how programs cope, and the destructor deletes the folder.
 */
#include "support/desk_fixture.hpp"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "installation/setup/setup.hpp"

namespace swiss::testing {
namespace {

// The process number keeps parallel test processes apart and the counter keeps fixtures within one
// process apart, as in swiss-test-812-0 and swiss-test-812-1. Clearing first matters because a
// process number can come round again with an old folder still on disk.
std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("swiss-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

void RecordingLauncher::start(Program program) {
    // A missing program fails before it is recorded, so `started` lists successful hand-overs
    // alone, in order.
    if (missing.contains(program)) {
        throw RunTimeError(ErrorCode::FileNotFound, std::string(programName(program)), "program not found");
    }
    started.push_back(program);
}

DeskFixture::DeskFixture() : root(freshFolder()), files_(root) {
    const Ending ending = run(installation::setupProgram(), {});
    if (ending.exitStatus != 0) {
        throw std::runtime_error("SETUP failed in the test folder");
    }
}

DeskFixture::~DeskFixture() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal instead of throwing; an exception
    // leaving a destructor would end the whole test process.
    std::filesystem::remove_all(root, ignored);
}

Ending DeskFixture::run(const ProgramEntry& entry, std::vector<std::string> typed) {
    for (auto& line : typed) {
        console.type(std::move(line));
    }
    Desk desk(console, printer, files_, launcher);
    return runUnderTrap(entry, desk);
}

ControlRecord DeskFixture::control(int number) {
    return readControlRecord(slot(number));
}

void DeskFixture::setControl(const ControlRecord& record, int number) {
    Slot target = slot(number);
    writeControlRecord(target, record);
}

std::string DeskFixture::file(const std::string& name) const {
    return files_.read(name).value_or("<missing>");
}

void DeskFixture::putFile(const std::string& name, const std::string& content) {
    files_.replace(name, content);
}

std::optional<ErrorCode> DeskFixture::runWithStagingBlocked(const ProgramEntry& entry, std::vector<std::string> typed,
                                                            const std::string& file) {
    // A directory sitting on the staging name, PLAYERS.TN1~ for PLAYERS.TN1, keeps a file of that
    // name from being written.
    const auto obstacle = root / (file + "~");
    std::filesystem::create_directory(obstacle);
    for (auto& line : typed) {
        console.type(std::move(line));
    }
    Desk direct(console, printer, files_, launcher);
    std::optional<ErrorCode> failure;
    try {
        (void)entry.run(direct);
    } catch (const RunTimeError& error) {
        failure = error.code();
    }
    std::filesystem::remove(obstacle);
    for (const auto& leftover : std::filesystem::directory_iterator(root)) {
        if (leftover.path().filename().string().ends_with('~')) {
            std::filesystem::remove(leftover.path());
        }
    }
    return failure;
}

bool hasLine(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    for (std::string shown; std::getline(in, shown);) {
        if (shown == line) {
            return true;
        }
    }
    return false;
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            all[entry.path().filename().string()] = content.str();
        }
    }
    return all;
}

std::map<std::string, std::string> DeskFixture::allFiles() const {
    return filesIn(root);
}

// The last line is split into two literals because \x9b followed by 7 would be read as one longer
// hexadecimal escape.
std::vector<std::string> hostileLines() {
    return {
        "A\xc0\x9b[7mX",      // ESC in two bytes, then the rest of a reverse-video sequence
        "A\xc0\x80X",         // NUL in two bytes
        "A\xe0\x80\x9b[7mX",  // ESC in three bytes
        "A\xc2\x9b"
        "7mX",  // the upper-range control sequence introducer
    };
}

bool holdsControlByte(const std::string& content, const std::string& allowed) {
    return std::any_of(content.begin(), content.end(), [&allowed](char c) {
        // Plain char may be signed, and code-page letters such as 0x81 would then be negative and
        // pass for control bytes.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 || byte == 0x7F) && allowed.find(c) == std::string::npos;
    });
}

std::vector<PlayerFileFault> playerFileFaults() {
    return {
        {"PLAYERS.TN1", true, " 53 PLAYERS.TN1"},
        {"PLAYERS.TN1", false, " 62 PLAYERS.TN1"},
        {"NAMEN.TN1", true, " 53 NAMEN.TN1"},
        {"NAMEN.TN1", false, " 62 NAMEN.TN1"},
    };
}

void damage(DeskFixture& desk, const PlayerFileFault& fault) {
    if (fault.missing) {
        desk.files().remove(fault.file);
    } else {
        const std::string content = desk.file(fault.file);
        // Dropping one byte leaves the last record incomplete, which is what makes the file a
        // record short.
        desk.putFile(fault.file, content.substr(0, content.size() - 1));
    }
}

}  // namespace swiss::testing

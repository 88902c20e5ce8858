#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/dialogue/frame.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/control_record.hpp"

namespace swiss::testing {

// Every file of a folder by its name on disk, read past the store.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder);

// Records which program a program hands over to, instead of starting it.
class RecordingLauncher final : public Launcher {
public:
    void start(Program program) override;
    std::vector<Program> started;
    std::set<Program> missing;  // these are not installed
};

// A freshly set-up working directory, with the in-memory screen, keyboard and printer.
class DeskFixture {
public:
    DeskFixture();
    ~DeskFixture();
    DeskFixture(const DeskFixture&) = delete;
    DeskFixture& operator=(const DeskFixture&) = delete;

    // Runs one program under its trap with the typed lines; the screen of the run stays
    // in `console`.
    Ending run(const ProgramEntry& entry, std::vector<std::string> typed);

    [[nodiscard]] Directory& files() { return files_; }
    [[nodiscard]] Slot slot(int number = 1) { return {files_, number}; }
    [[nodiscard]] ControlRecord control(int number = 1);
    void setControl(const ControlRecord& record, int number = 1);
    [[nodiscard]] std::string file(const std::string& name) const;
    void putFile(const std::string& name, const std::string& content);
    // Every file of the folder by its name on disk, to show what a run changed.
    [[nodiscard]] std::map<std::string, std::string> allFiles() const;
    // Runs the program with the typed lines while `file` cannot be staged for a commit,
    // and returns the error it failed with (nullopt if it did not fail). It runs without
    // its frame, whose start-up would finish or drop the interrupted commit; the leftovers
    // of the staging are cleared away afterwards, so `allFiles` shows what the run left.
    std::optional<ErrorCode> runWithStagingBlocked(const ProgramEntry& entry, std::vector<std::string> typed,
                                                   const std::string& file);

    std::filesystem::path root;
    ScreenConsole console;
    PaperPrinter printer;
    RecordingLauncher launcher;

private:
    Directory files_;
};

// Whether the text (a screen or a transcript) has a line that reads exactly `line`.
bool hasLine(const std::string& text, const std::string& line);

// Lines typed with bytes that no keyboard sends: control characters spelt in more bytes
// than they need, or a control character of the upper range. Each must be refused, and
// what is stored after them must be free of control bytes.
std::vector<std::string> hostileLines();
// Whether a stored file holds a control byte other than the `allowed` ones (line ends).
bool holdsControlByte(const std::string& content, const std::string& allowed = "");

// The game histories or the names missing, or one record short, and the start of the error
// line that must name the file.
struct PlayerFileFault {
    std::string file;
    bool missing;  // else one record short
    std::string message;
};
std::vector<PlayerFileFault> playerFileFaults();
// Puts the fault into the desk's folder.
void damage(DeskFixture& desk, const PlayerFileFault& fault);

}  // namespace swiss::testing

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Commit;

// What a commit's journal knows a staged file by: its length and a hash of its bytes. A
// staged file that a later commit began, or one cut short, never passes for its own.
[[nodiscard]] std::string stagedMark(std::string_view content);

// The working directory that holds the tournaments. Names match in any letter case; a new
// file gets its name in capitals. Every replacement is whole and atomic (write a new file,
// flush it, rename it over the old one), so a crash leaves the old file or the new one.
class Directory {
public:
    explicit Directory(std::filesystem::path root);

    // The whole file; nullopt when there is none.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    // The whole file; run-time error 53 when there is none.
    [[nodiscard]] std::string readExisting(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const;
    // The names present, as they are spelt on disk.
    [[nodiscard]] std::vector<std::string> names() const;
    // Looks at the folder again, for what was changed outside the running program since it
    // was last looked at (names are otherwise those seen at start and after its own changes).
    void rescan();
    // Where the file is or would be created.
    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const { return path(name); }

    // Replaces (or creates) one file; run-time error 61 when it cannot be written.
    void replace(std::string_view name, std::string_view content);
    void remove(std::string_view name);

    // Finishes a commit that a crash interrupted after it was marked, and drops one that was
    // interrupted before; every program does this before it reads anything. A journal that
    // does not read whole is error 13, naming it, with it and every staged file left as they
    // are; one that cannot be read at all is error 75.
    void recover();

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    friend class Commit;
    [[nodiscard]] std::string spelling(std::string_view name) const;
    [[nodiscard]] std::filesystem::path path(std::string_view name) const { return root_ / spelling(name); }
    void writeFlushed(const std::string& spelt, std::string_view content) const;
    void renameInto(const std::string& from, const std::string& to);
    void syncDirectory() const;
    // Whether the file is there with the length and hash of `mark`.
    [[nodiscard]] bool holds(const std::string& name, const std::string& mark) const;
    void finishJournal(const std::string& journal);

    std::filesystem::path root_;
    std::map<std::string, std::string> spelt_;  // upper-case name -> name on disk
};

// A step that changes several files commits them as one: every new file is staged and
// flushed, then a journal that lists them, each with the length and hash of what was
// staged, is put in place (the mark), then they are renamed over the old ones and the
// journal goes, its removal flushed like any change. A crash before the mark leaves the old
// files, one after it is finished by the next program's `recover`, which installs only what
// the journal's own commit staged.
class Commit {
public:
    explicit Commit(Directory& directory) : directory_(directory) {}

    // The last word on a name holds: a file put after it was removed is put, one removed
    // after it was put goes. So every name stands once in the journal, and finishing an
    // interrupted commit twice does no harm.
    void put(std::string_view name, std::string content);
    void remove(std::string_view name);
    // Nothing touches the old files before this; run-time error 61 when staging fails.
    void apply();

    static constexpr std::string_view journalName = "COMMIT.TNX";

private:
    void forget(std::string_view name);

    struct Change {
        std::string name;
        std::optional<std::string> content;  // nullopt: the file goes
    };
    Directory& directory_;
    std::vector<Change> changes_;
};

}  // namespace swiss

#include "store/platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"

namespace swiss {
namespace {

constexpr std::string_view stagedSuffix = "~";

bool isStaged(std::string_view name) {
    return name.ends_with(stagedSuffix);
}

// The director is told the file he knows, not the staged copy, and what the system said:
// a full disk and a failing one call for different remedies.
[[noreturn]] void failToWrite(std::string_view spelt, const std::string& what, int error) {
    const std::string_view known = isStaged(spelt) ? spelt.substr(0, spelt.size() - stagedSuffix.size()) : spelt;
    failOnFile(ErrorCode::WriteFailed, std::string(known),
               error == 0 ? what : what + " (" + std::strerror(error) + ")");
}

}  // namespace

std::string stagedMark(std::string_view content) {
    constexpr std::uint64_t offsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t hash = offsetBasis;
    for (const char c : content) {
        hash = (hash ^ static_cast<unsigned char>(c)) * prime;
    }
    std::ostringstream mark;
    mark << content.size() << ' ' << std::hex << hash;
    return mark.str();
}

namespace {

// Everything behind the descriptor; nullopt, with errno telling why, when reading fails.
std::optional<std::string> readAll(int fd) {
    std::string content;
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got == 0) {
            return content;
        }
        if (got > 0) {
            content.append(block.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

struct JournalLine {
    std::string verb;
    std::string name;
    // Of a put; nullopt on a line of the build before the marks, which wrote none.
    std::optional<std::string> mark;
};

bool allOf(std::string_view word, std::string_view characters) {
    return !word.empty() && word.find_first_not_of(characters) == std::string_view::npos;
}

// A file of the folder itself: no path, and nothing a keyboard would not type.
bool isPlainName(std::string_view name) {
    const bool typed = std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7f;
    });
    return typed && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

std::optional<JournalLine> journalLine(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    std::string spaced;
    for (const auto& word : words) {
        spaced += (spaced.empty() ? "" : " ") + word;
    }
    const bool put = !words.empty() && words[0] == "put" && (words.size() == 2 || words.size() == 4);
    const bool del = !words.empty() && words[0] == "del" && words.size() == 2;
    if (spaced != text || !(put || del) || !isPlainName(words[1])) {
        return std::nullopt;
    }
    JournalLine line{words[0], words[1], std::nullopt};
    if (words.size() == 4) {
        constexpr std::size_t hashDigits = 16;
        if (!allOf(words[2], "0123456789") || !allOf(words[3], "0123456789abcdef") || words[3].size() > hashDigits) {
            return std::nullopt;
        }
        line.mark = words[2] + ' ' + words[3];
    }
    return line;
}

// The journal as its commit wrote it, every line ending in LF. One that does not read so
// (cut short, emptied, foreign) cannot say what its commit was, so nothing of it may be done:
// error 13, naming it, before anything is touched.
std::vector<JournalLine> journalLines(const std::string& journal) {
    const std::string name(Commit::journalName);
    if (journal.empty()) {
        failOnFile(ErrorCode::DamagedValue, name, "holds no line");
    }
    std::vector<JournalLine> lines;
    std::istringstream in(journal);
    for (std::string text; std::getline(in, text);) {
        const std::string number = std::to_string(lines.size() + 1);
        if (in.eof() && journal.back() != '\n') {
            failOnFile(ErrorCode::DamagedValue, name, "line " + number + " is cut short");
        }
        auto line = journalLine(text);
        if (!line) {
            failOnFile(ErrorCode::DamagedValue, name, "line " + number + " is not a line of a commit");
        }
        lines.push_back(*std::move(line));
    }
    return lines;
}

}  // namespace

Directory::Directory(std::filesystem::path root) : root_(std::move(root)) {
    rescan();
}

void Directory::rescan() {
    spelt_.clear();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
        const std::string name = entry.path().filename().string();
        spelt_.emplace(upperCase(name), name);
    }
}

std::string Directory::spelling(std::string_view name) const {
    const auto found = spelt_.find(upperCase(name));
    return found == spelt_.end() ? upperCase(name) : found->second;
}

std::optional<std::string> Directory::read(std::string_view name) const {
    if (!exists(name)) {
        return std::nullopt;
    }
    const std::string spelt = spelling(name);
    const int fd = ::open((root_ / spelt).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        return std::nullopt;  // gone since the folder was looked at
    }
    auto content = fd < 0 ? std::nullopt : readAll(fd);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!content) {
        failOnFile(ErrorCode::FileAccess, spelt, std::string("cannot be read (") + std::strerror(error) + ")");
    }
    return content;
}

std::string Directory::readExisting(std::string_view name) const {
    auto content = read(name);
    if (!content) {
        failOnFile(ErrorCode::FileNotFound, upperCase(name), "file not found");
    }
    return *std::move(content);
}

bool Directory::exists(std::string_view name) const {
    return spelt_.contains(upperCase(name));
}

std::vector<std::string> Directory::names() const {
    std::vector<std::string> all;
    all.reserve(spelt_.size());
    for (const auto& [key, name] : spelt_) {
        all.push_back(name);
    }
    return all;
}

void Directory::writeFlushed(const std::string& spelt, std::string_view content) const {
    const std::string target = (root_ / spelt).string();
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // The name itself is in the way (a folder, a file that may not be written): that
        // one is named, whether staged or not.
        failOnFile(ErrorCode::WriteFailed, spelt, std::string("cannot be written (") + std::strerror(errno) + ")");
    }
    bool written = true;
    int error = 0;
    while (written && !content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        if (written) {
            content.remove_prefix(static_cast<std::size_t>(n));
        } else {
            error = n < 0 ? errno : ENOSPC;
        }
    }
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(target.c_str());
        failToWrite(spelt, "cannot be written", error);
    }
}

void Directory::renameInto(const std::string& from, const std::string& to) {
    if (::rename((root_ / from).c_str(), (root_ / to).c_str()) != 0) {
        const int error = errno;
        // A folder under the staged name is what stands in the way, not the file it replaces.
        std::error_code unknown;
        if (std::filesystem::is_directory(root_ / from, unknown)) {
            failOnFile(ErrorCode::WriteFailed, from,
                       std::string("cannot be installed (") + std::strerror(EISDIR) + ")");
        }
        failToWrite(to, "cannot be replaced", error);
    }
    spelt_.erase(upperCase(from));
    spelt_[upperCase(to)] = to;
}

// A rename or a deletion lasts only once the folder itself is on the disk; a folder that
// cannot be flushed is a write that failed, like a file that cannot be.
void Directory::syncDirectory() const {
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = synced ? 0 : errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced) {
        std::error_code unknown;
        const auto folder = std::filesystem::absolute(root_, unknown).lexically_normal();
        failToWrite((unknown ? root_ : folder).string(), "cannot be flushed", error);
    }
}

void Directory::replace(std::string_view name, std::string_view content) {
    const std::string target = spelling(name);
    const std::string staged = target + std::string(stagedSuffix);
    writeFlushed(staged, content);
    spelt_[upperCase(staged)] = staged;
    renameInto(staged, target);
    syncDirectory();
}

void Directory::remove(std::string_view name) {
    if (!exists(name)) {
        return;
    }
    const std::string target = spelling(name);
    if (::unlink((root_ / target).c_str()) != 0 && errno != ENOENT) {
        failToWrite(target, "cannot be deleted", errno);
    }
    spelt_.erase(upperCase(target));
}

bool Directory::holds(const std::string& name, const std::string& mark) const {
    const auto content = read(name);
    return content && stagedMark(*content) == mark;
}

// A journal of its own commit finds each file it puts either still staged or already in
// place, as its commit wrote it. One that finds a file otherwise was left behind by a commit
// that was finished: the staged files beside it belong to a later one, which never got its
// mark, and nothing of it may be installed.
void Directory::finishJournal(const std::string& journal) {
    const auto lines = journalLines(journal);
    // A line without a mark cannot tell its own commit's file from a later one's: it takes
    // whatever is there, as the build that wrote it did, so that an upgrade after a crash
    // finishes the commit that build began.
    const auto stagedAsWritten = [&](const JournalLine& line) {
        const std::string staged = line.name + std::string(stagedSuffix);
        return line.mark ? holds(staged, *line.mark) : exists(staged);
    };
    const bool own = std::all_of(lines.begin(), lines.end(), [&](const JournalLine& line) {
        return line.verb != "put" || !line.mark || stagedAsWritten(line) || holds(line.name, *line.mark);
    });
    for (const auto& line : lines) {
        if (own && line.verb == "put" && stagedAsWritten(line)) {
            renameInto(spelling(line.name + std::string(stagedSuffix)), line.name);
        } else if (own && line.verb == "del") {
            remove(line.name);
        }
    }
    syncDirectory();
    remove(Commit::journalName);
}

void Directory::recover() {
    rescan();
    bool changed = false;
    if (const auto journal = read(Commit::journalName)) {
        changed = true;
        finishJournal(*journal);
    }
    for (const auto& name : names()) {
        if (isStaged(name) && std::filesystem::is_regular_file(root_ / name)) {
            remove(name);
            changed = true;
        }
    }
    if (changed) {
        syncDirectory();
    }
}

void Commit::forget(std::string_view name) {
    const std::string key = upperCase(name);
    std::erase_if(changes_, [&](const Change& change) { return upperCase(change.name) == key; });
}

void Commit::put(std::string_view name, std::string content) {
    forget(name);
    changes_.push_back({directory_.spelling(name), std::move(content)});
}

void Commit::remove(std::string_view name) {
    forget(name);
    if (directory_.exists(name)) {
        changes_.push_back({directory_.spelling(name), std::nullopt});
    }
}

void Commit::apply() {
    if (changes_.empty()) {
        return;  // a journal of no line would read as a damaged one
    }
    std::string journal;
    for (const auto& change : changes_) {
        if (change.content) {
            const std::string staged = change.name + std::string(stagedSuffix);
            directory_.writeFlushed(staged, *change.content);
            directory_.spelt_[upperCase(staged)] = staged;
            journal += "put " + change.name + ' ' + stagedMark(*change.content) + '\n';
        } else {
            journal += "del " + change.name + '\n';
        }
    }
    directory_.replace(journalName, journal);
    for (const auto& change : changes_) {
        if (change.content) {
            directory_.renameInto(change.name + std::string(stagedSuffix), change.name);
        } else {
            directory_.remove(change.name);
        }
    }
    directory_.syncDirectory();
    directory_.remove(journalName);
    directory_.syncDirectory();
    changes_.clear();
}

}  // namespace swiss

/*
 * Drives a real terminal and an in-memory screen behind one interface. The terminal side turns
 * text and cursor moves into bytes that wait in a buffer, which goes out on a flush, before a line
 * is read and on destruction. The in-memory side puts characters into a grid at a cursor that
 * decides when to wrap and scroll, and answers reads from a queue of scripted lines. It also
 * records the screen before each clear and each read, so a whole session can be read back.
 */
#include "store/platform/console.hpp"

#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "store/platform/code_page.hpp"

namespace swiss {

TerminalConsole::TerminalConsole() = default;

TerminalConsole::~TerminalConsole() {
    // Leave the terminal as a shell expects it: plain attributes, cursor visible.
    if (used_) {
        pending_ += "\x1b[0m\x1b[?25h";
    }
    flush();
}

void TerminalConsole::write(std::string_view text) {
    pending_ += utf8FromCodePage(text);
}

void TerminalConsole::clear() {
    pending_ += "\x1b[H\x1b[2J";
}

void TerminalConsole::moveTo(int row, int column) {
    pending_ += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

void TerminalConsole::send(std::string_view bytes) {
    // Set once there are bytes to send, so a console that never sent any adds no reset sequence on
    // destruction.
    used_ = used_ || !bytes.empty();
    while (!bytes.empty()) {
        const ssize_t sent = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (sent < 0 && errno == EINTR) {
            // A signal interrupted the call before any byte went out, so the same bytes are tried
            // again.
            continue;
        }
        if (sent <= 0) {
            return;  // a closed screen is no reason to lose the tournament's files
        }
        // A write may take only part of the bytes; the rest goes out on the next pass.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void TerminalConsole::flush() {
    send(pending_);
    pending_.clear();
}

std::optional<std::string> TerminalConsole::readLine() {
    flush();
    std::string line;
    for (;;) {
        char c = 0;
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // End of input and a read error end the line alike. Characters already read are still
        // returned as a last line, and the next call then gives nullopt.
        if (got <= 0) {
            if (line.empty()) {
                return std::nullopt;
            }
            return line;
        }
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return line;
        }
        line += c;
    }
}

void ScreenCursor::moveTo(int row, int column) {
    row_ = std::clamp(row, 1, Console::rows);
    column_ = std::clamp(column, 1, Console::columns);
    wrapPending_ = false;
}

bool ScreenCursor::makeRoom() {
    return wrapPending_ && newLine();
}

void ScreenCursor::advance() {
    if (column_ == Console::columns) {
        // The cursor stays on column 80 until another character comes, so filling row 24 to its
        // end does not scroll yet. A new line drops the pending wrap: 80 characters and a line end
        // move down one row, not two.
        wrapPending_ = true;
    } else {
        ++column_;
    }
}

bool ScreenCursor::newLine() {
    wrapPending_ = false;
    column_ = 1;
    if (row_ < Console::rows) {
        ++row_;
        return false;
    }
    return true;
}

namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool isControl(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20U || code == 0x7FU;
}

}  // namespace

std::string echoOf(std::string_view typed) {
    std::string shown;
    while (!typed.empty()) {
        std::size_t length = 1;
        while (length < typed.size() && continues(typed[length])) {
            ++length;
        }
        const std::string_view character = typed.substr(0, length);
        typed.remove_prefix(length);
        if (isControl(character.front())) {
            shown += '^';
            // Flipping bit 0x40 gives the caret letter: ESC 0x1B becomes 0x5B, "[", and DEL 0x7F
            // becomes 0x3F, "?".
            shown += static_cast<char>(character.front() ^ 0x40);
            continue;
        }
        const auto stored = codePageFromUtf8(character);
        shown += stored && stored->size() == 1 ? *stored : std::string("?");
    }
    return shown;
}

ScreenConsole::ScreenConsole(std::vector<std::string> typed) : typed_(typed.begin(), typed.end()) {
    for (auto& r : grid_) {
        r.assign(columns, ' ');
    }
}

void ScreenConsole::scroll() {
    // The top row moves to the end, where it is blanked as the new bottom row.
    std::rotate(grid_.begin(), grid_.begin() + 1, grid_.end());
    grid_.back().assign(columns, ' ');
}

void ScreenConsole::put(char c) {
    if (c == '\n' ? cursor_.newLine() : cursor_.makeRoom()) {
        scroll();
    }
    if (c == '\n') {
        return;
    }
    grid_[static_cast<std::size_t>(cursor_.row() - 1)][static_cast<std::size_t>(cursor_.column() - 1)] = c;
    cursor_.advance();
}

void ScreenConsole::write(std::string_view text) {
    for (const char c : text) {
        put(c);
    }
}

void ScreenConsole::clear() {
    // Must come before the wipe, or the screen being cleared would be missing from the transcript.
    snapshot();
    for (auto& r : grid_) {
        r.assign(columns, ' ');
    }
    cursor_.moveTo(1, 1);
}

void ScreenConsole::moveTo(int row, int column) {
    cursor_.moveTo(row, column);
}

std::optional<std::string> ScreenConsole::readLine() {
    snapshot();
    if (typed_.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(typed_.front());
    typed_.pop_front();
    write(echoOf(line));
    put('\n');
    return line;
}

std::string ScreenConsole::row(int r) const {
    std::string text = grid_[static_cast<std::size_t>(r - 1)];
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ScreenConsole::screen() const {
    std::string all;
    int last = rows;
    while (last > 0 && row(last).empty()) {
        --last;
    }
    for (int r = 1; r <= last; ++r) {
        all += row(r);
        all += '\n';
    }
    return all;
}

void ScreenConsole::snapshot() {
    std::string now = screen();
    // Blank screens and repeats of the last one are skipped, so a clear right after a read with
    // nothing written between adds no second copy.
    if (!now.empty() && (seen_.empty() || seen_.back() != now)) {
        seen_.push_back(std::move(now));
    }
}

std::string ScreenConsole::transcript() const {
    std::string all;
    for (const auto& s : seen_) {
        all += s;
        all += "----\n";
    }
    return all + screen();
}

}  // namespace swiss

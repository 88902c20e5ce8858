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
    used_ = used_ || !bytes.empty();
    while (!bytes.empty()) {
        const ssize_t sent = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return;  // a closed screen is no reason to lose the tournament's files
        }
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

ScreenConsole::ScreenConsole(std::vector<std::string> typed) : typed_(typed.begin(), typed.end()) {
    for (auto& r : grid_) {
        r.assign(columns, ' ');
    }
}

void ScreenConsole::newLine() {
    wrapPending_ = false;
    column_ = 1;
    if (row_ < rows) {
        ++row_;
        return;
    }
    std::rotate(grid_.begin(), grid_.begin() + 1, grid_.end());
    grid_.back().assign(columns, ' ');
}

void ScreenConsole::put(char c) {
    if (c == '\n') {
        newLine();
        return;
    }
    if (wrapPending_) {
        newLine();
    }
    grid_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] = c;
    if (column_ == columns) {
        wrapPending_ = true;
    } else {
        ++column_;
    }
}

void ScreenConsole::write(std::string_view text) {
    for (const char c : text) {
        put(c);
    }
}

void ScreenConsole::clear() {
    snapshot();
    for (auto& r : grid_) {
        r.assign(columns, ' ');
    }
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
}

void ScreenConsole::moveTo(int row, int column) {
    row_ = row < 1 ? 1 : (row > rows ? rows : row);
    column_ = column < 1 ? 1 : (column > columns ? columns : column);
    wrapPending_ = false;
}

std::optional<std::string> ScreenConsole::readLine() {
    snapshot();
    if (typed_.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(typed_.front());
    typed_.pop_front();
    const auto shown = codePageFromUtf8(line);
    write(shown ? *shown : line);
    newLine();
    return line;
}

std::string ScreenConsole::row(int r) const {
    std::string text = grid_[static_cast<std::size_t>(r - 1)];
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

#include "store/dialogue/line_printer.hpp"

#include <algorithm>

namespace swiss {
namespace {

constexpr std::string_view lineEnd = "\r\n";

bool takesColumn(char c) {
    return static_cast<unsigned char>(c) >= ' ';
}

}  // namespace

void LinePrinter::put(char c) {
    if (!takesColumn(c)) {
        held_ += c;
        return;
    }
    // The line is broken only when a character would stand past the width, so that a line
    // of exactly the width gets one line end, not an empty line after it.
    if (column_ > width_) {
        endLine();
    }
    held_ += c;
    ++column_;
}

void LinePrinter::item(std::string_view text) {
    const auto columns = static_cast<int>(std::count_if(text.begin(), text.end(), takesColumn));
    if (column_ > 1 && column_ - 1 + columns > width_) {
        endLine();
    }
    for (const char c : text) {
        put(c);
    }
}

void LinePrinter::endLine() {
    held_ += lineEnd;
    column_ = 1;
}

void LinePrinter::line(std::initializer_list<std::string_view> items) {
    for (const std::string_view text : items) {
        item(text);
    }
    endLine();
}

void LinePrinter::emptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        endLine();
    }
}

void LinePrinter::code(PrinterCode code) {
    held_ += static_cast<char>(code);
}

void LinePrinter::flush() {
    if (held_.empty()) {
        return;
    }
    const std::string sending = std::move(held_);
    held_.clear();
    printer_.send(sending);
}

}  // namespace swiss

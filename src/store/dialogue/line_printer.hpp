#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "store/platform/printer.hpp"

namespace swiss {

// The control codes a list may send; each takes no column on the paper.
enum class PrinterCode : char {
    FormFeed = 12,
    DoubleWidthOn = 14,
    CondensedOn = 15,
    CondensedOff = 18,
    DoubleWidthOff = 20,
};

// A code inside a line's text, for lines that are made before they go to the printer or
// to a list file (which leaves the codes out).
inline std::string asText(PrinterCode code) {
    std::string text;
    text += static_cast<char>(code);
    return text;
}

inline constexpr int normalLineWidth = 80;
inline constexpr int wideLineWidth = 132;

// The printer as a list drives it: text items, line ends, control codes and a line width.
// An item that does not fit on the rest of the line starts a new one; an item longer than
// the whole width is broken at it. Text is in the code page. What is written is held until
// `flush`, so that a list sends whole pages; everything it sends is one list, which a spool
// holds whole or not at all.
class LinePrinter {
public:
    explicit LinePrinter(Printer& printer, int width = normalLineWidth)
        : printer_(printer), list_(printer), width_(width) {}

    void item(std::string_view text);
    void endLine();
    // Each item, then the line end.
    void line(std::initializer_list<std::string_view> items);
    void line(std::string_view text = {}) { line({text}); }
    void emptyLines(int count);
    void code(PrinterCode code);
    void setWidth(int width) { width_ = width < 1 ? 1 : width; }
    [[nodiscard]] int width() const { return width_; }

    // Sends what is held; run-time error 24 or 25 from the printer.
    void flush();

private:
    void put(char c);

    Printer& printer_;
    PrintedList list_;
    int width_;
    int column_ = 1;
    std::string held_;
};

}  // namespace swiss

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace swiss {

class Slot;

// Which list a pair of PRIPAR (copies, lines per page) belongs to.
enum class PrintList : std::size_t {
    Pairings = 1,  // the pairing list and the result list
    CrossTable = 3,
    Standings = 4,  // also the pairing order list
    ClubList = 6,
    ParticipantsFirst = 7,
    ParticipantsMiddle = 8,  // lists 2 to 4
    ParticipantsLast = 9,    // lists 5 and 6
    PendingGames = 11,
};

// PRIPAR: 20 pairs of copies and lines per page.
struct PrintParameters {
    static constexpr std::size_t valueCount = 40;
    std::array<int, valueCount> values{};

    [[nodiscard]] int copies(PrintList list) const { return values[2 * static_cast<std::size_t>(list) - 2]; }
    [[nodiscard]] int linesPerPage(PrintList list) const { return values[2 * static_cast<std::size_t>(list) - 1]; }
    void set(PrintList list, int copies, int lines) {
        values[2 * static_cast<std::size_t>(list) - 2] = copies;
        values[2 * static_cast<std::size_t>(list) - 1] = lines;
    }

    // What a fresh slot gets: 1 copy and 50 lines for each of the first eleven pairs, 38 lines
    // for the first two participant lists, the rest 0.
    static PrintParameters defaults();
};

inline constexpr std::string_view printParametersBase = "PRIPAR";

PrintParameters parsePrintParameters(std::string_view content, const std::string& file);
std::string formatPrintParameters(const PrintParameters& parameters);

PrintParameters readPrintParameters(const Slot& slot);
void writePrintParameters(Slot& slot, const PrintParameters& parameters);

}  // namespace swiss

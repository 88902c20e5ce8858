/*
 * Fills the colour decision table from three 7 by 7 matrices written in the source and converts
 * the table to and from lines of numbers. The nested loops that build it follow the index
 * arithmetic of `at`, and the text conversions copy the flat array in the same order, so the three
 * must change together.
 */
#include "store/records/colour_table.hpp"

#include <vector>

#include "store/records/sequential.hpp"

namespace swiss {
namespace {

using Variant = std::array<std::array<int, ColourTable::states>, ColourTable::states>;

// Units digit: 0 the candidate gets White, 1 the first player does, 2 the tie ladder
// decides, 3 the pair is impossible; tens digit 1 or 2: both wanted White, or both Black.
constexpr Variant loosest = {{
    {13, 1, 13, 1, 11, 1, 1},
    {0, 23, 0, 23, 0, 20, 0},
    {13, 1, 13, 1, 11, 1, 1},
    {0, 23, 0, 23, 0, 20, 0},
    {10, 1, 10, 1, 12, 1, 1},
    {0, 21, 0, 21, 0, 22, 0},
    {0, 1, 0, 1, 0, 1, 2},
}};

constexpr Variant middle = {{
    {13, 1, 11, 1, 11, 1, 1},
    {0, 23, 0, 20, 0, 20, 0},
    {10, 1, 12, 1, 11, 1, 1},
    {0, 21, 0, 22, 0, 20, 0},
    {10, 1, 10, 1, 12, 1, 1},
    {0, 21, 0, 21, 0, 22, 0},
    {0, 1, 0, 1, 0, 1, 2},
}};

constexpr Variant strictest = {{
    {13, 1, 11, 1, 1, 1, 1},
    {0, 23, 0, 20, 0, 0, 0},
    {10, 1, 12, 1, 1, 1, 1},
    {0, 21, 0, 22, 0, 0, 0},
    {0, 1, 0, 1, 2, 1, 1},
    {0, 1, 0, 1, 0, 2, 0},
    {0, 1, 0, 1, 0, 1, 2},
}};

ColourTable build() {
    // Position 0 is variant 1; variants 2 and 3 share one matrix.
    const std::array<const Variant*, ColourTable::variants> byVariant = {&loosest, &middle, &middle, &strictest};
    ColourTable table;
    std::size_t at = 0;
    for (std::size_t first = 0; first < ColourTable::states; ++first) {
        for (std::size_t candidate = 0; candidate < ColourTable::states; ++candidate) {
            for (const Variant* variant : byVariant) {
                // Appending works because the loops nest in storage order. First 1, candidate 3,
                // variant 2 lands at (0 * 7 + 2) * 4 + 1 = 9 and takes 11 from `middle`.
                table.decisions[at++] = (*variant)[first][candidate];
            }
        }
    }
    return table;
}

}  // namespace

const ColourTable& ColourTable::standard() {
    // Built on the first call only; later callers get a reference to the same object.
    static const ColourTable table = build();
    return table;
}

std::string formatColourTable(const ColourTable& table) {
    return numberLines(std::vector<long>(table.decisions.begin(), table.decisions.end()));
}

ColourTable parseColourTable(std::string_view content, const std::string& file) {
    const auto values = readNumbers(content, file, ColourTable{}.decisions.size());
    ColourTable table;
    for (std::size_t i = 0; i < values.size(); ++i) {
        table.decisions[i] = static_cast<int>(values[i]);
    }
    return table;
}

}  // namespace swiss

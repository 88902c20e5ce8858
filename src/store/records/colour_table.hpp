#pragma once

#include <array>
#include <string>
#include <string_view>

namespace swiss {

// FARBFILE.TNX, shared by all slots: how the top-down system gives colours to two players
// from their colour states (1..7) under four strictness variants (1..4).
struct ColourTable {
    static constexpr std::size_t states = 7;
    static constexpr std::size_t variants = 4;
    // decision[first][candidate][variant], each 1-based through `at`.
    std::array<int, states * states * variants> decisions{};

    [[nodiscard]] int at(int first, int candidate, int variant) const {
        const auto zeroBased = [](int n) { return static_cast<std::size_t>(n - 1); };
        return decisions[(zeroBased(first) * states + zeroBased(candidate)) * variants + zeroBased(variant)];
    }

    // The table as the system ships it.
    static const ColourTable& standard();
};

inline constexpr std::string_view colourTableFile = "FARBFILE.TNX";

// 196 lines, the variant innermost, then the candidate's state, then the first player's.
std::string formatColourTable(const ColourTable& table);
ColourTable parseColourTable(std::string_view content, const std::string& file);

}  // namespace swiss

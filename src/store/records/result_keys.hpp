#pragma once

#include <array>
#include <string>
#include <string_view>

namespace swiss {

class Slot;

// EINGABE: what the director types for each result.
enum class ResultKey : std::size_t { WhiteWins = 0, Draw = 1, BlackWins = 2, StillOpen = 3 };

struct ResultKeys {
    std::array<std::string, 4> keys;

    [[nodiscard]] const std::string& operator[](ResultKey k) const { return keys[static_cast<std::size_t>(k)]; }
    std::string& operator[](ResultKey k) { return keys[static_cast<std::size_t>(k)]; }
};

inline constexpr std::string_view resultKeysBase = "EINGABE";
inline constexpr std::size_t longestResultKey = 3;

// A typed key as EINGABE gives it back: without the blanks around it.
std::string keptResultKey(std::string_view typed);

// The keys a slot is set up with: 1, =, 0 and ?.
ResultKeys shippedResultKeys();

// Each line is taken whole, blanks around it dropped; fewer than four lines is error 62.
// Whether each key may serve is judged with the result screens' own answers, which is why
// the screens read the keys through their answers rather than here.
ResultKeys parseResultKeys(std::string_view content, const std::string& file);
std::string formatResultKeys(const ResultKeys& keys);

ResultKeys readResultKeys(const Slot& slot);
void writeResultKeys(Slot& slot, const ResultKeys& keys);

}  // namespace swiss

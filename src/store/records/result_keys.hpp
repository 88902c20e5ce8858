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

// Why a key cannot serve, if it cannot.
enum class KeyRefusal { None, TooLong, Reserved };

// A typed key as EINGABE gives it back: without the blanks around it.
std::string keptResultKey(std::string_view typed);

// A key is 1 to 3 characters; it may not begin with "ff" in any letter case (the forfeit
// mark), be "0-0" (both players lose), be blank, or equal another of the four keys, since a
// draw would then be saved as something else. The typed key is judged as it is kept, since
// that is the key every reader meets. What the result screens read as their own commands is
// judged beside it, with the screen texts.
KeyRefusal refusal(const ResultKeys& keys, ResultKey which, std::string_view typed);

// Each line is taken whole (a key may hold a comma), blanks around it dropped; fewer than
// four lines is error 62.
ResultKeys parseResultKeys(std::string_view content, const std::string& file);
std::string formatResultKeys(const ResultKeys& keys);

ResultKeys readResultKeys(const Slot& slot);
void writeResultKeys(Slot& slot, const ResultKeys& keys);

}  // namespace swiss

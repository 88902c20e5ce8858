#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace swiss {

// What a director types, turned into the one item a prompt reads.

// Drops control sequences (arrow and function keys) and every other control character, so
// that nothing but printable text reaches a stored field.
std::string withoutControls(std::string_view line);

// The typed item: leading and trailing blanks dropped, a line in double quotes taken without
// them. nullopt for a line that holds a comma outside quotes, which is typed again.
std::optional<std::string> typedItem(std::string_view line);

// The blanks-dropped text, for the prompts that take a whole line, commas included.
std::string trimmedLine(std::string_view line);

// The value of the first character of an answer when it is a digit, else 0: menus choose
// by it, so "12" chooses item 1 and "5x" item 5.
int firstDigit(std::string_view answer);

// A choice from a numbered list: the answer's numeric value rounded (halves to the even
// neighbour) and then tested, so 2.5 chooses 2 and 0.6 chooses 1; nullopt when the rounded
// value lies outside first..last.
std::optional<int> roundedChoice(std::string_view answer, int first, int last);

// A number from a range, judged before it is rounded: the answer's numeric value must lie
// within first..last, and is then rounded (halves to the even neighbour); so with 1..3, 3.4
// and 0.6 are refused and 2.5 gives 2. nullopt otherwise.
std::optional<int> valueInRange(std::string_view answer, int first, int last);

}  // namespace swiss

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

}  // namespace swiss

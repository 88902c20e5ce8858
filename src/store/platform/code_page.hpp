#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace swiss {

// Stored records, the printer and the fixed-width exports hold one byte per character in
// code page 850, so that columns line up; the console and the listing files speak UTF-8.

// Every byte becomes its UTF-8 character; the control range below 32 passes unchanged.
std::string utf8FromCodePage(std::string_view codePage);

// A character outside the code page becomes its base letter where it has one (ł becomes l);
// nullopt when some character has neither, or the text is not valid UTF-8. Only the shortest
// form of a character is valid, without surrogates and nothing above U+10FFFF, so that no
// control character hides in a longer spelling.
std::optional<std::string> codePageFromUtf8(std::string_view utf8);

// The first thing in a UTF-8 text that the code page cannot hold: the bytes as they stand in
// the text, and the character they form; no character where the bytes form none.
struct Unstorable {
    std::string bytes;
    std::optional<char32_t> character;
};
// nullopt when codePageFromUtf8 takes the whole text.
std::optional<Unstorable> firstUnstorable(std::string_view utf8);

// Letter case, as file names, keys and commands are compared: only a to z change case;
// every other byte, an accented letter included, stays as it is.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// Whether the two texts are the same but for the case of their letters.
bool sameLetters(std::string_view a, std::string_view b);

}  // namespace swiss

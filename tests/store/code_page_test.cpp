#include <gtest/gtest.h>

#include "store/platform/code_page.hpp"

#include <optional>
#include <string>
#include <vector>

namespace swiss {
namespace {

TEST(CodePage, AccentedLettersRoundTripAsOneByteEach) {
    const std::string utf8 = "Müller Ñúñez Øster";
    const auto stored = codePageFromUtf8(utf8);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 18U);
    EXPECT_EQ(static_cast<unsigned char>((*stored)[1]), 0x81);  // ü
    EXPECT_EQ(utf8FromCodePage(*stored), utf8);
}

TEST(CodePage, LettersOutsideItBecomeTheirBaseLetter) {
    EXPECT_EQ(codePageFromUtf8("Łukasz Kovač"), "Lukasz Kovac");
    EXPECT_EQ(codePageFromUtf8("Nguyễn"), "Nguyen");
}

TEST(CodePage, CharactersWithoutABaseLetterAreRefused) {
    EXPECT_EQ(codePageFromUtf8("Ж"), std::nullopt);
    EXPECT_EQ(codePageFromUtf8("\xff"), std::nullopt);
}

// Only the shortest form of a character counts: a longer spelling of ESC or NUL would
// otherwise slip past every check made on the decoded text. What is refused names the
// first thing in the way, as the bytes stand and, where they form one, the character.
TEST(CodePage, DecodesStrictlyAndNamesWhatCannotBeStored) {
    struct Case {
        std::string typed;
        std::optional<std::string> stored;
        std::string bytes;  // what is in the way, empty when stored
        std::optional<char32_t> character;
    };
    const std::vector<Case> cases = {
        {"A\xc0\x9b[7m", std::nullopt, "\xc0\x9b", std::nullopt},  // ESC in two bytes
        {"\xc0\x80", std::nullopt, "\xc0\x80", std::nullopt},      // NUL in two bytes
        {"\xc1\xbf", std::nullopt, "\xc1\xbf", std::nullopt},
        {"\xe0\x80\x9b", std::nullopt, "\xe0\x80\x9b", std::nullopt},  // ESC in three
        {"\xe0\x9f\xbf", std::nullopt, "\xe0\x9f\xbf", std::nullopt},
        {"\xf0\x8f\xbf\xbf", std::nullopt, "\xf0\x8f\xbf\xbf", std::nullopt},
        {"\xed\xa0\x80", std::nullopt, "\xed\xa0\x80", std::nullopt},          // a surrogate
        {"\xf4\x90\x80\x80", std::nullopt, "\xf4\x90\x80\x80", std::nullopt},  // above U+10FFFF
        {"\xf8\x88\x80\x80\x80", std::nullopt, "\xf8\x88\x80\x80", std::nullopt},
        {"ab\x9b", std::nullopt, "\x9b", std::nullopt},        // a lone continuation byte
        {"\xe2\x82", std::nullopt, "\xe2\x82", std::nullopt},  // cut short
        {"\xe2\x82x", std::nullopt, "\xe2\x82", std::nullopt},
        {"\xc2\x9b", std::nullopt, "\xc2\x9b", U'\u009b'},  // a C1 control
        {"\xc2\x85", std::nullopt, "\xc2\x85", U'\u0085'},
        {"é€", std::nullopt, "€", U'€'},
        {"\xf0\x9f\x98\x80", std::nullopt, "\xf0\x9f\x98\x80", U'\U0001F600'},
        {"\xc2\xa0\xdf\xbf", std::nullopt, "\xdf\xbf", U'\u07ff'},
        {"\xc3\xa9\xe2\x94\x80", std::string("\x82\xc4"), "", std::nullopt},  // é and a box line
        {"\xef\xbf\xbd", std::nullopt, "\xef\xbf\xbd", U'\ufffd'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePageFromUtf8(c.typed), c.stored) << c.typed;
        const auto unstorable = firstUnstorable(c.typed);
        ASSERT_EQ(unstorable.has_value(), !c.bytes.empty()) << c.typed;
        if (unstorable) {
            EXPECT_EQ(unstorable->bytes, c.bytes) << c.typed;
            EXPECT_EQ(unstorable->character, c.character) << c.typed;
        }
    }
}

}  // namespace
}  // namespace swiss

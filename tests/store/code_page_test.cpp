#include <gtest/gtest.h>

#include "store/platform/code_page.hpp"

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

}  // namespace
}  // namespace swiss

/*
 * Pins down the exact text that numbers turn into, and what texts read from files or typed at a
 * prompt turn back into. Formatting is covered first: sign positions, exponents, print zones,
 * rounding and fixed patterns. Reading follows, with strict parsers for file values and lenient
 * ones for typed answers. The functions under test are called with plain values and the tests
 * share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
namespace {

TEST(NumberForms, IntegersCarryASignPositionAndItemsATrailingBlank) {
    EXPECT_EQ(numberString(7), " 7");
    EXPECT_EQ(numberString(-5), "-5");
    EXPECT_EQ(numberItem(0), " 0 ");
    EXPECT_EQ(numberLine(-5), "-5 \r\n");
    EXPECT_EQ(rightAligned(7, 3), "  7");
    // As many digits as columns leave no room for a blank in front, and none is forced in.
    EXPECT_EQ(rightAligned(123, 3), "123");
}

TEST(NumberForms, RealsDropTrailingZerosAndTheZeroBeforeThePoint) {
    EXPECT_EQ(numberString(0.5F), " .5");
    EXPECT_EQ(numberString(-0.25F), "-.25");
    EXPECT_EQ(numberString(1.5F), " 1.5");
    EXPECT_EQ(numberString(3.0F), " 3");
    EXPECT_EQ(numberString(0.0F), " 0");
    EXPECT_EQ(numberString(1234567.0F), " 1234567");
}

// A count of the millions stays in digits in double precision; single precision gives
// seven digits and then an exponent.
TEST(NumberForms, DoublePrecisionHoldsSixteenDigitsBeforeItsExponent) {
    // The eight digits 12345678 are rounded to seven, so the mantissa ends in 68 and not 678.
    EXPECT_EQ(numberString(12345678.0F), " 1.234568E+07");
    EXPECT_EQ(numberString(10000000.0F), " 1E+07");
    EXPECT_EQ(numberString(12345678.0), " 12345678");
    EXPECT_EQ(numberString(10000000.0), " 10000000");
    EXPECT_EQ(numberString(1234567890123456.0), " 1234567890123456");
    // Seventeen digits are one too many for double precision, and its exponent is marked by D
    // where single precision has E.
    EXPECT_EQ(numberString(1e16), " 1D+16");
    EXPECT_EQ(numberString(-0.5), "-.5");
    EXPECT_EQ(numberString(0.0), " 0");
    EXPECT_EQ(numberItem(300.0), " 300 ");
}

// Zones of 14 columns from column 1, whichever column the line begins in; an item that
// ends just before a zone sends the next item one zone further.
TEST(NumberForms, PrintZonesAreCountedFromTheFirstColumn) {
    EXPECT_EQ(inPrintZones({" 3 ", " 2 "}, 1), " 3 " + std::string(11, ' ') + " 2 ");
    // From column 5 the first item fills 5 to 7, and the next ones start at columns 15, 29 and 43:
    // hence gaps of 7, 11 and 10 blanks.
    EXPECT_EQ(inPrintZones({" 1 ", " 0 ", " 40 ", " 0 "}, 5),
              " 1 " + std::string(7, ' ') + " 0 " + std::string(11, ' ') + " 40 " + std::string(10, ' ') + " 0 ");
    // Ten characters from column 5 end in column 14. The next item skips the zone at 15 and starts
    // at 29, so two items never touch.
    EXPECT_EQ(inPrintZones({" 12345678 ", " 3 "}, 5), " 12345678 " + std::string(14, ' ') + " 3 ");
    EXPECT_EQ(inPrintZones({" 7 "}, 5), " 7 ");
}

TEST(NumberForms, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(1.6), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(NumberForms, FormatPatternsRoundAlignAndShowAnOverflow) {
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
    };
    // The pattern's length is the width, with the point counted. 12345.5 needs seven columns where
    // "###.#" has five, so it is shown whole behind a percent sign instead of being cut.
    for (const Case c : {Case{10.5, "###.#", " 10.5"},
                         {0.5, "###.#", "  0.5"},
                         {0.0, "#####.##", "    0.00"},
                         {2.25, "######.##", "     2.25"},
                         {1943.0, "######.#", "  1943.0"},
                         {-1.5, "###.#", " -1.5"},
                         {7.0, "###", "  7"},
                         {12345.5, "###.#", "%12345.5"}}) {
        EXPECT_EQ(formatted(c.value, c.pattern), c.shown) << c.value << " " << c.pattern;
    }
}

TEST(NumberForms, APatternGivenByWidthAndDecimalsRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        std::size_t width;
        int decimals;
        const char* text;
    };
    // 2012.25 is exact in binary, a true half: it gives 2012.3 here, where rounding to even would
    // give 2012.2. A value that rounds to zero loses its minus sign, as -0.04 does.
    for (const Case c : {Case{3.5, 4, 1, " 3.5"},
                         {0.5, 4, 1, " 0.5"},
                         {0, 4, 1, " 0.0"},
                         {12, 5, 1, " 12.0"},
                         {2012.25, 6, 1, "2012.3"},
                         {-0.04, 4, 1, " 0.0"},
                         {2345.5, 7, 0, "   2346"},
                         {123.5, 4, 1, "%123.5"}}) {
        EXPECT_EQ(formatted(c.value, c.width, c.decimals), c.text) << c.value;
    }
}

TEST(NumberForms, NumericValueIsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    };
    // A text without a number in front gives 0, so a caller cannot tell "x5" from a typed zero by
    // the value alone.
    for (const Case c :
         {Case{"12", 12}, {"  5x", 5}, {"1.6", 1.6}, {"-3", -3}, {"x5", 0}, {"", 0}, {".5", 0.5}, {"-", 0}}) {
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << c.text;
    }
}

TEST(NumberForms, FileValuesMustBeWholeNumbers) {
    EXPECT_EQ(parseInteger(" 17 "), 17);
    EXPECT_EQ(parseInteger("-5 "), -5);
    EXPECT_EQ(parseInteger(""), std::nullopt);
    // Unlike numericValue, which takes the 5 of "5x", this reader refuses the whole text when
    // anything but blanks surrounds the number.
    EXPECT_EQ(parseInteger("1x"), std::nullopt);
    EXPECT_EQ(parseReal(" .5 "), 0.5F);
}

TEST(TextLines, AcceptCrLfLfAloneAndAnEndMark) {
    // The last line counts although the end mark, not a line end, closes it.
    const auto lines = textLines("a\r\nb\nc\x1aignored");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");
    EXPECT_TRUE(textLines("").empty());
}

TEST(TypedAnswers, AChoiceIsRoundedBeforeItIsTested) {
    struct Case {
        const char* answer;
        std::optional<int> choice;
    };
    // Halves go to the even neighbour: 0.5 becomes 0 and is refused, 6.5 becomes 6 and is taken,
    // 6.6 becomes 7 and is refused.
    for (const Case c : {Case{"2", 2},
                         {"2.5", 2},
                         {"1.5", 2},
                         {"0.6", 1},
                         {"0.5", std::nullopt},
                         {"6.5", 6},
                         {"6.6", std::nullopt},
                         {"x", std::nullopt},
                         {"99999999999999999999", std::nullopt},
                         {"-3", std::nullopt}}) {
        EXPECT_EQ(roundedChoice(c.answer, 1, 6), c.choice) << c.answer;
    }
}

TEST(TypedAnswers, AValueInARangeIsTestedBeforeItIsRounded) {
    struct Case {
        const char* answer;
        std::optional<int> value;
    };
    // 0.6 and 6.4 would round into 1 to 6, but are refused because they lie outside it as typed.
    for (const Case c : {Case{"2", 2},
                         {"2.5", 2},
                         {"1.5", 2},
                         {"0.6", std::nullopt},
                         {"6.4", std::nullopt},
                         {"12x", std::nullopt},
                         {"3 rounds", 3},
                         {"x", std::nullopt},
                         {"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(valueInRange(c.answer, 1, 6), c.value) << c.answer;
    }
}

TEST(TypedAnswers, OneItemPerLineWithoutCommasOrControlSequences) {
    EXPECT_EQ(typedItem("  12  "), "12");
    EXPECT_EQ(typedItem("\"Open, 2026\""), "Open, 2026");
    EXPECT_EQ(typedItem("a,b"), std::nullopt);
    // An escape sequence goes as a whole; dropping the escape character alone would leave "[D" and
    // "OP" in the text.
    EXPECT_EQ(withoutControls("ab\x1b[Dc\x1bOPd\x07"), "abcd");
    EXPECT_EQ(firstDigit("12"), 1);
    EXPECT_EQ(firstDigit("5x"), 5);
    EXPECT_EQ(firstDigit("x5"), 0);
    EXPECT_EQ(firstDigit(""), 0);
}

}  // namespace
}  // namespace swiss

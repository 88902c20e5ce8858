/*
 * Maps a tie-break code to its column heading and to the divisor that turns its stored values into
 * points; both rest on the same code ranges, so a changed range affects heading and scale
 * together.
 */
#include "standings/listing/labels.hpp"

#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int firstSonneborn = 7;
constexpr int lastSonneborn = 8;
constexpr int firstOpponentsSum = 9;
constexpr int lastOpponentsSum = 12;
constexpr int winsCode = 13;

}  // namespace

ListedOrder ListedOrder::of(int tieBreakCode) {
    const TieBreakOrder stored = TieBreakOrder::decode(tieBreakCode);
    // The label depends on the digit as stored, not on the computed order, which is kept beside
    // it.
    return {stored.asComputed(), stored.primary != 0};
}

std::string ListedOrder::primaryLabel(const ScreenTexts& texts) const {
    return primaryNamed ? codeLabel(texts, computed.primary) : std::string();
}

std::string codeLabel(const ScreenTexts& texts, int code) {
    if (code >= 1 && code <= TieBreakOrder::lastCodedPrimary) {
        return texts[text::HeadingBuchholz];
    }
    if (code >= firstSonneborn && code <= lastSonneborn) {
        return texts[text::HeadingSonnebornBerger];
    }
    if (code >= firstOpponentsSum && code <= lastOpponentsSum) {
        return texts[text::HeadingSum];
    }
    if (code == winsCode) {
        return texts[text::HeadingWins];
    }
    return {};
}

double pointsDivisor(int code) {
    // A stored 10 is shown as 2.5 for code 7 and as 5 for code 9.
    return code >= firstSonneborn && code <= lastSonneborn ? 4.0 : 2.0;
}

}  // namespace swiss::standings

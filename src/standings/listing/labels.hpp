#pragma once

#include <string>

#include "store/records/control_record.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::standings {

// The tie-break order as the standings lists read it from the rules: the codes the standings
// were computed by, and whether the stored primary digit names a system at all (0 does not,
// and its column goes without a label).
struct ListedOrder {
    TieBreakOrder computed;
    bool primaryNamed = true;

    static ListedOrder of(int tieBreakCode);

    [[nodiscard]] bool primaryRanksAlone() const { return computed.primaryRanksAlone(); }
    // The label over the primary values while they are a tie-break code's.
    [[nodiscard]] std::string primaryLabel(const ScreenTexts& texts) const;
};

// The column label of tie-break code 0..13: empty for none.
std::string codeLabel(const ScreenTexts& texts, int code);

// What a stored tie-break value is divided by to be shown in points: Sonneborn-Berger values
// are quarter points, all others half points.
double pointsDivisor(int code);

}  // namespace swiss::standings

#pragma once

#include <optional>

#include "store/dialogue/desk.hpp"
#include "store/records/print_parameters.hpp"

namespace swiss {

// What a printed list is told: how many complete copies, and how many line slots a page has.
struct PrintChoice {
    int copies = 1;
    int linesPerPage = 1;
};

// For lists whose entries take two printed lines, the dialogue may show and take the lines
// per page halved (entries per page) and store the answer doubled.
enum class LinesHalving {
    None,
    Down,      // integer division
    HalfEven,  // rounded, halves to the even neighbour
};

struct PrintDialogue {
    PrintList list;
    int copiesLimit = 3;
    // The copies question; its value line is two rows below, the lines question five rows
    // below with its value line seven rows below.
    int questionRow = 7;
    LinesHalving halving = LinesHalving::None;
    // With halving: Enter stores twice the value shown instead of keeping the stored one.
    bool enterStoresDoubled = false;
};

inline constexpr int linesPerPageLimit = 130;

// Asks the copies and the lines per page below whatever the list has drawn, with the stored
// pair as the defaults, refuses answers outside the limits without a word, and stores the
// pair back; PRIPAR is rewritten whole, also when nothing changed. nullopt when the director
// leaves with "0" at the copies question; PRIPAR is then left alone. A stored value outside
// the limits is shown as it stands and kept by Enter. Halved lines per page are at least 1.
// Error 53 when PRIPAR is missing.
std::optional<PrintChoice> askPrintParameters(Desk& desk, Slot& slot, const PrintDialogue& dialogue);

}  // namespace swiss

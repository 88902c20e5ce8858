#pragma once

#include <array>

#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "store/text/screen_texts.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {

// The columns a participant list shows.
enum class Columns {
    Pairing,     // board, colour and opponent of the round about to be played
    Names,       // title, club and player number
    Ratings,     // as Names, with the rating
    RatingBody,  // everything the rating body asks for
};

enum class Order { ByName, ByRating, ByNumber };

// One of the six lists of the menu.
struct ParticipantKind {
    int item;
    TextId menuText;
    Columns columns;
    Order order;
    PrintList pair;
};

inline constexpr std::array<ParticipantKind, 6> participantKinds = {{
    {1, text::ItemListAlphabeticalPairing, Columns::Pairing, Order::ByName, PrintList::ParticipantsFirst},
    {2, text::ItemListByName, Columns::Names, Order::ByName, PrintList::ParticipantsMiddle},
    {3, text::ItemListByNameWithRating, Columns::Ratings, Order::ByName, PrintList::ParticipantsMiddle},
    {4, text::ItemListByNameRatingBodyData, Columns::RatingBody, Order::ByName, PrintList::ParticipantsMiddle},
    {5, text::ItemListByRating, Columns::Ratings, Order::ByRating, PrintList::ParticipantsLast},
    {6, text::ItemListByPlayerNumber, Columns::Ratings, Order::ByNumber, PrintList::ParticipantsLast},
}};

// The pairing list exists only on paper and only while the next round is paired; the list
// by name alone is not worth a screen.
inline bool offered(const ParticipantKind& kind, OutputDevice device, Phase phase) {
    switch (kind.columns) {
        case Columns::Pairing:
            return device == OutputDevice::Printer && phase != Phase::Unpaired;
        case Columns::Names:
            return device != OutputDevice::Screen;
        default:
            return true;
    }
}

}  // namespace swiss::lists

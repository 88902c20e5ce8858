#pragma once

#include <string>
#include <vector>

#include "control/maindesk/session.hpp"

namespace swiss::control {

// Whether a menu line is offered where the tournament stands.
using Offer = bool (*)(const Standing&);

// One line of a menu: shown when its offer holds; item 0 is an empty line in another
// item's place.
struct MenuLine {
    int item;
    TextId text;
    Offer offered;
    bool emptyLineAfter;
};

// The offers the menus share.
namespace offers {
inline bool always(const Standing& /*unused*/) {
    return true;
}
inline bool paired(const Standing& s) {
    return static_cast<int>(s.phase) > 1;
}
inline bool anyResults(const Standing& s) {
    return s.posted > 0 || s.phase == Phase::ResultsEntered;
}
inline bool posted(const Standing& s) {
    return s.posted > 0;
}
inline bool nonePosted(const Standing& s) {
    return s.posted <= 0;
}
inline bool phaseTwo(const Standing& s) {
    return s.phase == Phase::Paired;
}
inline bool phaseThree(const Standing& s) {
    return s.phase == Phase::ResultsEntered;
}
inline bool hasPlayers(const Standing& s) {
    return s.players > 0;
}
inline bool hasClubs(const Standing& s) {
    return s.clubs > 0;
}
inline bool hasPending(const Standing& s) {
    return s.pending > 0;
}
inline bool reportable(const Standing& s) {
    return s.posted > 0 && s.pending <= 0;
}
inline bool lateEntries(const Standing& s) {
    return s.posted > 0 && s.phase == Phase::Unpaired;
}
inline bool firstEntries(const Standing& s) {
    return s.posted <= 0 && s.phase == Phase::Unpaired;
}
inline bool correctable(const Standing& s) {
    return s.phase == Phase::Unpaired && s.posted > 0;
}
inline bool manualPairing(const Standing& s) {
    return s.planned > s.posted && s.players > 0;
}
inline bool clubStandings(const Standing& s) {
    return s.posted > 0 && s.phase == Phase::Unpaired && s.pending <= 0;
}
inline bool resettable(const Standing& s) {
    return s.posted > 0 || s.phase != Phase::Unpaired;
}
}  // namespace offers

// The lines whose offer holds, each its text followed directly by the item number
// right-aligned in `literalWidth`.
void showLines(const Session& session, const std::vector<MenuLine>& lines, std::size_t literalWidth);

}  // namespace swiss::control

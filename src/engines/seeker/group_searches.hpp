#pragma once

#include "engines/seeker/best_pairing.hpp"
#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {

// One search of the current group under the round's current search mode; the best pairing
// only ever gets better.
void searchGroup(RoundState& state, BestPairing& best);
// Up to three passes, each with fewer rules, while the best leaves more than one unpaired.
void searchInPasses(RoundState& state, BestPairing& best);
// The best pairing's pairs go onto the board list.
void registerBoards(RoundState& state, const BestPairing& best);
// Tells the listing what the group looks like just before its search.
void showGroup(const RoundState& state);

// The relaxation flag of the later searches: the listing takes the director's switch as it
// stands, the pairing program reads it as on or off.
int relaxedFlag(const RoundState& state);
// Isolated players are sought only in small groups.
bool isolationSought(const RoundState& state);

}  // namespace swiss::engines::seeker

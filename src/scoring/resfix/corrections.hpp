#pragma once

#include <string>
#include <vector>

#include "store/records/player_files.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::scoring {

// One corrected round entry, with the stored colours "W" and "S".
struct Correction {
    int player = 0;
    int round = 0;
    RoundEntry entry;
    RoundEntry old;  // what the entry held before; set when the corrections are applied
};

// A round entry whose game the protocol checks once the corrections are in.
struct CheckedEntry {
    int player = 0;  // 0: there is nothing to check
    int round = 0;
};

// Writes the corrections into the histories in the order given, each keeping the entry it
// replaced: a second correction of the same entry finds the first one's as its old entry.
void applyCorrections(std::vector<GameHistory>& histories, std::vector<Correction>& corrections);

// The entry as the director sees it: the stored colours shown with the installed letters.
std::string shownEntry(const RoundEntry& entry, const ScreenTexts& texts);

// The printed protocol, one page: every correction with its old and new entry, then each
// checked game whose two entries do not agree, then the form feed.
std::string correctionProtocol(const std::vector<Correction>& corrections, const std::vector<CheckedEntry>& checks,
                               const std::vector<GameHistory>& histories, const ScreenTexts& texts);

}  // namespace swiss::scoring

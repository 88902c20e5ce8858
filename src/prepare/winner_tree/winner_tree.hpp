#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace swiss::prepare {

// Every ordered list of the suite goes through one knock-out tree, and the tree, not only
// the comparison, decides the order of entries that tie completely: the left node wins
// every tied match, so tied entries come out by the bit-reversed number of their leaf
// (for eight tied entries: positions 1, 5, 3, 7, 2, 6, 4, 8). Each list's variant supplies
// its comparison and says whether it takes the extraction order as it comes or reversed.

// Leaves of the tree for n entries: the smallest power of two that is at least n and 2.
std::size_t leafCount(std::size_t n);

// Whether the entry at the right node of a match beats the one at the left node; both are
// list positions counted from 0.
using RightBeatsLeft = std::function<bool(std::size_t left, std::size_t right)>;

// The list positions (from 0) of n entries in the order the tree extracts them.
std::vector<std::size_t> extractionOrder(std::size_t n, const RightBeatsLeft& rightBeats);

// The entries in extraction order; `rightBeats(left, right)` compares two entries.
template <typename Entry, typename Compare>
std::vector<Entry> winnerTreeOrder(const std::vector<Entry>& entries, Compare rightBeats) {
    const auto order = extractionOrder(
        entries.size(), [&](std::size_t left, std::size_t right) { return rightBeats(entries[left], entries[right]); });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t position : order) {
        sorted.push_back(entries[position]);
    }
    return sorted;
}

}  // namespace swiss::prepare

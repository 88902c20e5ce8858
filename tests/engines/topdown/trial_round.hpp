#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/topdown/topdown.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::engines::topdown::testing {

struct Setting : trial::PlaySetting {
    double budget = 100000;
};

// The inputs of the next round of a seeded tournament, the pairing order as the line-up
// writes it.
TopDownInputs nextRound(const trial::TrialTournament& t, const Setting& s);

// FNV-1a over every board of every round.
class Signature {
public:
    void add(std::uint64_t value);
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace swiss::engines::topdown::testing

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/median/median.hpp"
#include "engines/trial/round_check.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::engines::median::testing {

using Setting = trial::PlaySetting;
using trial::PlayedOut;

// The engine's inputs for the tournament's next round, as the line-up leaves them.
MedianInputs inputsOf(const trial::TrialTournament& t, const Setting& setting);

// Pairs and plays every round of the setting, noting what no pairing may do.
PlayedOut playOut(const Setting& setting, const Shortcuts& shortcuts = {}, SearchCounts* counts = nullptr);

}  // namespace swiss::engines::median::testing

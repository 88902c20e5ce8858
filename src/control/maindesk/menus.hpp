#pragma once

#include <string_view>

#include "control/maindesk/session.hpp"

namespace swiss::control {

// The three list menus start the list programs with their output device.
Choice runListMenu(Session& session, OutputDevice device);

// The administration menu with its heading, until a choice leaves it.
Choice runAdministration(Session& session);
// Its item lines, which the main screen also shows for a slot without players.
void showAdministrationItems(const Session& session);
// Reads one administration answer. An answer that asks again yields nullopt.
std::optional<Choice> administrationChoice(Session& session, std::string_view answer);

// The pairing dialogues, then LINEUP with `job` (a pairing or the pairing order list);
// nullopt when the director chose no pairing system.
std::optional<Choice> startPairing(Session& session, HandOver job);

// The main item and administration item that pair: both refuse once 17 rounds are posted,
// since there is no room for an 18th and its board count would overwrite the club count.
bool roundFits(const Session& session);
void showNoRoundFits(const Session& session);

}  // namespace swiss::control

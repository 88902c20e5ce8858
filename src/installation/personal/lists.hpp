#pragma once

#include "installation/personal/session.hpp"

namespace swiss::installation {

// The players, a page at a time; a player's number opens his form.
void listAndEditPlayers(Personal& personal);

// New clubs one after another, each saved at once, until a name is left empty.
void enterNewClubs(Personal& personal);

// The clubs, a page at a time; a club's number asks for its new name.
void renameClubs(Personal& personal);

}  // namespace swiss::installation

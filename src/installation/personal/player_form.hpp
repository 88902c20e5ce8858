#pragma once

#include "installation/personal/session.hpp"

namespace swiss::installation {

// New players one after another, each saved as soon as his last field is answered, until
// the director leaves a name empty (or 999 players are entered).
void enterNewPlayers(Personal& personal);

// The form of player `number` with his present values; Enter keeps each of them. He is
// saved when something changed.
void changePlayer(Personal& personal, int number);

}  // namespace swiss::installation

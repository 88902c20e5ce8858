#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// The participant lists: six lists chosen from a menu of their own, on the device that
// MAINDESK hands over. A printed or written list ends the run; the screen list goes back
// to the menu.
ProgramEntry entrantsProgram();

}  // namespace swiss::lists

#pragma once

#include <filesystem>
#include <string_view>

namespace swiss::engines::trial {

// A fresh, empty folder `name` for a run of the real programs: in `memory` where it can be
// made there, so that every flush of every saved file costs nothing, else in the temporary
// folder. A bare root may have the memory folder without letting its user write in it.
// Throws std::filesystem::filesystem_error when the temporary folder refuses it too.
std::filesystem::path scratchFolder(std::string_view name, const std::filesystem::path& memory = "/dev/shm");

}  // namespace swiss::engines::trial

#pragma once

#include <filesystem>
#include <string_view>

namespace swiss {

// The folder of the running executable, where the other programs of the suite lie.
std::filesystem::path programFolder();

// Replaces the running program by the one of that name beside it, started without
// arguments; the working directory and the keyboard pass on. Run-time error 53 when there
// is no such program.
[[noreturn]] void startProgram(std::string_view name);

}  // namespace swiss

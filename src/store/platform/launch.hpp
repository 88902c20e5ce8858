#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace swiss {

// The folder of the running executable, where the other programs of the suite lie.
std::filesystem::path programFolder();

// Holds the folder for the chain of programs that this one belongs to: the first program
// takes a lock on it that every program it starts inherits and that ends with the last
// process, so nothing is left to clear by hand. False when another chain holds it. A
// folder that cannot be locked at all (a file system without locks) is not refused.
// `meanwhile` runs after this program's own attempt failed and before it looks for its
// chain's lock: where another chain may end, which a test makes happen there.
[[nodiscard]] bool holdFolder(const std::filesystem::path& folder, const std::function<void()>& meanwhile = {});

// Replaces the running program by the one of that name beside it, started without
// arguments; the working directory and the keyboard pass on. Run-time error 53 when there
// is no such program.
[[noreturn]] void startProgram(std::string_view name);

}  // namespace swiss

#pragma once

#include <string_view>

#include "store/text/screen_texts.hpp"

namespace swiss {

// The whole content of one installed screen text file, as SETUP writes it: the build's own
// wording, which a program can show before, or without, the folder's text files. It is
// generated from the screen text source and linked with the programs' frame.
std::string_view installedTextFile(TextFile file);

}  // namespace swiss

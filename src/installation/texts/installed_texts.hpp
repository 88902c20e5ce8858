#pragma once

#include <string_view>

#include "store/text/screen_texts.hpp"

namespace swiss {

// The whole content of one installed screen text file, as SETUP writes it.
std::string_view installedTextFile(TextFile file);

}  // namespace swiss

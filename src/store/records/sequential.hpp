#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace swiss {

// Sequential files hold one number per line in number text form. Reading names the file in
// its errors: fewer lines than needed is error 62, a value that is no number (or does not
// fit its field) is error 13.

std::vector<long> readNumbers(std::string_view content, const std::string& file, std::size_t count);
std::vector<float> readReals(std::string_view content, const std::string& file, std::size_t count);

std::string numberLines(const std::vector<long>& values);
std::string realLines(const std::vector<float>& values);

// Checks that a value fits a signed 16-bit field; error 13 naming the file when not.
long fitting16Bits(long value, const std::string& file);

}  // namespace swiss

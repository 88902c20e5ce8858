/*
 * Cuts the system clock's time to a whole day and takes its year.
 */
#include "store/platform/clock.hpp"

#include <chrono>

namespace swiss {

int currentYear() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day{today}.year());
}

}  // namespace swiss

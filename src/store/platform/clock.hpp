#pragma once

namespace swiss {

// The calendar year of the system clock (UTC); the one place that asks the clock for a date.
int currentYear();

}  // namespace swiss

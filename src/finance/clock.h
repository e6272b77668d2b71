#pragma once

#include "finance/financial_types.h"

#include <functional>

namespace calvora {

/// Today's date on the system clock (local time), as a day number.
TDateTime SystemToday();

/// Where a part that needs today's date reads it; tests give a fixed date.
using TClock = std::function<TDateTime()>;

} // namespace calvora

#include "finance/clock.h"

#include "finance/date_math.h"

#include <ctime>

namespace calvora {

TDateTime SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace calvora

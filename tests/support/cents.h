#pragma once

// Money rounded to cents apart from the engine, for expected figures the tests
// compute themselves.

#include <cmath>

namespace calvora::testing {

/// Money rounded to cents, half away from zero; the 1e-9 keeps a half cent
/// that binary arithmetic lands a hair below from rounding down.
inline long double Cents(long double x) {
    return std::copysign(std::floor(std::fabs(x) * 100.0L + 0.5L + 1e-9L) / 100.0L, x);
}

} // namespace calvora::testing

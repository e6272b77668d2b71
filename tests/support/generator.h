#pragma once

#include <cmath>
#include <cstdint>

namespace calvora::testing {

/// Small deterministic generator (splitmix64), the same on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : m_state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    double LogUniform(double low, double high) { return low * std::pow(high / low, Uniform()); }

private:
    std::uint64_t m_state;
};

} // namespace calvora::testing

#include "finance/root_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calvora {

namespace {

constexpr Extended kGrowth = 1.6L;
constexpr Extended kEpsilon = std::numeric_limits<Extended>::epsilon();
// Halvings tried when a probe lands where f is not finite.
constexpr int kPullBacks = 60;

bool OppositeSigns(Extended x, Extended y) {
    return (x < 0 && y > 0) || (x > 0 && y < 0);
}

// Evaluates f and counts it against the budget.
class Probe {
public:
    Probe(const std::function<Extended(Extended)>& f, RootSearchResult& result, int budget)
        : m_f(f)
        , m_result(result)
        , m_budget(budget) {}

    bool Exhausted() const { return m_result.Evaluations >= m_budget; }

    Extended operator()(Extended x) {
        ++m_result.Evaluations;
        return m_f(x);
    }

    /// f at `to`, pulled back halfway toward `from` while it is not finite;
    /// `to` ends as the point evaluated.
    Extended Finite(Extended from, Extended& to) {
        Extended value = (*this)(to);
        for (int i = 0; i < kPullBacks && !std::isfinite(value) && !Exhausted(); ++i) {
            to = from + (to - from) / 2;
            value = (*this)(to);
        }
        return value;
    }

private:
    const std::function<Extended(Extended)>& m_f;
    RootSearchResult& m_result;
    int m_budget;
};

// Brent's method on a bracket [a, b] with f(a), f(b) of opposite signs.
void Narrow(Probe& probe, Extended a, Extended fa, Extended b, Extended fb,
            const RootSearchLimits& limits, RootSearchResult& result) {
    Extended c = b;
    Extended fc = fb;
    Extended d = 0;
    Extended e = 0;
    while (true) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        result.Root = b;
        result.Value = fb;
        const Extended tolerance = 2 * kEpsilon * std::fabs(b) + limits.XAccuracy / 2;
        const Extended middle = (c - b) / 2;
        if (std::fabs(middle) <= tolerance || std::fabs(fb) <= limits.FAccuracy) {
            result.Converged = true;
            return;
        }
        if (probe.Exhausted() || !std::isfinite(fb)) {
            return;
        }
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two
            // distinct points are known.
            const Extended s = fb / fa;
            Extended p = 0;
            Extended q = 0;
            if (a == c) {
                p = 2 * middle * s;
                q = 1 - s;
            } else {
                const Extended qa = fa / fc;
                const Extended r = fb / fc;
                p = s * (2 * middle * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            }
            p = std::fabs(p);
            const Extended bound =
                std::min(3 * middle * q - std::fabs(tolerance * q), std::fabs(e * q));
            if (2 * p < bound) {
                e = d;
                d = p / q;
            } else {
                d = middle;
                e = d;
            }
        } else {
            d = middle;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tolerance ? d : std::copysign(tolerance, middle);
        fb = probe(b);
    }
}

} // namespace

RootSearchResult FindRoot(const std::function<Extended(Extended)>& f, Extended guess, Extended step,
                          const RootSearchLimits& limits) {
    RootSearchResult result;
    Probe probe(f, result, limits.MaxEvaluations);
    Extended lower = limits.Lower;
    Extended upper = limits.Upper;
    const auto clamp = [&](Extended x) { return std::clamp(x, lower, upper); };

    Extended a = clamp(guess);
    Extended fa = probe(a);
    result.Root = a;
    result.Value = fa;
    if (!std::isfinite(fa)) {
        return result;
    }
    if (std::fabs(fa) <= limits.FAccuracy) {
        result.Bracketed = result.Converged = true;
        return result;
    }
    Extended b = clamp(guess + step);
    if (b == a) {
        b = clamp(guess - step);
    }
    Extended fb = probe.Finite(a, b);

    // Grow the interval until the values change sign, moving the end whose
    // value is nearer zero; an end stuck at a bound lets the other one move.
    while (std::isfinite(fa) && std::isfinite(fb) && !OppositeSigns(fa, fb) && fb != 0) {
        const bool aNearer = std::fabs(fa) < std::fabs(fb);
        const bool aStuck = a == lower || a == upper;
        const bool bStuck = b == lower || b == upper;
        if ((aStuck && bStuck) || probe.Exhausted()) {
            return result;
        }
        Extended& end = (aNearer && !aStuck) || bStuck ? a : b;
        Extended& value = &end == &a ? fa : fb;
        const Extended other = &end == &a ? b : a;
        Extended moved = clamp(end + kGrowth * (end - other));
        const Extended reached = moved;
        value = probe.Finite(end, moved);
        // Beyond a point where f is not finite the search does not go again.
        if (moved != reached) {
            (reached > end ? upper : lower) = moved;
        }
        end = moved;
        if (std::fabs(value) < std::fabs(result.Value)) {
            result.Root = end;
            result.Value = value;
        }
    }
    if (!std::isfinite(fb) || !std::isfinite(fa)) {
        return result;
    }
    result.Bracketed = true;
    if (fb == 0) {
        result.Root = b;
        result.Value = 0;
        result.Converged = true;
        return result;
    }
    Narrow(probe, a, fa, b, fb, limits, result);
    return result;
}

} // namespace calvora

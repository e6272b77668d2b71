#pragma once

#include "finance/financial_types.h"

#include <functional>

namespace calvora {

/// Bounds and stopping rules of a root search.
struct RootSearchLimits {
    /// The search never evaluates the function outside [Lower, Upper].
    Extended Lower = -1;
    Extended Upper = 1;
    /// Done when the bracket around the root is narrower than this.
    Extended XAccuracy = 1e-15L;
    /// Done when |f| at the best point is at most this.
    Extended FAccuracy = 0;
    /// Evaluations of the function allowed in all (bracketing included).
    int MaxEvaluations = 100;
};

/// What a root search found. Root is the best point evaluated (the one with
/// the smallest |f| inside the last bracket); Value is f there.
struct RootSearchResult {
    Extended Root = 0;
    Extended Value = 0;
    int Evaluations = 0;
    /// Two points with values of opposite sign (or a zero) were found.
    bool Bracketed = false;
    /// Bracketed and narrowed down to XAccuracy or FAccuracy.
    bool Converged = false;
};

/// Finds a root of f near guess: first a bracket, grown geometrically from
/// [guess, guess + step] toward the end whose value is smaller in magnitude and
/// kept inside [Lower, Upper]; then Brent's method (bisection, secant and
/// inverse quadratic steps, every step inside the bracket). A point where f is
/// not finite shrinks that end of the search back toward the other. The search
/// never throws; the caller decides what a result that did not converge means.
RootSearchResult FindRoot(const std::function<Extended(Extended)>& f, Extended guess, Extended step,
                          const RootSearchLimits& limits);

} // namespace calvora

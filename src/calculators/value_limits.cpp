#include "calculators/value_limits.h"

#include "finance/finance_equations.h"
#include "persistence/number_text.h"

#include <cmath>
#include <string>

namespace calvora {

namespace {

void Require(std::initializer_list<TNamedValue> values, Extended limit, std::string_view rule) {
    for (const TNamedValue& value : values) {
        // Written so that NaN fails as well.
        if (!(std::fabs(value.Value) < limit))
            throw EConvertError(std::string(kOutOfRangeMessage) + "\r\n" + std::string(value.Name) +
                                ": " + std::string(rule));
    }
}

} // namespace

void RequireMoneyInputs(std::initializer_list<TNamedValue> amounts) {
    Require(amounts, kMoneyInputLimit, "at most 999,999,999.99 either way.");
}

void RequirePercentInputs(std::initializer_list<TNamedValue> percents) {
    Require(percents, kPercentInputLimit, "at most 99.9999 % either way.");
}

void RequireShownResults(std::initializer_list<TNamedValue> results) {
    Require(results, kRoundMoneyLimit, "the result is too large to show.");
}

} // namespace calvora

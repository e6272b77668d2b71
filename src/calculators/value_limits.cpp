#include "calculators/value_limits.h"

#include "finance/finance_equations.h"
#include "persistence/number_text.h"

#include <cmath>
#include <string>

namespace calvora {

namespace {

void Require(std::initializer_list<TNamedValue> values, Extended limit, const char* rule) {
    for (const TNamedValue& value : values) {
        // Written so that NaN fails as well.
        if (!(std::fabs(value.Value) < limit))
            throw EConvertError(OutOfRangeMessage() + "\r\n" +
                                TranslateText("ValueLimits", std::string(value.Name)) + ": " +
                                TranslateText("ValueLimits", rule));
    }
}

} // namespace

std::string OutOfRangeMessage() {
    return TranslateText("ValueLimits", std::string(kOutOfRangeMessage));
}

void RequireMoneyInputs(std::initializer_list<TNamedValue> amounts) {
    Require(amounts, kMoneyInputLimit,
            CV_TR_NOOP("ValueLimits", "at most 999,999,999.99 either way."));
}

void RequirePercentInputs(std::initializer_list<TNamedValue> percents) {
    Require(percents, kPercentInputLimit,
            CV_TR_NOOP("ValueLimits", "at most 99.9999 % either way."));
}

void RequireShownResults(std::initializer_list<TNamedValue> results) {
    Require(results, kRoundMoneyLimit,
            CV_TR_NOOP("ValueLimits", "the result is too large to show."));
}

} // namespace calvora

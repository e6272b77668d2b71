#pragma once

#include "finance/financial_types.h"
#include "finance/translation.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace calvora {

/// What a value that no field can hold is refused with (in English; shown through
/// OutOfRangeMessage).
inline constexpr std::string_view kOutOfRangeMessage =
    CV_TR_NOOP("ValueLimits", "Value is not within required range");

/// kOutOfRangeMessage in the interface language.
std::string OutOfRangeMessage();

/// Money amounts are taken below this magnitude: the nine integer digits of a
/// money field.
inline constexpr Extended kMoneyInputLimit = 1e9L;
/// Rates and percentages (in percent) are taken below this magnitude: the two
/// integer digits of a rate field.
inline constexpr Extended kPercentInputLimit = 100;

/// A value under the name the user knows it by; names in the catalogue under the context
/// "ValueLimits" are shown in the interface language.
struct TNamedValue {
    std::string_view Name;
    Extended Value;
};

/// Raises EConvertError kOutOfRangeMessage, naming on a second line the first
/// amount that is not a number or not below kMoneyInputLimit either way.
void RequireMoneyInputs(std::initializer_list<TNamedValue> amounts);
/// The same for rates and percentages in percent, below kPercentInputLimit
/// either way.
void RequirePercentInputs(std::initializer_list<TNamedValue> percents);
/// The same for results: a figure that is not a number, or so large that money
/// rounding cannot keep it to the cent (kRoundMoneyLimit), is never shown.
void RequireShownResults(std::initializer_list<TNamedValue> results);

} // namespace calvora

#pragma once

#include "finance/financial_types.h"

#include <cstdint>
#include <type_traits>

namespace calvora {

/// How often payments fall due: the periodic `Frequency` codes 1..11.
enum class TPaymentFrequency : std::uint8_t {
    Daily = fqDaily,
    Weekly = fqWeekly,
    BiWeekly = fqBiWeekly,
    TwiceMonthly = fqTwiceMonthly,
    Every4Weeks = fqEvery4Weeks,
    Monthly = fqMonthly,
    BiMonthly = fqBiMonthly,
    Quarterly = fqQuarterly,
    FourMonth = fqFourMonth,
    Semiannually = fqSemiannually,
    Annually = fqAnnually,
};

/// How often interest compounds: continuously (code 0), at one of the
/// periodic frequencies (codes 1..11, see CompoundingEvery) or exactly, as
/// simple interest by the day (code 12).
enum class TCompounding : std::uint8_t {
    Continuous = fqContinuous,
    Exact = fqExact,
};

/// Compounding at a periodic frequency.
constexpr TCompounding CompoundingEvery(TPaymentFrequency frequency) {
    return static_cast<TCompounding>(frequency);
}

/// When the first payment falls: one period after the loan date (arrears) or
/// on it (advance).
enum class TPaymentTiming : std::uint8_t { Arrears = 0, Advance = 1 };

/// The `AmortizationMethod` of a loan.
enum class TAmortMethod : std::uint8_t {
    Normal = amNormal,
    Canadian = amCanadian,
    FixedPrincipal = amFixedPrincipal,
    InterestOnly = amInterestOnly,
    NoInterest = amNoInterest,
    Rule78 = amRule78,
};

/// Which input a calculation solved. The codes are those of `LastSolved`.
enum class SolvedFor : std::uint8_t {
    None = 0,
    Amount = 1,
    Periods = 2,
    Rate = 3,
    Payment = 4,
    BalloonPeriod = 9,
    Balloon = 10,
};

/// The numeric code of a typed value, for the schedule engine, the settings
/// and the error catalogue.
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> Code(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The payment period list shows the codes from 1 on: row 0 is "Daily".
constexpr TPaymentFrequency PaymentFrequencyAtRow(int row) {
    return static_cast<TPaymentFrequency>(row + 1);
}
constexpr int RowOf(TPaymentFrequency frequency) {
    return Code(frequency) - 1;
}

/// The compounding, timing and method lists show their codes from 0 on.
constexpr TCompounding CompoundingAtRow(int row) {
    return static_cast<TCompounding>(row);
}
constexpr TPaymentTiming PaymentTimingAtRow(int row) {
    return static_cast<TPaymentTiming>(row);
}
constexpr TAmortMethod AmortMethodAtRow(int row) {
    return static_cast<TAmortMethod>(row);
}
constexpr int RowOf(TCompounding compounding) {
    return Code(compounding);
}
constexpr int RowOf(TPaymentTiming timing) {
    return Code(timing);
}
constexpr int RowOf(TAmortMethod method) {
    return Code(method);
}

/// Rates are fractions inside the calculators (0.06 for 6 %); a person reads
/// and types percent, and the settings keep percent.
constexpr Extended FractionOfPercent(Extended percent) {
    return percent / 100;
}
constexpr Extended PercentOfFraction(Extended fraction) {
    return fraction * 100;
}

} // namespace calvora

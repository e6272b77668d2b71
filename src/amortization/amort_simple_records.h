#pragma once

#include "calculators/choice_field.h"
#include "finance/financial_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

/// The amortization window's values, exchanged with the buffer.
struct TcalcAmortSimpleTransferRec {
    /// Captions; rows 0..8 and 12 are used (see InitTransfer).
    std::array<std::string, 16> Labels;
    /// Loan amount, money.
    double Amount = 0;
    /// Number of payments.
    std::int32_t Periods = 0;
    /// Annual rate in percent.
    float AnnualRate = 0;
    /// Day numbers (date part only).
    TDateTime OriginationDate = 0;
    TDateTime FirstPaymentDate = 0;
    /// Payment list position (frequency code - 1) and compounding list position
    /// (the compounding code).
    ChoiceField PaymentPeriod;
    ChoiceField Compounding;
    /// Points in percent of the loan amount.
    float Points = 0;
};

/// The Options page: which values a new window starts from, and the defaults.
struct TcalcAmortSimpleOptionsTransferRec {
    bool LastEntered = true;
    bool Defaults = false;
    bool Local = false;
    bool Global = false;
    bool Publishers = true;
    /// Captions of rate, points, amortization method, payment period,
    /// compounding, year length and points paid.
    std::vector<std::string> Labels;
    /// Percent.
    float DefaultRate = 0;
    float DefaultPoints = 0;
    ChoiceField DefaultAmortMethod;
    ChoiceField DefaultPaymentPeriod;
    ChoiceField DefaultCompounding;
    ChoiceField DefaultYearLength;
    ChoiceField DefaultPointsPaid;
    std::array<std::string, 3> Notes;
};

/// What a data file of the tool says it is.
struct TAmortStreamHeader {
    /// At most 16 characters.
    std::string Calculator = "Simple Amort";
    std::uint8_t MajorVersion = 1;
    std::uint8_t MinorVersion = 0;
};

/// Settings the tool carries for its data file and copied text; they do not
/// enter the calculation.
struct TAmortCarriedSettings {
    std::uint8_t Acceleration = 0;
    std::uint8_t WeekendAdjustment = 0;
    std::uint8_t RoundingMethod = 0;
    bool ApplyUSRule = false;
    std::uint8_t MonthEndAdjustment = 0;
    std::uint8_t TwiceMonthlyDays = 0;
    std::uint8_t OddDaysCalc = 0;
    std::uint8_t ShortPeriodCalc = 0;
    std::uint8_t PaymentTiming = 0;
};

/// Loan figures kept only to be saved with the loan record.
struct TAmortCarriedFigures {
    std::int32_t InitialInterestOnlyPeriods = 0;
    std::int32_t BalloonPeriod = 0;
    Extended BalloonPayment = 0;
    Extended OneTimeFees = 0;
    Extended OddPeriodInterest = 0;
    std::int32_t OddDays = 0;
    bool ForcePaymentCalculation = true;
    bool RecalculatePaymentAfterZero = true;
    bool OptimizePayments = false;
};

/// A payment of principal beyond the scheduled payment: one-off on Date, or
/// recurring from Date every unit of Frequency, Count times (0: until the loan
/// is paid off).
struct TAmortExtraPayment {
    TDateTime Date = 0;
    /// Money of each payment.
    double Amount = 0;
    bool Recurring = false;
    /// `Frequency` code of a recurring payment (weekly to annually).
    std::uint8_t Frequency = fqMonthly;
    std::int32_t Count = 0;

    bool operator==(const TAmortExtraPayment&) const = default;
};

/// How a schedule ends: the date and number of its last regular payment (the
/// rows that carry a scheduled payment), and what it pays in all.
struct TAmortPayoff {
    TDateTime PayoffDate = 0;
    std::int32_t Payments = 0;
    Extended TotalPayments = 0;
    Extended TotalInterest = 0;
    Extended TotalExtra = 0;
};

/// The loan with and without its extra payments.
struct TAmortExtraSavings {
    TAmortPayoff Without;
    TAmortPayoff With;
    /// Without.TotalInterest - With.TotalInterest.
    Extended InterestSaved = 0;
    /// Scheduled payments no longer due.
    std::int32_t PaymentsSaved = 0;
    /// Whole months from the payoff with extras to the payoff without.
    std::int32_t MonthsSaved = 0;
};

/// Payments, interest and principal of a selection of rows, with the running
/// totals at its last row.
struct TAmortTotals {
    std::int32_t FirstPeriod = 0;
    std::int32_t LastPeriod = 0;
    Extended Payments = 0;
    Extended Interest = 0;
    Extended Principal = 0;
    Extended RunningPayments = 0;
    Extended RunningInterest = 0;
    Extended RunningPrincipal = 0;
};

} // namespace calvora

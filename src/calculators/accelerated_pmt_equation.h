#pragma once

#include "calculators/loan_equation_base.h"

#include <cstdint>

namespace calvora {

/// A loan and the extra amount paid from a given payment on.
struct TAcceleratedInputs {
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.06 for 6 %).
    double AnnualRate = 0;
    /// Payment number from which the extra amount is added (1 = every payment).
    std::int32_t ExtraStart = 0;
    Extended ExtraAmount = 0;
    TLoanTerms Terms;
};

/// The regular payment, the term with the extra amount and the interest the
/// extra amount saves.
struct TAcceleratedResult {
    Extended Payment = 0;
    std::int32_t NewPeriods = 0;
    Extended InterestSaved = 0;
};

/// A loan whose payment is raised by an extra amount from a given payment on:
/// finds the regular payment, the shorter term and the interest saved.
class TequAcceleratedPmt : public TequLoanEquation {
public:
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.06 for 6 %).
    double AnnualRate = 0;
    /// Payment number from which the extra amount is added (1 = every payment).
    std::int32_t ExtraStart = 0;
    Extended ExtraAmount = 0;
    /// Results: the regular payment, the term with the extra amount and the
    /// interest the extra amount saves.
    Extended Payment = 0;
    std::int32_t NewPeriods = 0;
    Extended InterestSaved = 0;

    /// Runs of one schedule: the regular loan (payment unknown, last payment
    /// adjusted); the same loan paying Payment + ExtraAmount from payment
    /// ExtraStart on with the number of those payments unknown; then that
    /// number of payments with the last one cut to what is still owed, whose
    /// interest is the payments less the amount. Raises 1045, 1048, 1049, 1043
    /// (ExtraStart below 1), 1075 (ExtraStart above Periods), 1046 (more than
    /// 32767 payments), EConvertError "Value is not within required range" for
    /// an amount or rate beyond the fields or a result too large to show, and
    /// the schedule's errors.
    TAcceleratedResult Calculate(const TAcceleratedInputs& inputs);

private:
    void Validate() const;
    /// The loan event, ExtraStart - 1 regular payments and raisedCount raised
    /// payments (-1: their number is the unknown).
    void BuildRaisedEvents(const TCashInputClass& loan, Extended regularPayment,
                           std::int32_t raisedCount, Extended raisedPayment);
};

} // namespace calvora

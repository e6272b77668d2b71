#pragma once

#include "calculators/loan_equation_base.h"

#include <cstdint>

namespace calvora {

/// A loan and the payment after which its balance is wanted; every value must
/// be given.
struct TRemainingBalanceInputs {
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.06 for 6 %).
    Extended AnnualRate = 0;
    std::int32_t BalanceAfter = 0;
    TLoanTerms Terms;
};

/// The periodic payment and the balance after payment BalanceAfter.
struct TRemainingBalanceResult {
    Extended Payment = 0;
    Extended Balance = 0;
};

/// The balance still owed after a given payment of a loan whose payment is
/// found first. Every input must be given; the payment is always solved.
class TequRemainingBalance : public TequLoanEquation {
public:
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.06 for 6 %).
    Extended AnnualRate = 0;
    /// Payment number after which the balance is wanted.
    std::int32_t BalanceAfter = 0;
    /// Results: the periodic payment and the balance after payment BalanceAfter.
    Extended Payment = 0;
    Extended Balance = 0;

    /// Raises 1045 (an input is zero), 1048, 1049, 401 (BalanceAfter not below
    /// Periods), 1046 (more than 32767 payments), 1033 (a negative BalanceAfter),
    /// EConvertError "Value is not within required range" (an amount or rate
    /// beyond the fields, a result too large to show) and the schedule's errors.
    TRemainingBalanceResult Calculate(const TRemainingBalanceInputs& inputs);

private:
    void Validate() const;
};

} // namespace calvora

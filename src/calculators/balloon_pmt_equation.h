#pragma once

#include "calculators/loan_equation_base.h"

#include <cstdint>

namespace calvora {

/// The values of a balloon loan; a zero marks the unknown. The terms' method
/// is not used.
struct TBalloonInputs {
    Extended Amount = 0;
    /// A fraction (0.08 for 8 %).
    double AnnualRate = 0;
    Extended Payment = 0;
    /// Payment number at which the balloon is paid.
    std::int32_t BalloonPeriod = 0;
    Extended Balloon = 0;
    TLoanTerms Terms;
};

/// A balloon loan after its calculation.
struct TBalloonResult {
    Extended Amount = 0;
    /// A fraction.
    double AnnualRate = 0;
    Extended Payment = 0;
    std::int32_t BalloonPeriod = 0;
    /// What the last row really pays.
    Extended Balloon = 0;
    Extended TotalInterest = 0;
    calvora::SolvedFor Solved = calvora::SolvedFor::None;
};

/// Regular payments followed by a final balloon payment. Solves the loan
/// amount, the rate, the payment, the balloon amount or the period at which a
/// given balloon falls due. The method is always "Normal".
class TequBalloonPmt : public TequLoanEquation {
public:
    Extended Amount = 0;
    /// A fraction on input and when solved (0.08 for 8 %).
    double AnnualRate = 0;
    Extended Payment = 0;
    /// Payment number at which the balloon is paid.
    std::int32_t BalloonPeriod = 0;
    /// The final payment; after a calculation, what the last row really pays.
    Extended Balloon = 0;
    /// A balloon amount or a balloon period was given.
    bool HasBalloon = false;
    /// Interest of the rows up to and including the balloon: the payments less
    /// the amount.
    Extended TotalInterest = 0;
    /// Nothing, the amount, the rate, the payment, the balloon period or the
    /// balloon.
    calvora::SolvedFor SolvedFor = calvora::SolvedFor::None;

    /// Raises 1045 (more than one unknown), 1046 (neither a balloon amount nor a
    /// balloon period, a negative balloon period, or a balloon on the first
    /// payment, which leaves no regular payments), EConvertError "Value is not
    /// within required range" (an amount or rate beyond the fields, a result
    /// too large to show; the buffers then keep their values) and the
    /// schedule's errors.
    TBalloonResult Calculate(const TBalloonInputs& inputs);

private:
    calvora::SolvedFor Validate() const;
    void BuildEvents();
    /// The balloon period and amount that replace the tail of a loan paid off
    /// by level payments.
    void FindBalloonPeriod(const TCash_Schedule_Base& schedule);
    /// Interest of the level loan's rows up to the fitted balloon period.
    Extended FittedInterest(const TCash_Schedule_Base& schedule) const;
};

} // namespace calvora

#pragma once

#include "calculators/loan_equation_base.h"

#include <cstdint>
#include <string_view>

namespace calvora {

/// The values of a plain loan; a zero marks the unknown.
struct TLoanInputs {
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.08 for 8 %).
    double AnnualRate = 0;
    Extended Payment = 0;
    TLoanTerms Terms;
};

/// A plain loan after its calculation: the four values, one of them solved,
/// and the interest over the whole schedule.
struct TLoanResult {
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction.
    double AnnualRate = 0;
    Extended Payment = 0;
    Extended TotalInterest = 0;
    calvora::SolvedFor Solved = calvora::SolvedFor::None;
};

/// A plain loan: amount, number of payments, annual rate and periodic payment,
/// one of which is solved. A zero input (amount or payment below 0.01, count 0,
/// rate below 0.0001 unless the method is "No Interest") marks the unknown.
class TequLoan : public TequLoanEquation {
public:
    Extended Amount = 0;
    std::int32_t Periods = 0;
    /// A fraction (0.08 for 8 %), given or solved.
    double AnnualRate = 0;
    Extended Payment = 0;
    /// Interest over the whole schedule.
    Extended TotalInterest = 0;
    /// What the last calculation solved: nothing, the amount, the number of
    /// payments, the rate or the payment. A calculation with no zero input
    /// keeps the previous value and so solves the same value again.
    calvora::SolvedFor SolvedFor = calvora::SolvedFor::None;

    /// Solves the one zero input. Raises 1045 (more than one unknown), 1048,
    /// 1049 (method rules), 1046 (a count outside 0..32767), EConvertError
    /// "Value is not within required range" (an amount, payment or rate beyond
    /// the fields, a result too large to show) and the schedule's errors; after
    /// an error the results of the previous calculation stay.
    TLoanResult Calculate(const TLoanInputs& inputs);

    /// The values and the interest of the last calculation.
    TLoanResult Result() const;

protected:
    void StoreInputs(const TLoanInputs& inputs);
    /// The one zero input; with none, `whenNoneZero`.
    calvora::SolvedFor FindUnknown(calvora::SolvedFor whenNoneZero) const;
    /// Runs the loan with SolvedFor as the unknown and writes the solved value.
    void SolveLoan();
    /// A financed purchase: solves the one zero input or, with none, the payment.
    void SolvePurchaseLoan();
};

/// A purchase price less a cash down payment; the loan's amount may be left 0
/// to follow from them.
struct TDownPaymentInputs {
    Extended Price = 0;
    Extended DownPayment = 0;
    TLoanInputs Loan;
};

struct TDownPaymentResult {
    TLoanResult Loan;
    Extended Price = 0;
    Extended DownPayment = 0;
    /// Interest plus loan amount.
    Extended TotalPaid = 0;
    /// Down payment as a percent of the price, one decimal; 0 without a price.
    Extended DownPercent = 0;
};

/// Raised instead of too many unknowns when a down payment above the price
/// left the loan amount as a second unknown.
inline constexpr std::string_view kDownPaymentAbovePrice = "The down payment exceeds the price.";

/// A purchase price less a cash down payment, financed as a loan (the
/// automobile loan). With no zero input the payment is solved.
class TequLoanLessDownPayment : public TequLoan {
public:
    Extended Price = 0;
    Extended DownPayment = 0;
    /// Interest plus loan amount.
    Extended TotalPaid = 0;
    /// Down payment as a percent of the price, one decimal; 0 without a price.
    Extended DownPercent = 0;

    /// The loan amount is price less down payment when both are given; a down
    /// payment above the price clears both, which leaves the amount to be solved
    /// from the payment; with the payment unknown too, kDownPaymentAbovePrice is
    /// raised. Price and down payment are held to the range of the money fields
    /// as well.
    TDownPaymentResult Calculate(const TDownPaymentInputs& inputs);
};

/// A purchase price less a percentage down; the loan's amount may be left 0
/// to follow from them.
struct TPctDownInputs {
    double Price = 0;
    /// Down payment as a fraction of the price (0.2 for 20 %).
    double DownFraction = 0;
    TLoanInputs Loan;
};

struct TPctDownResult {
    TLoanResult Loan;
    double Price = 0;
    /// A fraction of the price.
    double DownFraction = 0;
    /// Price less loan amount.
    Extended DownPayment = 0;
    /// Interest plus loan amount.
    Extended TotalPaid = 0;
};

/// A purchase price less a percentage down, financed as a loan (the
/// mortgage). With no zero input the payment is solved.
class TequLoanLessPctDown : public TequLoan {
public:
    double Price = 0;
    /// Down payment as a fraction of the price (0.2 for 20 %).
    double DownFraction = 0;
    /// Price less loan amount.
    Extended DownPayment = 0;
    /// Interest plus loan amount.
    Extended TotalPaid = 0;

    /// The loan amount is the price less its down fraction when both are given.
    /// A down fraction of 1 or more without a price raises 1046, since no price
    /// can be derived from it. The price and the down percentage are held to
    /// the range of their fields as well.
    TPctDownResult Calculate(const TPctDownInputs& inputs);
};

} // namespace calvora

/*
 * Builds the mortgage shape and solver: the shared purchase-loan layout with the down payment
 * given as a percent.
 */
#include "calculators/buf_mortgage_loan.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

TbufMortgageLoan::Shape TbufMortgageLoan::MakeShape() {
    return PurchaseLoanShape({"oedPrice", 6290,
                              CV_TR_NOOP("CalculatorFields", "Pr&ice of Real Estate?:"),
                              "PriceValue", false});
}

SolvedFor TbufMortgageLoan::Solve(TransferRec& values, TequLoanLessPctDown& equation,
                                  const TLoanDating& dating) {
    // The down percent is passed as a fraction: 20 becomes 0.2.
    const TPctDownResult result = equation.Calculate({static_cast<double>(values.Price),
                                                      static_cast<double>(values.DownPercent) / 100,
                                                      LoanInputsOf(values, dating)});
    StoreSolvedLoanValue(values, result.Loan);
    values.Price = result.Price;
    values.DownPercent = PercentOfFraction(result.DownFraction);
    // Amount is set after StoreSolvedLoanValue, and TotalPaid after Amount, so the total uses the
    // final loan amount with the interest now in the record.
    values.Amount = result.Loan.Amount;
    values.TotalPaid = values.Amount + values.TotalInterest;
    values.DownPayment = result.DownPayment;
    return result.Loan.Solved;
}

} // namespace calvora

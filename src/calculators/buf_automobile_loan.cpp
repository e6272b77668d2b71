#include "calculators/buf_automobile_loan.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

TbufAutomobileLoan::Shape TbufAutomobileLoan::MakeShape() {
    return PurchaseLoanShape({"oedCarPrice", 6230,
                              CV_TR_NOOP("CalculatorFields", "Pr&ice of Car?:"), "CarPriceValue",
                              true});
}

SolvedFor TbufAutomobileLoan::Solve(TransferRec& values, TequLoanLessDownPayment& equation,
                                    const TLoanDating& dating) {
    const TDownPaymentResult result =
        equation.Calculate({values.Price, values.DownPayment, LoanInputsOf(values, dating)});
    StoreSolvedLoanValue(values, result.Loan);
    values.Amount = result.Loan.Amount;
    values.DownPayment = result.DownPayment;
    values.Price = result.Price;
    values.TotalPaid = result.TotalPaid;
    values.DownPercent = result.DownPercent;
    return result.Loan.Solved;
}

} // namespace calvora

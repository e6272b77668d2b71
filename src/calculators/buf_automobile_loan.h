#pragma once

#include "calculators/buf_purchase_loan.h"
#include "calculators/loan_equation.h"

namespace calvora {

using TcalcAutomobileLoanTransferClass = TPurchaseLoanTransfer;
using TcalcAutomobileLoanOptionsTransferClass = TLoanOptionsRec;

/// The automobile loan calculator's buffer: a car's price less a cash down
/// payment, financed as a loan; the down payment percent is found.
class TbufAutomobileLoan
    : public TCalcBufferOf<TbufAutomobileLoan, TcalcAutomobileLoanTransferClass,
                           TcalcAutomobileLoanOptionsTransferClass> {
public:
    using TCalcBufferOf::TCalcBufferOf;

    /// Solves the zero value among loan amount, number of payments, rate and
    /// payment (the payment when none is zero); the loan amount is the price
    /// less the down payment when both are given.
    void Calculate() override;
    /// The Calc of a values record on `equation` (which keeps what it solved
    /// last), dated `dating`: what Calculate runs with the settings' loan date
    /// and year length, and what the command line runs with its own. The
    /// record changes only when the equation succeeds.
    static SolvedFor Solve(TransferRec& values, TequLoanLessDownPayment& equation,
                           const TLoanDating& dating);

    /// What this calculator keeps, copies, stores and prints.
    static Shape MakeShape();

private:
    TequLoanLessDownPayment m_equation;
};

/// The automobile buffer values that calculated last.
inline TLatestCalculation<TcalcAutomobileLoanTransferClass> LastAutomobileCalculation;

} // namespace calvora

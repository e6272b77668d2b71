#pragma once

#include "calculators/buf_purchase_loan.h"
#include "calculators/loan_equation.h"

namespace calvora {

using TcalcAutomobileLoanTransferClass = TPurchaseLoanTransfer;
using TcalcAutomobileLoanOptionsTransferClass = TLoanOptionsRec;

/// The automobile loan calculator's buffer: a car's price less a cash down
/// payment, financed as a loan; the down payment percent is found.
class TbufAutomobileLoan
    : public TLoanBufferOf<TbufAutomobileLoan, TcalcAutomobileLoanTransferClass,
                           TcalcAutomobileLoanOptionsTransferClass, TequLoanLessDownPayment> {
public:
    using TLoanBufferOf::TLoanBufferOf;

    /// Solves the zero value among loan amount, number of payments, rate and
    /// payment (the payment when none is zero); the loan amount is the price
    /// less the down payment when both are given.
    /// The same on a given record, equation and dating (see TLoanDating).
    static SolvedFor Solve(TransferRec& values, TequLoanLessDownPayment& equation,
                           const TLoanDating& dating);

    /// What this calculator keeps, copies, stores and prints.
    static Shape MakeShape();
};


} // namespace calvora

#pragma once

#include "calculators/buf_purchase_loan.h"
#include "calculators/loan_equation.h"

namespace calvora {

using TcalcMortgageLoanTransferClass = TPurchaseLoanTransfer;
using TcalcMortgageLoanOptionsTransferClass = TLoanOptionsRec;

/// The mortgage calculator's buffer: a property's price less a percentage
/// down, financed as a loan; the down payment amount is found.
class TbufMortgageLoan
    : public TLoanBufferOf<TbufMortgageLoan, TcalcMortgageLoanTransferClass,
                           TcalcMortgageLoanOptionsTransferClass, TequLoanLessPctDown> {
public:
    using TLoanBufferOf::TLoanBufferOf;

    /// Solves the zero value among loan amount, number of payments, rate and
    /// payment (the payment when none is zero); the loan amount is the price
    /// less its percentage down when both are given.
    /// The same on a given record, equation and dating (see TLoanDating).
    static SolvedFor Solve(TransferRec& values, TequLoanLessPctDown& equation,
                           const TLoanDating& dating);

    /// What this calculator keeps, copies, stores and prints.
    static Shape MakeShape();
};


} // namespace calvora

#pragma once

#include "calculators/calc_buffer.h"
#include "calculators/remaining_balance_equation.h"

#include <cstdint>

namespace calvora {

/// Values of the remaining balance calculator.
struct TcalcRemBalTransferRec : TCalcTransferBase {
    Extended Amount = 0;
    std::int16_t Periods = 0;
    /// Percent.
    float AnnualRate = 0;
    ChoiceField PaymentPeriod = PaymentPeriodChoice();
    ChoiceField Compounding = CompoundingChoice();
    ChoiceField PaymentMethod = PaymentMethodChoice();
    ChoiceField AmortMethod = AmortMethodChoice();
    /// Payment number after which the balance is wanted.
    std::int16_t BalanceAfter = 0;
    /// Results: the balance still owed and the periodic payment.
    Extended Balance = 0;
    Extended Payment = 0;
};

using TcalcRemBalOptionsTransferRec = TLoanOptionsRec;

/// The remaining balance calculator's buffer: the payment of a loan and the
/// balance owed after a given payment, both always found anew.
class TbufRemainingBalance
    : public TLoanBufferOf<TbufRemainingBalance, TcalcRemBalTransferRec,
                           TcalcRemBalOptionsTransferRec, TequRemainingBalance> {
public:
    using TLoanBufferOf::TLoanBufferOf;

    /// Finds the periodic payment and the balance after the given payment;
    /// solves nothing else (LastSolved stays none).
    /// The same on a given record, equation and dating (see TLoanDating).
    static SolvedFor Solve(TransferRec& values, TequRemainingBalance& equation,
                           const TLoanDating& dating);

    /// What this calculator keeps, copies, stores and prints.
    static Shape MakeShape();
};


} // namespace calvora

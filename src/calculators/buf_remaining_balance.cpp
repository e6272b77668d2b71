/*
 * Lays out the remaining-balance calculator and computes, on each run, the periodic payment and
 * the balance left after a chosen payment.
 */
#include "calculators/buf_remaining_balance.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcRemBalTransferRec;
using Opt = TcalcRemBalOptionsTransferRec;

} // namespace

TbufRemainingBalance::Shape TbufRemainingBalance::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    // LoanTermRows is called with false here, unlike the loan calculator; the balance-after row
    // (label 7) follows the term rows and prints with linefmt::LongCount.
    std::vector<TFieldRow<Rec>> rows = Joined(
        LoanTermRows<Rec>(0, false),
        {
            PrintedAs(FieldRow("oedBalAfter", TFieldKind::Count, &Rec::BalanceAfter, 7,
                               CV_TR_NOOP("CalculatorFields", "&Balance AFTER Payment? (#):"),
                               "lBalAfterText", 34),
                      linefmt::LongCount),
        });
    rows = Joined(rows, LoanChoiceRows<Rec>(3, 4, 5, 6));
    rows.push_back(ResultRow("oedFV", TFieldKind::Money, &Rec::Balance, 8,
                             CV_TR_NOOP("CalculatorFields", "Remaining Balance:")));
    // The payment is a result here: its caption has no "?".
    rows.push_back(ResultRow("oedPmt", TFieldKind::Money, &Rec::Payment, 9,
                             CV_TR_NOOP("CalculatorFields", "Per&iodic Payment:")));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = LoanOptionLabels();
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    return shape;
}

SolvedFor TbufRemainingBalance::Solve(Rec& values, TequRemainingBalance& equation,
                                      const TLoanDating& dating) {
    // FractionOfPercent turns the rate from percent to a fraction before the call.
    const TRemainingBalanceResult result =
        equation.Calculate({values.Amount, values.Periods, FractionOfPercent(values.AnnualRate),
                            values.BalanceAfter, LoanTermsOf(values, dating)});
    values.Payment = result.Payment;
    values.Balance = result.Balance;
    // None is returned on every run, so no field is marked solved and both results are written
    // each time.
    return SolvedFor::None;
}

} // namespace calvora

#include "calculators/buf_balloon_pmt.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcBallPmtTransferRec;
using Opt = TcalcBallPmtOptionsTransferRec;

} // namespace

TbufBalloonPmt::Shape TbufBalloonPmt::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    const TFieldEntry unknown = Entry(efUnknown);
    std::vector<TFieldRow<Rec>> rows{
        FieldRow("pedPV", TFieldKind::Money, &Rec::Amount, 0,
                 CV_TR_NOOP("CalculatorFields", "&Amount of Loan?:"), "lPVText", 6,
                 SolvedFor::Amount, unknown),
        FieldRow("pedRate", TFieldKind::Rate, &Rec::AnnualRate, 1,
                 CV_TR_NOOP("CalculatorFields", "Annual &Rate?:"), "lRateText", 81, SolvedFor::Rate,
                 unknown),
        PrintedAs(FieldRow("pedPeriodDue", TFieldKind::Count, &Rec::BalloonPeriod, 2,
                           CV_TR_NOOP("CalculatorFields", "Ball&oon Due at Period? (#):"),
                           "BalloonDueatPaymentNo", 328, SolvedFor::BalloonPeriod,
                           Entry(efUnknown | efRoundCount)),
                  linefmt::LongCount),
        FieldRow("pedPmt", TFieldKind::Money, &Rec::Payment, 3,
                 CV_TR_NOOP("CalculatorFields", "Per&iodic Payment?:"), "PeriodicPayment", 271,
                 SolvedFor::Payment, unknown),
        FieldRow("pedFV", TFieldKind::Money, &Rec::Balloon, 4,
                 CV_TR_NOOP("CalculatorFields", "Final &Balloon Payment?:"), "FinalBalloonPayment",
                 86, SolvedFor::Balloon, Entry(efUnknown | efHelpTextAfter)),
    };
    rows = Joined(rows, LoanChoiceRows<Rec>(5, 6, 7));
    rows.push_back(ResultRow("pedInterest", TFieldKind::Money, &Rec::TotalInterest, 8,
                             CV_TR_NOOP("CalculatorFields", "Total Interest Paid:")));
    rows.push_back(CaptionRow<Rec>(9, CV_TR_NOOP("CalculatorFields", "The assumed loan date is:")));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = {CV_TR_NOOP("CalculatorFields", "Payment &Method?:"),
                          CV_TR_NOOP("CalculatorFields", "Compounding Perio&d?:"),
                          CV_TR_NOOP("CalculatorFields", "Payme&nt Period?:"),
                          CV_TR_NOOP("CalculatorFields", "Annual &Rate?:")};
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    shape.CopyValuesTakesResults = false;
    return shape;
}

SolvedFor TbufBalloonPmt::Solve(Rec& values, TequBalloonPmt& equation, const TLoanDating& dating) {
    const TBalloonResult result =
        equation.Calculate({values.Amount, RateFractionOf(values), values.Payment,
                            values.BalloonPeriod, values.Balloon, LoanTermsOf(values, dating)});
    switch (result.Solved) {
    case SolvedFor::Amount:
        values.Amount = static_cast<double>(result.Amount);
        break;
    case SolvedFor::Rate:
        values.AnnualRate = static_cast<float>(PercentOfFraction(result.AnnualRate));
        break;
    case SolvedFor::Payment:
        values.Payment = static_cast<double>(result.Payment);
        break;
    case SolvedFor::BalloonPeriod:
        values.BalloonPeriod = CheckedCount16(result.BalloonPeriod);
        break;
    default:
        break;
    }
    // Solved or given, the balloon shown is what the last payment really is.
    values.Balloon = static_cast<double>(result.Balloon);
    values.TotalInterest = static_cast<double>(result.TotalInterest);
    return result.Solved;
}

} // namespace calvora

#include "calculators/buf_balloon_pmt.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcBallPmtTransferRec;
using Opt = TcalcBallPmtOptionsTransferRec;

} // namespace

TbufBalloonPmt::Shape TbufBalloonPmt::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    shape.Labels = {
        "&Amount of Loan?:",        "Annual &Rate?:",           "Ball&oon Due at Period? (#):",
        "Per&iodic Payment?:",      "Final &Balloon Payment?:", "Payme&nt Period?:",
        "Compounding Perio&d?:",    "Payment &Method?:",        "Total Interest Paid:",
        "The assumed loan date is:"};
    shape.OptionLabels = {
        "Payment &Method?:", "Compounding Perio&d?:", "Payme&nt Period?:", "Annual &Rate?:"};
    shape.Fields = Joined(
        std::vector<TRecField<Rec>>{
            InputField(&Rec::Amount, "lPVText"),
            InputField(&Rec::AnnualRate, "lRateText"),
            InputField(&Rec::BalloonPeriod, "BalloonDueatPaymentNo"),
        },
        LoanChoiceFields<Rec>());
    shape.Fields.push_back(InputField(&Rec::Payment, "PeriodicPayment"));
    shape.Fields.push_back(InputField(&Rec::Balloon, "FinalBalloonPayment"));
    shape.Fields.push_back(ResultField(&Rec::TotalInterest));
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    shape.CopyValuesTakesResults = false;
    shape.Lines = {
        Line(0, linefmt::Money, &Rec::Amount),
        RateLine(1, linefmt::Rate, &Rec::AnnualRate),
        Line(2, linefmt::LongCount, &Rec::BalloonPeriod),
        Line(3, linefmt::Money, &Rec::Payment),
        Line(4, linefmt::Money, &Rec::Balloon),
    };
    shape.Lines = Joined(shape.Lines, LoanChoiceLines<Rec>(5, 6, 7));
    shape.Lines.push_back(Line(8, linefmt::Money, &Rec::TotalInterest));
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

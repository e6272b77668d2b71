#include "calculators/buf_accelerated_pmt.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcAccPmtTransferRec;
using Opt = TcalcAccPmtOptionsTransferRec;

} // namespace

TbufAcceleratedPmt::Shape TbufAcceleratedPmt::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    std::vector<TFieldRow<Rec>> rows = Joined(
        LoanTermRows<Rec>(1, false),
        {
            PrintedAs(FieldRow("oedIncAfter", TFieldKind::Count, &Rec::ExtraStart, 4,
                               CV_TR_NOOP("CalculatorFields", "Increa&se Starts at Period? (#):"),
                               "lIncAfterText", 395),
                      {"%-24s %9d", "\t%-24s\t%16d"}),
            FieldRow("oedExtraPd", TFieldKind::Money, &Rec::ExtraAmount, 5,
                     CV_TR_NOOP("CalculatorFields", "E&xtra Amount Paid?:"), "lExtraPdText", 57),
        });
    rows = Joined(rows, LoanChoiceRows<Rec>(6, 0, 7, 8));
    rows.push_back(ResultRow("oedNewNumPmts", TFieldKind::Count, &Rec::NewPeriods, 9,
                             CV_TR_NOOP("CalculatorFields", "Periods To Pay Off:")));
    rows.push_back(ResultRow("oedIntSaved", TFieldKind::Money, &Rec::InterestSaved, 10,
                             CV_TR_NOOP("CalculatorFields", "Total Interest Saved:")));
    rows.push_back(
        CaptionRow<Rec>(11, CV_TR_NOOP("CalculatorFields", "The assumed loan date is:")));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = LoanOptionLabels();
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    shape.CopyValuesTakesResults = false;
    return shape;
}

SolvedFor TbufAcceleratedPmt::Solve(Rec& values, TequAcceleratedPmt& equation,
                                    const TLoanDating& dating) {
    const TAcceleratedResult result =
        equation.Calculate({values.Amount, values.Periods, RateFractionOf(values),
                            values.ExtraStart, values.ExtraAmount, LoanTermsOf(values, dating)});
    // A negative extra amount can stretch the term beyond a 16-bit count.
    values.NewPeriods = CheckedCount16(result.NewPeriods);
    values.InterestSaved = result.InterestSaved;
    return SolvedFor::None;
}

} // namespace calvora

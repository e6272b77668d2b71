#include "calculators/buf_loan.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcLoanTransferRec;
using Opt = TcalcLoanOptionsTransferRec;

} // namespace

TbufLoan::Shape TbufLoan::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    const TFieldEntry unknown = MayBeUnknown();
    std::vector<TFieldRow<Rec>> rows{
        FieldRow("oedPV", TFieldKind::Money, &Rec::Amount, 0, "&Amount of Loan?:", "lPVText", 6,
                 SolvedFor::Amount, NoNegatives(MayBeUnknown())),
        FieldRow("oedNumPmts", TFieldKind::Count, &Rec::Periods, 1,
                 "&Total Periods? (#):", "lNumPmtsText", 97, SolvedFor::Periods, unknown),
        FieldRow("oedRate", TFieldKind::Rate, &Rec::AnnualRate, 2, "Annual &Rate?:", "lRateText",
                 81, SolvedFor::Rate, unknown),
        FieldRow("oedPmt", TFieldKind::Money, &Rec::Payment, 3, "Per&iodic Payment?:",
                 "PeriodicPayment", 11, SolvedFor::Payment, HelpTextFollows(MayBeUnknown())),
    };
    rows = Joined(rows, LoanChoiceRows<Rec>(4, 5, 6, 7));
    rows.push_back(
        ResultRow("oedInterest", TFieldKind::Money, &Rec::TotalInterest, 8, "Interest For Term:"));
    rows.push_back(CaptionRow<Rec>(9, "The assumed loan date is:"));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = LoanOptionLabels();
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    return shape;
}

SolvedFor TbufLoan::Solve(Rec& values, TequLoan& equation, const TLoanDating& dating) {
    const TLoanResult result = equation.Calculate(LoanInputsOf(values, dating));
    StoreSolvedLoanValue(values, result);
    return result.Solved;
}

} // namespace calvora

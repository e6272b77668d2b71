/*
 * Lays out the loan calculator's rows and solves its one unknown with TequLoan.
 */
#include "calculators/buf_loan.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TcalcLoanTransferRec;
using Opt = TcalcLoanOptionsTransferRec;

} // namespace

TbufLoan::Shape TbufLoan::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    // Term rows come first, then the payment (label 3), the choices (labels 4 to 7), the term
    // interest (8) and the loan-date caption (9).
    std::vector<TFieldRow<Rec>> rows = LoanTermRows<Rec>(0, true);
    rows.push_back(FieldRow("oedPmt", TFieldKind::Money, &Rec::Payment, 3,
                            CV_TR_NOOP("CalculatorFields", "Per&iodic Payment?:"),
                            "PeriodicPayment", 11, SolvedFor::Payment,
                            Entry(efUnknown | efHelpTextAfter)));
    rows = Joined(rows, LoanChoiceRows<Rec>(4, 5, 6, 7));
    rows.push_back(ResultRow("oedInterest", TFieldKind::Money, &Rec::TotalInterest, 8,
                             CV_TR_NOOP("CalculatorFields", "Interest For Term:")));
    rows.push_back(CaptionRow<Rec>(9, CV_TR_NOOP("CalculatorFields", "The assumed loan date is:")));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = LoanOptionLabels();
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    return shape;
}

SolvedFor TbufLoan::Solve(Rec& values, TequLoan& equation, const TLoanDating& dating) {
    // The record's inputs and the dating go to the equation in one call; the solved value is
    // written back and the field it solved is returned.
    const TLoanResult result = equation.Calculate(LoanInputsOf(values, dating));
    StoreSolvedLoanValue(values, result);
    return result.Solved;
}

} // namespace calvora

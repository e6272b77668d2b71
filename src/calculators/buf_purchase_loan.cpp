/*
 * Builds the row layout shared by the automobile loan and the mortgage. The kind decides which
 * down payment value is an input, placed right after the price, and which is a result, placed
 * after the total paid. The two builders below return either form of their row, so each shape
 * holds one DownPayment row and one DownPercent row.
 */
#include "calculators/buf_purchase_loan.h"

#include "calculators/calc_buffer_loan_parts.h"

namespace calvora {

namespace {

using Rec = TPurchaseLoanTransfer;
using Opt = TLoanOptionsRec;

// The down payment as an amount and as a percent: whichever is given follows the price and
// may be left 0; the other is found and printed last.
TFieldRow<Rec> DownPaymentRow(bool given) {
    // As an input the amount carries the efUnknown and efNoNegatives entry flags; as a result it
    // keeps the same control, label 1 and key, so only its position and role change.
    if (given)
        return FieldRow("oedDownPayment", TFieldKind::Money, &Rec::DownPayment, 1,
                        CV_TR_NOOP("CalculatorFields", "Do&wn Payment Amount?:"),
                        "DownPaymentValue", 6250, SolvedFor::None,
                        Entry(efUnknown | efNoNegatives));
    return ResultRow("oedDownPayment", TFieldKind::Money, &Rec::DownPayment, 1,
                     CV_TR_NOOP("CalculatorFields", "Do&wn Payment Amount?:"), "DownPaymentValue",
                     6250);
}
TFieldRow<Rec> DownPercentRow(bool given) {
    TFieldRow<Rec> row =
        given ? FieldRow("oedDownPaymentPercentage", TFieldKind::Rate, &Rec::DownPercent, 12,
                         CV_TR_NOOP("CalculatorFields", "Down Payment Percent:"),
                         "DownPaymentPercentageValue", 6270, SolvedFor::None,
                         Entry(efUnknown | efNoNegatives))
              : ResultRow("oedDownPaymentPercentage", TFieldKind::Rate, &Rec::DownPercent, 12,
                          CV_TR_NOOP("CalculatorFields", "Down Payment Percent:"),
                          "DownPaymentPercentageValue");
    // Both forms print with linefmt::Rate4.
    return PrintedAs(row, linefmt::Rate4);
}

} // namespace

TBufferShape<Rec, Opt> PurchaseLoanShape(const TPurchaseLoanKind& kind) {
    TBufferShape<Rec, Opt> shape;
    // This is true for the automobile loan kind, where the cash amount is entered and the percent
    // found.
    const bool cashDown = kind.DownPaymentGiven;
    const TFieldEntry unknown = Entry(efUnknown);
    std::vector<TFieldRow<Rec>> rows{
        FieldRow(kind.PriceControl, TFieldKind::Money, &Rec::Price, 0, kind.PriceLabel,
                 kind.PriceKey, kind.PriceHelpTopic, SolvedFor::None,
                 Entry(efUnknown | efNoNegatives)),
        cashDown ? DownPaymentRow(true) : DownPercentRow(true),
        FieldRow("oedLoanAmount", TFieldKind::Money, &Rec::Amount, 2,
                 CV_TR_NOOP("CalculatorFields", "Amount of &Loan?:"), "LoanAmountValue", 6,
                 SolvedFor::None, Entry(efUnknown | efHelpTextAfter)),
        PrintedAs(FieldRow("oedNumPeriods", TFieldKind::Count, &Rec::Periods, 3,
                           CV_TR_NOOP("CalculatorFields", "Number of Payments?:"),
                           "ScheduledPeriodValue", 10, SolvedFor::None, unknown),
                  {"%-24s %16d", "\t%-24s\t%15d"}),
        PrintedAs(FieldRow("oedRate", TFieldKind::Rate, &Rec::AnnualRate, 9,
                           CV_TR_NOOP("CalculatorFields", "Annual Interest &Rate?:"), "lRateText",
                           81, SolvedFor::None, unknown),
                  linefmt::Rate4),
        FieldRow("oedPmt", TFieldKind::Money, &Rec::Payment, 4,
                 CV_TR_NOOP("CalculatorFields", "Periodic P&ayment?:"), "PmtValue", 11,
                 SolvedFor::None, Entry(efUnknown | efHelpTextAfter)),
    };
    // The choices take labels 5, 6, 7 and 10; label 9 went to the rate row above.
    rows = Joined(rows, LoanChoiceRows<Rec>(5, 6, 7, 10));
    rows.push_back(ResultRow("oedInterest", TFieldKind::Money, &Rec::TotalInterest, 8,
                             CV_TR_NOOP("CalculatorFields", "Total Interest:"), "InterestValue"));
    // Total paid prints with a 13-wide money column.
    rows.push_back(
        PrintedAs(ResultRow("oedTotalPrincipalInterest", TFieldKind::Money, &Rec::TotalPaid, 11,
                            CV_TR_NOOP("CalculatorFields", "Total Principal && Interest:"),
                            "TotalPrincipalInterestValue"),
                  {"%-24s %13.2m", "\t%-24s\t%13.2m"}));
    // The value that was not given becomes a result here: the percent for a cash down payment, the
    // amount otherwise.
    rows.push_back(cashDown ? DownPercentRow(false) : DownPaymentRow(false));
    rows.push_back(
        CaptionRow<Rec>(13, CV_TR_NOOP("CalculatorFields", "The assumed loan date is:")));
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = LoanOptionLabels();
    shape.Choices = LoanChoiceDefaults<Rec, Opt>();
    shape.Rate = &Rec::AnnualRate;
    return shape;
}

} // namespace calvora

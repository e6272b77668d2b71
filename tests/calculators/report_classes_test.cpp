#include "calculators/report_classes.h"
#include "finance/date_math.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace calvora {
namespace {

TEST(ReportAmortization, EveryVariableStartsEmptyAndUnknownNamesGiveNone) {
    const TReportAmortization report;
    for (const char* name : {"PeriodCap", "Amount of Loan Value", "Weekend Adjustment Method Val",
                             "Prepared For1", "Add2 Value", "Address Value5", "Business value",
                             "IntOnlyPeriodsValue", "Annual Total:", "Running Total:"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(report.Value(name).has_value());
        EXPECT_EQ(*report.Value(name), "");
        EXPECT_TRUE(TReportAmortization::IsVariable(name));
    }
    for (const char* name : {"", "Amount of Loan Val", "Annual Total", "memo1", "Page"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(report.Value(name).has_value());
        EXPECT_FALSE(TReportAmortization::IsVariable(name));
    }
}

TEST(ReportAmortization, NamesAreComparedWithoutRegardToCase) {
    TReportAmortization report;
    report.Set("amount of loan value", "$100,000.00");
    report.Set("PREPARED ON", "Prepared On: 12/12/2026");
    struct Case {
        const char* Name;
        const char* Expected;
    } const data[] = {
        {"Amount of Loan Value", "$100,000.00"},    {"AMOUNT OF LOAN VALUE", "$100,000.00"},
        {"aMoUnT oF lOaN vAlUe", "$100,000.00"},    {"Prepared on", "Prepared On: 12/12/2026"},
        {"prepared on", "Prepared On: 12/12/2026"},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(report.Value(c.Name).value_or("<none>"), c.Expected);
    }
}

TEST(ReportAmortization, OnlyTheReportsOwnValuesCanBeSet) {
    TReportAmortization report;
    EXPECT_THROW(report.Set("No Such Value", "x"), std::invalid_argument);
    // Row values come from the rows, not from Set.
    EXPECT_THROW(report.Set("payment", "x"), std::invalid_argument);
}

TEST(ReportAmortization, ClearEmptiesValuesAndRows) {
    TReportAmortization report;
    report.Set("Collateral Value", "House");
    report.SetRows({TReportAmortRow{}});
    report.Clear();
    EXPECT_EQ(report.Value("Collateral Value").value_or("<none>"), "");
    EXPECT_EQ(report.RowCount(), 0u);
}

// Rows written by hand: a loan row, a payment and a rate change.
std::vector<TReportAmortRow> HandRows() {
    TReportAmortRow loan;
    loan.Row.Label = "Init/1";
    loan.Row.Date = EncodeDate(2026, 1, 1);
    loan.Row.Kind = 0; // the loan row keeps its payment form whatever its kind
    loan.Row.Payment = 0;
    loan.Row.Balance = 100000;
    loan.Year = 2026;

    TReportAmortRow payment;
    payment.Row.Label = "1/01";
    payment.Row.Date = EncodeDate(2026, 2, 1) + 0.75; // time of day is not shown
    payment.Row.Kind = ekPayment;
    payment.Row.Payment = 599.55L;
    payment.Row.Principal = 99.55L;
    payment.Row.Interest = 500;
    payment.Row.Balance = 99900.45L;
    payment.Year = 2026;

    TReportAmortRow rateChange;
    rateChange.Row.Label = "2/01";
    rateChange.Row.Date = EncodeDate(2026, 3, 1);
    rateChange.Row.Kind = 0;
    rateChange.Row.AnnualRate = 0.0575L;
    rateChange.Row.Payment = 0;
    rateChange.Row.Balance = 99900.45L;
    rateChange.Year = 2026;
    return {loan, payment, rateChange};
}

TEST(ReportAmortization, RowVariablesFollowTheCursor) {
    TReportAmortization report;
    report.SetFormats(TRegionalSettings::UnitedStates(), "MM/dd/yyyy");
    report.SetRows(HandRows());
    // "%10.2m" and "%10d" pad on the left to ten characters.
    struct Case {
        std::size_t Row;
        const char* Name;
        const char* Expected;
    } const data[] = {
        {0, "period", "Init/1"},       {0, "TransDate", "01/01/2026"},
        {0, "payment", "     $0.00"},  {0, "Balance", "$100,000.00"},
        {1, "period", "1/01"},         {1, "transdate", "02/01/2026"},
        {1, "Payment", "   $599.55"},  {1, "principal", "    $99.55"},
        {1, "INTEREST", "   $500.00"}, {1, "balance", "$99,900.45"},
        {1, "Year", "      2026"},     {2, "payment", "     5.750%"},
        {2, "Balance", "$99,900.45"},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(std::to_string(c.Row) + " " + c.Name);
        report.SetCurrentRow(c.Row);
        EXPECT_EQ(report.Value(c.Name).value_or("<none>"), c.Expected);
        EXPECT_EQ(report.RowValue(c.Row, c.Name).value_or("<none>"), c.Expected);
    }
}

TEST(ReportAmortization, RowVariablesOutsideTheRowsAreEmpty) {
    TReportAmortization report;
    EXPECT_EQ(report.Value("payment").value_or("<none>"), "");
    report.SetRows(HandRows());
    report.SetCurrentRow(3);
    EXPECT_EQ(report.Value("period").value_or("<none>"), "");
    EXPECT_FALSE(report.RowValue(0, "Amount of Loan").has_value());
}

TEST(ReportAmortization, RowValuesUseTheRegionalForms) {
    TRegionalSettings german;
    german.DecimalSeparator = ",";
    german.ThousandSeparator = ".";
    german.CurrencyString = "€";
    german.CurrencyFormat = 3; // "1 €"
    TReportAmortization report;
    report.SetFormats(german, "dd.MM.yyyy");
    report.SetRows(HandRows());
    EXPECT_EQ(report.RowValue(1, "TransDate").value_or(""), "01.02.2026");
    EXPECT_EQ(report.RowValue(1, "Balance").value_or(""), "99.900,45 €");
    EXPECT_EQ(report.RowValue(2, "payment").value_or(""), "     5,750%");
}

} // namespace
} // namespace calvora

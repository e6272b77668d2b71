#include "amortization/amort_chart_data.h"
#include "finance/date_math.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TbufSimpleAmort& Loan(TbufSimpleAmort& buffer, Extended amount, std::int16_t periods, float rate,
                      TDateTime origination, TDateTime firstPayment, int fiscalYearEnd) {
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = amount;
    values.Periods = periods;
    values.AnnualRate = rate;
    values.OriginationDate = origination;
    values.FirstPaymentDate = firstPayment;
    buffer.SetTransfer(values);
    buffer.SetFiscalYearEnd(fiscalYearEnd);
    buffer.Calculate();
    return buffer;
}

TEST(AmortChartData, NothingToDrawBeforeACalculation) {
    TAccountInfo account;
    const TbufSimpleAmort buffer(account);
    const TAmortChartData chart = AmortizationChartData(buffer);
    EXPECT_TRUE(chart.Balance.empty());
    EXPECT_TRUE(chart.Years.empty());
}

// 1,000.00 at 12 % for three months from 1 January 2026: interest 10.00, 6.70
// and 3.37, principal 330.02, 333.32 and 336.66 (worked by hand). With the
// fiscal year ending in February, the payment of 1 February falls in the year
// named "26" and those of March and April in "27".
TEST(AmortChartData, YearsSplitAtTheFiscalYearEnd) {
    TAccountInfo account;
    TbufSimpleAmort buffer(account);
    Loan(buffer, 1000, 3, 12, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1), 2);
    const TAmortChartData chart = AmortizationChartData(buffer);

    ASSERT_EQ(chart.Years.size(), 2u);
    EXPECT_EQ(chart.Years[0].Label, "26");
    EXPECT_EQ(chart.Years[0].StartYear, 2025);
    EXPECT_NEAR(static_cast<double>(chart.Years[0].Principal), 330.02, 0.005);
    EXPECT_NEAR(static_cast<double>(chart.Years[0].Interest), 10.00, 0.005);
    EXPECT_EQ(chart.Years[1].Label, "27");
    EXPECT_NEAR(static_cast<double>(chart.Years[1].Principal), 669.98, 0.005);
    EXPECT_NEAR(static_cast<double>(chart.Years[1].Interest), 10.07, 0.005);

    ASSERT_EQ(chart.Balance.size(), 4u);
    const double balances[] = {1000.00, 669.98, 336.66, 0.00};
    const TDateTime dates[] = {EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1),
                               EncodeDate(2026, 3, 1), EncodeDate(2026, 4, 1)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(static_cast<double>(chart.Balance[i].Balance), balances[i], 0.005) << i;
        EXPECT_EQ(DayNumber(chart.Balance[i].Date), DayNumber(dates[i])) << i;
    }
}

// 100,000 at 6 % for 360 months from 15 January 2024, calendar fiscal years:
// payment 599.55; the eleven payments of 2024 carry 5,472.21 of interest and
// 1,122.84 of principal (interest rounded to the cent each month, computed
// independently). Tabs "24" to "54"; every year's principal adds up to the loan.
TEST(AmortChartData, ThirtyYearLoanByCalendarYear) {
    TAccountInfo account;
    TbufSimpleAmort buffer(account);
    Loan(buffer, 100000, 360, 6, EncodeDate(2024, 1, 15), EncodeDate(2024, 2, 15), 12);
    const TAmortChartData chart = AmortizationChartData(buffer);

    ASSERT_EQ(chart.Years.size(), 31u);
    EXPECT_EQ(chart.Years.front().Label, "24");
    EXPECT_EQ(chart.Years.back().Label, "54");
    EXPECT_NEAR(static_cast<double>(chart.Years[0].Interest), 5472.21, 0.005);
    EXPECT_NEAR(static_cast<double>(chart.Years[0].Principal), 1122.84, 0.005);
    long double principal = 0;
    for (const TAmortYearSplit& year : chart.Years)
        principal += year.Principal;
    EXPECT_NEAR(static_cast<double>(principal), 100000.0, 0.005);
    EXPECT_EQ(chart.Balance.size(), 361u);
    EXPECT_NEAR(static_cast<double>(chart.Balance.back().Balance), 0.0, 0.005);
}

} // namespace
} // namespace calvora

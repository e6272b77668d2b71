#include "amortization/amort_report_values.h"
#include "amortization/amort_schedule_report.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/standard_amort_loan.h"
#include "calculators/plain_loan_math.h"
#include "finance/date_math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::Cents;

// Monthly rate at which the payments, the k-th one k months after the advance,
// are worth `received`: bisection on the sum of P_k (1 + i)^-k to 1e-15.
long double MonthlyRateFor(long double received, const std::vector<long double>& payments) {
    long double low = 0;
    long double high = 0.1L;
    while (high - low > 1e-15L) {
        const long double mid = (low + high) / 2;
        long double worth = 0;
        for (std::size_t k = 0; k < payments.size(); ++k)
            worth += payments[k] / std::pow(1 + mid, static_cast<long double>(k + 1));
        (worth > received ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The loan's payments by a cent-rounded loop: 599.55 a month, the last one what
// is left with its interest.
std::vector<long double> ThirtyYearPayments() {
    std::vector<long double> payments(359, 599.55L);
    long double balance = 100000;
    for (long double payment : payments)
        balance = Cents(balance + Cents(balance * 0.005L) - payment);
    payments.push_back(Cents(balance + Cents(balance * 0.005L)));
    return payments;
}

class AmortAprTest : public ::testing::Test {
protected:
    void Enter(float points) { testing::EnterStandardLoan(buffer, points); }

    TAccountInfo account;
    TbufSimpleAmort buffer{account};
};

TEST_F(AmortAprTest, TwoPointsGiveTheRateAtWhichTheMoneyReceivedBuysThePayments) {
    Enter(2);
    buffer.Calculate();
    // 98000 received (100000 less 2000 in points) for the 360 payments.
    const long double apr = 12 * MonthlyRateFor(98000, ThirtyYearPayments()) * 100;
    ASSERT_TRUE(buffer.AnnualPercentageRate().has_value());
    EXPECT_NEAR(static_cast<double>(*buffer.AnnualPercentageRate()), static_cast<double>(apr),
                1e-6);
    // About 6.19 %: two points on a 30-year loan add a little under a fifth of a point.
    EXPECT_NEAR(static_cast<double>(apr), 6.19, 0.01);
}

TEST_F(AmortAprTest, PointsFromHalfAPointToFivePointsRoundTripThroughTheRate) {
    for (const float points : {0.5f, 1.0f, 3.0f, 5.0f}) {
        Enter(points);
        buffer.Calculate();
        ASSERT_TRUE(buffer.AnnualPercentageRate().has_value()) << points;
        // Discounting the payments at the APR gives back the money received.
        const long double i = *buffer.AnnualPercentageRate() / 1200;
        long double worth = 0;
        const auto payments = ThirtyYearPayments();
        for (std::size_t k = 0; k < payments.size(); ++k)
            worth += payments[k] / std::pow(1 + i, static_cast<long double>(k + 1));
        EXPECT_NEAR(static_cast<double>(worth), 100000 * (1 - points / 100), 1e-4) << points;
    }
}

TEST_F(AmortAprTest, NoPointsNoRateBesideTheNoteRate) {
    Enter(0);
    buffer.Calculate();
    EXPECT_FALSE(buffer.AnnualPercentageRate().has_value());
    EXPECT_EQ(buffer.ClipboardText().find("Annual Percentage Rate"), std::string::npos);
    EXPECT_TRUE(AmortizationReportAdditions(buffer).AprCaption.empty());
}

TEST_F(AmortAprTest, ClipboardAndPrintedScheduleShowTheRateAfterTheirOwnLines) {
    Enter(2);
    buffer.Calculate();
    const long double apr = 12 * MonthlyRateFor(98000, ThirtyYearPayments()) * 100;
    char expected[64];
    std::snprintf(expected, sizeof expected, "\r\n%-28s %16.4Lf\r\n",
                  "Annual Percentage Rate:", apr);
    const std::string text = buffer.ClipboardText();
    // Last, after the loan record's "Country:" line.
    const std::size_t at = text.find(expected);
    ASSERT_NE(at, std::string::npos) << text.substr(text.size() - 200);
    EXPECT_GT(at, text.rfind("Country:"));

    // The printed schedule: the last line of the loan's left column.
    TReportAmortization report;
    FillAmortizationReport(buffer, {"", EncodeDate(2026, 1, 1), false}, report);
    const TAmortReportAdditions additions = AmortizationReportAdditions(buffer);
    std::snprintf(expected, sizeof expected, "%.4Lf", apr);
    EXPECT_EQ(additions.AprValue, std::string(expected));
    const std::string printed =
        AmortizationScheduleText(BuildAmortizationSchedulePages(report, false, additions));
    const std::size_t points = printed.find("Points:");
    const std::size_t rate = printed.find("Annual Percentage Rate:");
    ASSERT_NE(rate, std::string::npos);
    EXPECT_GT(rate, points);
    // On the line right under the points.
    EXPECT_EQ(printed.rfind('\n', rate), printed.find('\n', points));
    EXPECT_NE(printed.substr(rate, printed.find('\n', rate) - rate).find(expected),
              std::string::npos);
}

} // namespace
} // namespace calvora

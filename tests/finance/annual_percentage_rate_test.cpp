// The annual percentage rate by the actuarial method, against the worked
// examples of Regulation Z, Appendix J, paragraph (c) (12 CFR 1026), each row
// citing its paragraph; the rates there are rounded to two decimals.
#include "finance/annual_percentage_rate.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "support/expect_throw_msg.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace calvora {
namespace {

TAprPaymentStream Stream(double amount, int count, TDateTime first, int frequency = fqMonthly) {
    return {amount, count, first, frequency};
}

TDateTime Date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

struct AprCase {
    const char* paragraph;
    TAprInputs inputs;
    double percent;
};

TEST(AnnualPercentageRate, WorkedExamplesOfTheActuarialMethod) {
    const AprCase data[] = {
        {"(c)(1)(i) monthly, regular first period",
         {5000, Date(1978, 1, 10), {Stream(230, 24, Date(1978, 2, 10))}},
         9.69},
        {"(c)(1)(ii) monthly, long first period",
         {6000, Date(1978, 2, 10), {Stream(200, 36, Date(1978, 4, 1))}},
         11.82},
        {"(c)(1)(iii) twice a month, short first period",
         {5000, Date(1978, 2, 23), {Stream(219.17, 24, Date(1978, 3, 1), fqTwiceMonthly)}},
         10.34},
        {"(c)(1)(iv) quarterly, long first period",
         {10000, Date(1978, 5, 23), {Stream(385, 40, Date(1978, 10, 1), fqQuarterly)}},
         8.97},
        {"(c)(1)(v) weekly, long first period",
         {500, Date(1978, 3, 20), {Stream(17.60, 30, Date(1978, 4, 21), fqWeekly)}},
         14.96},
        {"(c)(2)(i) monthly, irregular first payment",
         {5000,
          Date(1978, 1, 10),
          {Stream(250, 1, Date(1978, 2, 10)), Stream(230, 23, Date(1978, 3, 10))}},
         10.08},
        {"(c)(2)(ii) every four weeks, long first period, irregular first payment",
         {400,
          Date(1978, 3, 18),
          {Stream(39.50, 1, Date(1978, 4, 20)),
           Stream(38.31, 11, Date(1978, 5, 18), fqEvery4Weeks)}},
         28.50},
        {"(c)(3)(i) monthly, irregular final payment",
         {5000,
          Date(1978, 1, 10),
          {Stream(230, 23, Date(1978, 2, 10)), Stream(280, 1, Date(1980, 1, 10))}},
         10.50},
        {"(c)(3)(ii) every two weeks, short first period, irregular final payment",
         {200,
          Date(1978, 4, 3),
          {Stream(9.50, 19, Date(1978, 4, 11), fqBiWeekly),
           Stream(30, 1, Date(1978, 4, 11) + 14 * 19)}},
         12.22},
        {"(c)(4)(i) monthly, irregular first and final payments",
         {5000,
          Date(1978, 1, 10),
          {Stream(250, 1, Date(1978, 2, 10)), Stream(230, 22, Date(1978, 3, 10)),
           Stream(280, 1, Date(1980, 1, 10))}},
         10.90},
        {"(c)(4)(ii) every two months, short first period, irregular first and final payments",
         {8000,
          Date(1978, 1, 10),
          {Stream(449.36, 1, Date(1978, 3, 1)), Stream(465, 18, Date(1978, 5, 1), fqBiMonthly),
           Stream(200, 1, Date(1981, 5, 1))}},
         7.30},
        {"(c)(5)(i) single advance, single payment, term in days",
         {1000, Date(1978, 1, 3), {Stream(1080, 1, Date(1978, 9, 15))}},
         11.45},
    };
    for (const AprCase& c : data) {
        const TAprResult result = AnnualPercentageRate(c.inputs);
        EXPECT_NEAR(std::round(static_cast<double>(result.Rate) * 10000) / 100, c.percent, 1e-9)
            << c.paragraph << ": " << static_cast<double>(result.Rate * 100);
    }
}

// A 6 % loan of 100000 over 360 months with 2 points: 98000 is received and
// 599.55 paid each month. The rate per month at which 360 payments are worth
// 98000, found here by bisection on the annuity formula, times 12.
TEST(AnnualPercentageRate, LoanWithPointsMatchesTheAnnuityRate) {
    const TAprInputs inputs{98000, Date(2026, 1, 15), {Stream(599.55, 360, Date(2026, 2, 15))}};
    long double low = 0.001L;
    long double high = 0.02L;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (low + high) / 2;
        const long double worth = 599.55L * (1 - std::pow(1 + mid, -360.0L)) / mid;
        (worth > 98000 ? low : high) = mid;
    }
    const TAprResult result = AnnualPercentageRate(inputs);
    EXPECT_EQ(result.UnitPeriod, fqMonthly);
    EXPECT_NEAR(result.Rate, low * 12, 1e-12L);
    EXPECT_GT(result.Rate, 0.06L);
}

TEST(AnnualPercentageRate, InputsWithoutARate) {
    const TDateTime advance = Date(2026, 1, 15);
    const std::vector<std::pair<const char*, TAprInputs>> refused = {
        {"no payments", {1000, advance, {}}},
        {"nothing financed", {0, advance, {Stream(100, 12, Date(2026, 2, 15))}}},
        {"a payment on the advance date", {1000, advance, {Stream(100, 12, advance)}}},
        {"a payment before the advance", {1000, advance, {Stream(100, 12, advance - 30)}}},
    };
    for (const auto& [name, inputs] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW_MSG(AnnualPercentageRate(inputs), ECashScheduleException,
                         CashScheduleErrorText(1077));
    }
    // Paying back a two-hundredth of the amount financed, or a million times it.
    for (const double payment : {5.0, 1e9}) {
        EXPECT_THROW_MSG(AnnualPercentageRate({1000, advance, {Stream(payment, 1, advance + 30)}}),
                         ECashScheduleException, CashScheduleErrorText(1078));
    }
}

} // namespace
} // namespace calvora

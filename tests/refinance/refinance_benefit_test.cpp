/*
 * Checks the refinance benefit curve, the break-even month conversion, the labelled figures and
 * the buffer that hands them out. Most tests build a TadvRefinance advisor with US settings, call
 * SetInputs, then pass its Inputs and Results to RefinanceBenefit and, for the figures, also pass
 * that benefit to RefinanceFigures. The benefit is always taken after SetInputs, because it is
 * built from the results that call produces. The buffer test goes through SetTransfer and
 * Calculate instead, and checks that figures exist only after a successful Calculate.
 */
#include "calculators/buf_test_settings.h"
#include "refinance/advisor_equations.h"
#include "refinance/advisor_errors.h"
#include "refinance/buf_refinance.h"
#include "refinance/refinance_benefit.h"
#include "refinance_test_support.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

// Half a cent, so values rounded to cents must agree to the nearest cent.
constexpr long double kCent = 0.005L;

// One sampled point of the expected curve; cases list only some periods, not every one.
struct Point {
    int Period;
    long double Benefit;
};

// Expected figures worked out apart from the program, in Python with decimal
// arithmetic: a textbook amortization loop (payment and each period's interest
// rounded half up to cents, monthly rate = annual / 12), then
// (cumulative interest current - possible) x (1 - tax when deductible)
// - closing costs - cash points after tax - amortized points paid so far
// - the penalty while the new loan would be paid off early.
struct Case {
    const char* Name;
    double CurrentBalance;
    std::int16_t PeriodsRemaining;
    float CurrentRate;
    Extended NewLoanAmount;
    std::int16_t NewPayments;
    float NewRate;
    float Points;
    std::uint8_t PointsAre;
    Extended ClosingCosts;
    Extended PrepaymentPenalty;
    std::int16_t YearsUntilSale;
    std::uint8_t Deductible;
    float TaxBracket;
    // expected
    long double CurrentPayment;
    long double PossiblePayment;
    // Periods held; the curve has Holding + 1 points because period 0 is included, e.g. 10 years x
    // 12 = 120 gives 121 points.
    int Holding;
    // First period with a positive benefit, or -1 when none comes within the holding. In the first
    // case, period 27 is -22.85 and period 28 is +105.09, so it is 28.
    int BreakEven;
    std::vector<Point> Points_;
};

// Period 0 shows the upfront cost. In the first case, 2500 closing plus 1 % of 150000 in cash
// points after 28 % tax (1500 x 0.72 = 1080) gives -3580. In the third case, with no points, it is
// just -1000 closing.
const Case kCases[] = {
    {"cash points, deductible at 28 %",
     150000,
     300,
     7.5f,
     150000,
     360,
     6,
     1,
     ppWithFirst,
     2500,
     0,
     10,
     idDeductible,
     28,
     1108.49L,
     899.33L,
     120,
     28,
     {{0, -3580},
      {1, -3445},
      {12, -1975.7536L},
      {27, -22.8544L},
      {28, 105.0896L},
      {60, 4028.2256L},
      {120, 10205.8544L}}},
    {"amortized points, penalty, not deductible",
     100000,
     240,
     7,
     100000,
     180,
     5.5f,
     2,
     ppAmortized,
     1800,
     1000,
     20,
     idNotDeductible,
     0,
     775.30L,
     833.43L,
     240,
     26,
     {{0, -2800},
      {1, -2695.2811L},
      {12, -1506.3133L},
      {25, -12.1378L},
      {26, 106.8611L},
      {60, 4507.6133L},
      {240, 34255.34L}}},
    {"a dearer loan never breaks even",
     100000,
     360,
     5,
     100000,
     360,
     6,
     0,
     ppWithFirst,
     1000,
     0,
     5,
     idDeductible,
     25,
     536.82L,
     599.55L,
     60,
     -1,
     {{0, -1000}, {1, -1062.4975L}, {12, -1750.075L}, {60, -4742.02L}}},
};

// Copies a case field by field; the case's Deductible goes into InterestDeductible.
TRefinanceInputs InputsOf(const Case& c) {
    TRefinanceInputs in;
    in.CurrentBalance = c.CurrentBalance;
    in.PeriodsRemaining = c.PeriodsRemaining;
    in.CurrentRate = c.CurrentRate;
    in.NewLoanAmount = c.NewLoanAmount;
    in.NewPayments = c.NewPayments;
    in.NewRate = c.NewRate;
    in.Points = c.Points;
    in.PointsAre = c.PointsAre;
    in.ClosingCosts = c.ClosingCosts;
    in.PrepaymentPenalty = c.PrepaymentPenalty;
    in.YearsUntilSale = c.YearsUntilSale;
    in.InterestDeductible = c.Deductible;
    in.TaxBracket = c.TaxBracket;
    return in;
}

// SCOPED_TRACE tags each failure with the case name, since all cases run in one loop.
TEST(RefinanceBenefit, FollowsAnIndependentComputation) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        TadvRefinance advisor(test::UsSettings());
        advisor.SetInputs(InputsOf(c));
        EXPECT_NEAR(advisor.Results().CurrentPayment, c.CurrentPayment, kCent);
        EXPECT_NEAR(advisor.Results().PossiblePayment, c.PossiblePayment, kCent);
        const TRefinanceBenefit benefit = RefinanceBenefit(advisor.Inputs(), advisor.Results());
        // ASSERT rather than EXPECT, so the indexing by Period below stays in range.
        ASSERT_EQ(benefit.Points.size(), static_cast<std::size_t>(c.Holding) + 1);
        EXPECT_EQ(benefit.PeriodsPerYear, 12);
        EXPECT_EQ(benefit.BreakEvenPeriod, c.BreakEven);
        for (const Point& want : c.Points_) {
            const TRefinanceBenefitPoint& got =
                benefit.Points[static_cast<std::size_t>(want.Period)];
            EXPECT_EQ(got.Period, want.Period);
            // Years is the period over 12 monthly periods, e.g. period 28 gives 2.333... years.
            EXPECT_DOUBLE_EQ(got.Years, want.Period / 12.0);
            EXPECT_NEAR(got.Benefit, want.Benefit, kCent) << "period " << want.Period;
        }
    }
}

// Without discounting, with cash points, the last point is the analysis's cost
// difference: both sides take interest, closing costs, points and penalty alike.
TEST(RefinanceBenefit, EndsAtTheAnalysedCostDifference) {
    TadvRefinance advisor(test::UsSettings());
    TRefinanceInputs in = InputsOf(kCases[0]);
    in.NewPayments = 90; // the new loan ends within the years held
    in.PrepaymentPenalty = 700;
    // One new loan ends within the ten years held (90 payments) and one outlasts it (360), so the
    // end point is checked both with and without early payoff.
    for (const std::int16_t payments : {std::int16_t{90}, std::int16_t{360}}) {
        SCOPED_TRACE(payments);
        in.NewPayments = payments;
        advisor.SetInputs(in);
        const TRefinanceBenefit benefit = RefinanceBenefit(advisor.Inputs(), advisor.Results());
        EXPECT_NEAR(benefit.Points.back().Benefit,
                    advisor.Results().CurrentCost - advisor.Results().PossibleCost, kCent);
    }
}

// Converts a period at a given number of periods per year into a month, rounding up. 26 biweekly
// periods give 12 months. 53 weekly give 12.23, so 13. 3 quarterly give 9, and period 0 stays
// month 0.
TEST(RefinanceBenefit, BreakEvenMonthRoundsUp) {
    struct MonthCase {
        int Period, PerYear, Month;
    };
    const MonthCase cases[] = {{28, 12, 28}, {26, 26, 12}, {1, 26, 1}, {52, 52, 12},
                               {53, 52, 13}, {0, 12, 0},   {3, 4, 9},  {1, 1, 12}};
    for (const MonthCase& c : cases)
        EXPECT_EQ(BreakEvenMonth(c.Period, c.PerYear), c.Month) << c.Period << "/" << c.PerYear;
}

// Five of the eight rows are found by label, so their order is not assumed. The dearer case then
// reads rows 5 and 6 by position.
TEST(RefinanceFigures, NameThePaymentsCostsSavingsAndBreakEven) {
    TadvRefinance advisor(test::UsSettings());
    advisor.SetInputs(InputsOf(kCases[0]));
    const TRefinanceBenefit benefit = RefinanceBenefit(advisor.Inputs(), advisor.Results());
    const std::vector<TRefinanceFigure> rows =
        RefinanceFigures(advisor.Inputs(), advisor.Results(), benefit, test::UsSettings());
    ASSERT_EQ(rows.size(), 8u);
    // (1108.49 - 899.33) x 12 = 2509.92; 2500 + 1 % of 150000 = 4000.
    const std::pair<const char*, const char*> want[] = {
        {"Current payment (Monthly)", "$1,108.49"},
        {"Possible payment (Monthly)", "$899.33"},
        {"Closing costs and points", "$4,000.00"},
        {"Payment savings per year", "$2,509.92"},
        {"Break-even", "Month 28"},
    };
    // A label missing from the rows fails through found, not through the value check.
    for (const auto& [label, value] : want) {
        bool found = false;
        for (const TRefinanceFigure& row : rows)
            if (row.Label == label) {
                EXPECT_EQ(row.Value, value) << label;
                found = true;
            }
        EXPECT_TRUE(found) << label;
    }

    advisor.SetInputs(InputsOf(kCases[2]));
    const TRefinanceBenefit never = RefinanceBenefit(advisor.Inputs(), advisor.Results());
    const auto dearer =
        RefinanceFigures(advisor.Inputs(), advisor.Results(), never, test::UsSettings());
    // With BreakEvenPeriod -1, the break-even row reads as text instead of a month.
    EXPECT_EQ(dearer[6].Label, "Break-even");
    EXPECT_EQ(dearer[6].Value, "Not within the years held");
    EXPECT_EQ(dearer[5].Value, "-$752.76"); // (536.82 - 599.55) x 12
}

// The buffer hands out figures and the curve only while they belong to its values.
TEST(BufRefinanceFigures, OnlyAfterASuccessfulCalculation) {
    // The buffer is built from the settings that *settings yields.
    testing::TBufferSettings settings;
    TbufRefinance buffer(*settings);
    EXPECT_TRUE(buffer.Figures().empty());
    EXPECT_TRUE(buffer.Benefit().Points.empty());

    // RefinanceRecordOf turns the inputs into the transfer record the buffer takes.
    TAdvRefinTransferClass values = RefinanceRecordOf(InputsOf(kCases[0]));
    buffer.SetTransfer(values);
    EXPECT_TRUE(buffer.Figures().empty()); // not calculated yet
    buffer.Calculate();
    EXPECT_EQ(buffer.Figures().size(), 8u);
    EXPECT_EQ(buffer.Benefit().BreakEvenPeriod, 28);

    // Zero new payments makes Calculate throw EAdvisorException. The figures and curve from the
    // earlier successful run must then be gone, not left over.
    values.NewPayments = 0;
    buffer.SetTransfer(values);
    EXPECT_THROW(buffer.Calculate(), EAdvisorException);
    EXPECT_TRUE(buffer.Figures().empty());
    EXPECT_TRUE(buffer.Benefit().Points.empty());
}

} // namespace
} // namespace calvora

/*
 * Checks the cash-flow schedules against amortizations the tests work out on their own: the
 * default 100000 loan at 6 % over 360 months, its Canadian, interest-only and fixed-principal
 * forms, long and short first periods, points, out-of-order events and input errors. Each fixture
 * test goes through Run, which fills the shared events list from a LoanProblem, makes a schedule
 * from the factory only when the test has not already made and set one up, then calls SetInputs
 * and Calculate in that order. Results are read from Result, the rows (row 0 the loan, row i the
 * ith payment) and the events list, which Calculate rewrites with the expanded series and solved
 * amounts. Expected amounts go through Cents, so each check follows the schedule's rounding row by
 * row.
 */
#include "finance/finance_errors.h"
#include "schedule/cash_schedule.h"
#include "schedule/cash_schedule_canadian.h"
#include "schedule/cash_schedule_normal.h"
#include "schedule/cash_schedule_rule78.h"
#include "schedule/schedule_factory.h"
#include "schedule_problems.h"
#include "support/expect_throw_msg.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace calvora {
namespace {

using testing::Cents;
using testing::FillEvents;
using testing::LoanProblem;

// 6 % a year, 0.005 per month under monthly compounding; the expected amounts below are worked
// from that.
constexpr long double kRate = 0.06L;

class CashScheduleTest : public ::testing::Test {
protected:
    // Defaults: normal method, known rate. With the rate unknown, 0 is passed instead of the rate.
    // A schedule the test made earlier is reused as it is, and then the method argument is
    // ignored.
    TCash_Schedule_Base& Run(const LoanProblem& problem, int method = amNormal,
                             bool rateUnknown = false, long double rate = kRate) {
        FillEvents(problem, events);
        if (!schedule) {
            // Made only once per fixture, so settings a test puts on the schedule before calling
            // Run stay in force.
            schedule = CreateCashSchedule(method);
        }
        schedule->SetInputs(&events, rateUnknown, problem.compounding == fqExact, 365,
                            problem.compounding, rateUnknown ? 0 : rate);
        // SetInputs must come before Calculate; the missing-list test shows what each call raises
        // without a list.
        schedule->Calculate();
        return *schedule;
    }
    // Row 0 is the loan event and row i the ith payment, so indexes run from 0 to the number of
    // payments.
    const TTransactionClass& Row(std::size_t i) const { return schedule->Rows()[i]; }

    // Shared with the schedule, which holds a pointer to it and writes expanded and solved events
    // back into it.
    TCashInputsList events;
    std::unique_ptr<TCash_Schedule_Base> schedule;
};

// 100000 at 6 % over 360 months, rebuilt row by row with its own cent rounding.
TEST_F(CashScheduleTest, MonthlyLoanMatchesAnIndependentAmortization) {
    // A default LoanProblem is 100000 at 6 % over 360 monthly payments with the payment unknown.
    const TCash_Schedule_Base& s = Run(LoanProblem{});
    EXPECT_NEAR(s.Result(), 599.55L, 1e-9L);
    // 361 rows: the loan row plus 360 payments.
    ASSERT_EQ(s.Rows().Count(), 361u);
    // 100000 * 0.005 = 500 interest, leaving 599.55 - 500 = 99.55 principal and 100000 - 99.55 =
    // 99900.45 balance.
    EXPECT_NEAR(Row(1).Interest, 500.00L, 1e-9L);
    EXPECT_NEAR(Row(1).Principal, 99.55L, 1e-9L);
    EXPECT_NEAR(Row(1).Balance, 99900.45L, 1e-9L);

    // An independent run with interest rounded to cents each month; it stops before payment 360 so
    // the last row can be checked on its own.
    long double balance = 100000;
    long double interestSum = 0;
    for (std::size_t i = 1; i < 360; ++i) {
        const long double interest = Cents(balance * 0.005L);
        balance = balance + interest - 599.55L;
        interestSum += interest;
        ASSERT_NEAR(Row(i).Interest, interest, 1e-6L) << "row " << i;
        ASSERT_NEAR(Row(i).Balance, balance, 1e-6L) << "row " << i;
    }
    const long double lastInterest = Cents(balance * 0.005L);
    interestSum += lastInterest;
    // What a plain 599.55 would leave after the last month, positive or negative; the schedule
    // adds it to the last payment so the loan ends at zero.
    const long double remainder = balance + lastInterest - 599.55L;
    EXPECT_NEAR(s.FinalBalance(), remainder, 1e-6L);
    EXPECT_NEAR(Row(360).Payment, 599.55L + remainder, 1e-6L) << "the last payment takes the rest";
    EXPECT_NEAR(Row(360).Balance, 0, 1e-9L);
    EXPECT_NEAR(s.TotalInterest(), interestSum, 1e-6L);
    EXPECT_NEAR(s.TotalPrincipal(), 100000, 1e-6L);
    // The adjusted last payment is written back into the events list, not only into the rows.
    EXPECT_NEAR(events.Last().Amount, 599.55 + static_cast<double>(remainder), 1e-6)
        << "the last event carries the adjusted payment";
    // The 360-payment series has been split into one event per payment, plus the loan event.
    EXPECT_EQ(events.Count(), 361u) << "the caller's list holds the expanded series";
    // A payment from the middle of the series keeps the solved amount exactly.
    EXPECT_EQ(events[5].Amount, 599.55);
    EXPECT_EQ(s.NumberOfPeriods(), 360);
}

// The payment is given and the rate is solved; the result only has to be within 0.00001 of 6 %.
TEST_F(CashScheduleTest, RateIsFoundBackFromThePayment) {
    LoanProblem problem;
    problem.payment = 599.55;
    problem.paymentUnknown = false;
    const TCash_Schedule_Base& s = Run(problem, amNormal, true);
    EXPECT_NEAR(s.AnnualRate(), 0.06L, 0.00001L);
    // Row interest is exact to the cent again, so the rows are worked out once more with the
    // solved rate.
    EXPECT_NEAR(Row(1).Interest, 500.00L, 1e-9L) << "rows are rounded again once the rate is known";
    EXPECT_NEAR(Row(360).Balance, 0, 1e-9L);
}

TEST_F(CashScheduleTest, TermIsFoundBackFromThePayment) {
    LoanProblem problem;
    problem.payment = 599.55;
    problem.paymentUnknown = false;
    // The number of payments is solved from the given 599.55.
    problem.countUnknown = true;
    const TCash_Schedule_Base& s = Run(problem);
    EXPECT_EQ(s.NumberOfPeriods(), 360);
    EXPECT_EQ(s.Rows().Count(), 361u);
    EXPECT_NEAR(Row(360).Balance, 0, 1e-9L);
}

// 400 is below the 500 of first-month interest, so the balance never falls and no term can be
// found.
TEST_F(CashScheduleTest, TermWithAPaymentBelowTheInterestIsInfinite) {
    LoanProblem problem;
    problem.payment = 400;
    problem.paymentUnknown = false;
    problem.countUnknown = true;
    EXPECT_THROW_MSG(Run(problem), EFinanceException,
                     "Term is infinite. Payment or withdrawal is too small.\r\nIt does not exceed "
                     "periodic interest amount.\r\nIncrease payment or withdrawal amount.");
}

TEST_F(CashScheduleTest, LoanAmountIsFoundByDiscounting) {
    LoanProblem problem;
    problem.payment = 599.55;
    problem.paymentUnknown = false;
    problem.loanUnknown = true;
    // The loan amount is solved as the present value of 360 payments of 599.55 at 0.5 %, rounded
    // to cents.
    problem.amount = 0;
    const TCash_Schedule_Base& s = Run(problem);
    // 599.55 * (1 - 1.005^-360) / 0.005
    const long double expected = Cents(599.55L * (1 - std::pow(1.005L, -360.0L)) / 0.005L);
    EXPECT_NEAR(s.Result(), expected, 1e-9L);
    // The solved amount is also written back into the loan event.
    EXPECT_EQ(events[0].Amount, static_cast<double>(expected));
}

// Canadian rates compound every half year: 3 % per half year, so the monthly rate is 1.03^(1/6) -
// 1 (about 0.4939 %) and the first month's interest on 100000 rounds to 493.86.
TEST_F(CashScheduleTest, CanadianCompoundsTheRateHalfYearly) {
    LoanProblem problem;
    problem.count = 300;
    const TCash_Schedule_Base& s = Run(problem, amCanadian);
    const long double monthly = std::pow(1.03L, 1.0L / 6) - 1;
    EXPECT_NEAR(Row(1).PeriodicRate, monthly, 1e-15L);
    EXPECT_NEAR(Row(1).Interest, 493.86L, 1e-9L);
    // The widely published payment of a 25-year 100000 mortgage at 6 %.
    EXPECT_NEAR(s.Result(), 639.81L, 1e-9L);
    EXPECT_NEAR(Row(300).Balance, 0, 1e-9L);
}

// One compounding choice and the exact message the Canadian schedule must raise for it.
struct CompoundingErrorCase {
    int compounding;
    const char* message;
};

TEST_F(CashScheduleTest, CanadianRejectsCompoundingByTheDay) {
    // Daily compounding gets the odd-days message; exact and continuous get the unsupported
    // message.
    const CompoundingErrorCase data[] = {
        {fqDaily, "'Daily' is not valid\r\nwhen straight-line odd days is selected."},
        {fqExact, "Compounding frequency not supported."},
        {fqContinuous, "Compounding frequency not supported."},
    };
    for (const CompoundingErrorCase& c : data) {
        LoanProblem problem;
        problem.compounding = c.compounding;
        // Cleared so Run makes a fresh Canadian schedule for each case instead of reusing the last
        // one.
        schedule.reset();
        bool thrown = false;
        try {
            Run(problem, amCanadian);
        } catch (const ECalvoraError& e) {
            thrown = true;
            EXPECT_EQ(std::string(e.what()), c.message) << "compounding " << c.compounding;
        }
        // The flag makes a case that throws nothing fail, which catching alone would not do.
        EXPECT_TRUE(thrown) << "compounding " << c.compounding;
    }
}

// Loan 1 January, first payment 16 February: one month and 15 odd days.
LoanProblem LongFirstPeriod() {
    LoanProblem problem;
    problem.loanDate = EncodeDate(2026, 1, 1);
    problem.firstPaymentDate = EncodeDate(2026, 2, 16);
    return problem;
}

const long double kDaily = 0.06L / 365;
// 100000 * 0.06 / 365 = 16.438..., rounded to 16.44.
const long double kDailyInterest = Cents(100000 * kDaily); // 16.44
// 15 times the rounded daily amount: 246.60, not the 246.58 that rounding 15 whole days of
// interest would give; the schedule must charge the rounded day 15 times.
const long double kOddInterest = 15 * kDailyInterest;      // 246.60

TEST_F(CashScheduleTest, LongFirstPeriodAmortizedKeepsItsOddDays) {
    schedule = CreateCashSchedule(amNormal);
    schedule->OddDaysPaidWhen = odAmortized;
    const TCash_Schedule_Base& s = Run(LongFirstPeriod());
    // Amortized odd days stay in the first period, so none are moved out of it.
    EXPECT_EQ(s.Shape(), fpLong);
    EXPECT_EQ(s.MovedOddDays(), 0);
    // The first payment is discounted over one month and 15 simple-interest days.
    long double annuity = 0;
    for (int k = 1; k <= 360; ++k) {
        annuity += std::pow(1.005L, -k);
    }
    EXPECT_NEAR(s.Result(), Cents(100000 * (1 + 15 * kDaily) / annuity), 1e-9L);
    // One month at 0.5 % grows 100000 to 100500, and the 15 odd days are then charged simple
    // interest on that: 500 + 247.81 = 747.81.
    EXPECT_NEAR(Row(1).Interest, Cents(500 + 100500 * kDaily * 15), 1e-9L);
}

TEST_F(CashScheduleTest, LongFirstPeriodWithFirstPaymentChargesTheOddDaysThere) {
    schedule = CreateCashSchedule(amNormal);
    schedule->OddDaysPaidWhen = odWithFirst;
    const TCash_Schedule_Base& s = Run(LongFirstPeriod());
    // With the first payment, the 15 odd days are taken out of the amortization and charged on
    // their own.
    EXPECT_EQ(s.MovedOddDays(), 15);
    EXPECT_NEAR(s.OddDaysInterest(), kOddInterest, 1e-9L);
    EXPECT_NEAR(Row(1).Interest, 500 + kOddInterest, 1e-9L);
    // Only the first payment grows by 246.60; the second is the plain 599.55 again.
    EXPECT_NEAR(Row(1).Payment, 599.55L + kOddInterest, 1e-9L);
    EXPECT_NEAR(Row(2).Payment, 599.55L, 1e-9L);
    // Principal is unchanged, so the balance after row 1 matches the loan without odd days.
    EXPECT_NEAR(Row(1).Balance, 99900.45L, 1e-9L);
    EXPECT_NEAR(s.Result(), 599.55L + kOddInterest, 1e-9L);
    // The raised first payment is written back into the payment event at index 1.
    EXPECT_EQ(events[1].Amount, static_cast<double>(599.55L + kOddInterest));
}

TEST_F(CashScheduleTest, LongFirstPeriodWithOriginationChargesTheLoanRow) {
    schedule = CreateCashSchedule(amNormal);
    // The odd days are charged on the loan row, leaving the first payment a plain month.
    schedule->OddDaysPaidWhen = odWithOrigination;
    const TCash_Schedule_Base& s = Run(LongFirstPeriod());
    EXPECT_NEAR(Row(0).Interest, kOddInterest, 1e-9L);
    EXPECT_NEAR(Row(0).Payment, kOddInterest, 1e-9L);
    EXPECT_NEAR(Row(1).Interest, 500, 1e-9L);
    EXPECT_NEAR(s.Result(), 599.55L, 1e-9L);
}

// Solving the loan amount cannot also carry odd-day interest in the first payment, so SetInputs or
// Calculate raises.
TEST_F(CashScheduleTest, UnknownLoanWithOddDaysPaidWithFirstPaymentRaises1074) {
    schedule = CreateCashSchedule(amNormal);
    schedule->OddDaysPaidWhen = odWithFirst;
    LoanProblem problem = LongFirstPeriod();
    problem.loanUnknown = true;
    problem.paymentUnknown = false;
    problem.payment = 599.55;
    EXPECT_THROW_MSG(Run(problem), ECashScheduleException,
                     "The PV (Amount of Loan) cannot be unknown\r\n\r\nwhen initial odd days "
                     "interest is paid with\r\n\r\nthe first payment. Set 'Odd Days Interest "
                     "Paid'\r\n\r\nto 'With Origination' or 'Amortized'.");
}

// The Canadian schedule charges the carried odd-day interest once, as the
// normal schedule does.
TEST_F(CashScheduleTest, CanadianChargesLongPeriodOddDaysOnce) {
    // Left unrounded so each case rounds the sum it expects, as the schedule does.
    const long double periodInterest = 100000 * (std::pow(1.03L, 1.0L / 6) - 1);
    struct Case {
        std::uint8_t paid;
        long double loanRowInterest;
        long double firstRowInterest;
    } data[] = {
        {odWithFirst, 0, Cents(periodInterest + kOddInterest)},
        {odWithOrigination, kOddInterest, Cents(periodInterest)},
    };
    for (const Case& c : data) {
        LoanProblem problem = LongFirstPeriod();
        problem.count = 300;
        // A fresh schedule for each case, since OddDaysPaidWhen must be set before Run uses it.
        schedule = CreateCashSchedule(amCanadian);
        schedule->OddDaysPaidWhen = c.paid;
        const TCash_Schedule_Base& s = Run(problem, amCanadian);
        EXPECT_NEAR(Row(0).Interest, c.loanRowInterest, 1e-9L) << int{c.paid};
        EXPECT_NEAR(Row(1).Interest, c.firstRowInterest, 1e-9L) << int{c.paid};
        // From the second payment on, both cases pay the plain 639.81, so the odd days are charged
        // only once.
        EXPECT_NEAR(Row(2).Payment, 639.81L, 1e-9L);
        EXPECT_NEAR(s.Rows().Last().Balance, 0, 1e-9L);
    }
}

// Loan 15 January, first payment 4 February: a 20-day first period.
LoanProblem ShortFirstPeriod() {
    // The default loan date stays 15 January; only the first payment moves earlier.
    LoanProblem problem;
    problem.firstPaymentDate = EncodeDate(2026, 2, 4);
    return problem;
}

TEST_F(CashScheduleTest, ShortFirstPeriodReduceFirstLowersTheFirstPayment) {
    schedule = CreateCashSchedule(amNormal);
    schedule->ShortPeriodPaidHow = spReduceFirst;
    const TCash_Schedule_Base& s = Run(ShortFirstPeriod());
    EXPECT_EQ(s.Shape(), fpShort);
    // 20 days at the rounded daily 16.44 gives 328.80, below a full month's 500.
    const long double shortInterest = 20 * kDailyInterest; // 328.80
    EXPECT_NEAR(Row(1).Interest, shortInterest, 1e-9L);
    // The first payment shrinks by what the short period saves: 599.55 + 328.80 - 500 = 428.35, so
    // principal stays 99.55 and the balance matches the full-month case.
    EXPECT_NEAR(Row(1).Payment, 599.55L + shortInterest - 500, 1e-9L);
    EXPECT_NEAR(Row(1).Balance, 99900.45L, 1e-9L);
    EXPECT_NEAR(Row(2).Payment, 599.55L, 1e-9L);
    EXPECT_NEAR(s.Result(), 599.55L + shortInterest - 500, 1e-9L);
}

TEST_F(CashScheduleTest, ShortFirstPeriodNoReductionKeepsThePayment) {
    schedule = CreateCashSchedule(amNormal);
    schedule->ShortPeriodPaidHow = spNoReduction;
    // The short period charges 328.80 interest but the payment stays 599.55.
    const TCash_Schedule_Base& s = Run(ShortFirstPeriod());
    EXPECT_NEAR(Row(1).Interest, 20 * kDailyInterest, 1e-9L);
    EXPECT_NEAR(Row(1).Payment, 599.55L, 1e-9L);
    EXPECT_NEAR(s.Result(), 599.55L, 1e-9L);
}

TEST_F(CashScheduleTest, ShortFirstPeriodReduceAllSpreadsTheShortPeriod) {
    // The default short-period setting spreads the shortening over the whole loan.
    const TCash_Schedule_Base& s = Run(ShortFirstPeriod());
    EXPECT_EQ(s.MovedOddDays(), 0);
    // Annuity-due factor, sum of 1.005^-k for k from 0 to 359, since the first payment comes
    // before a full month has passed.
    long double annuityDue = 0;
    for (int k = 0; k < 360; ++k) {
        annuityDue += std::pow(1.005L, -k);
    }
    EXPECT_NEAR(s.Result(), Cents(100000 * (1 + 20 * kDaily) / annuityDue), 1e-9L);
    // Here the 20 days are taken from the unrounded daily rate, Cents(328.767...) = 328.77, unlike
    // the 328.80 the other two settings charge.
    EXPECT_NEAR(Row(1).Interest, Cents(100000 * kDaily * 20), 1e-9L);
}

TEST_F(CashScheduleTest, InterestOnlyPaysTheInterestAndTheBalanceAtTheEnd) {
    LoanProblem problem;
    problem.count = 12;
    problem.seriesType = stInterestOnly;
    const TCash_Schedule_Base& s = Run(problem, amInterestOnly);
    // The solved amount is the first payment, which is all interest: 100000 * 0.005.
    EXPECT_NEAR(s.Result(), 500, 1e-9L) << "the interest of the first payment";
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_NEAR(Row(i).Payment, Row(i).Interest, 1e-9L);
        EXPECT_NEAR(Row(i).Balance, 100000, 1e-9L);
    }
    // The last payment carries the whole 100000 plus its month's 500 interest.
    EXPECT_NEAR(Row(12).Payment, 100500, 1e-9L);
    EXPECT_NEAR(Row(12).Balance, 0, 1e-9L);
}

TEST_F(CashScheduleTest, FixedPrincipalPaysTheEnteredPrincipalPlusFallingInterest) {
    LoanProblem problem;
    problem.count = 100;
    // With fixed principal the entered 1000 is the principal part of each payment, not the whole
    // payment.
    problem.payment = 1000;
    problem.paymentUnknown = false;
    problem.seriesType = stFixedPrincipal;
    Run(problem, amFixedPrincipal);
    for (std::size_t i = 1; i <= 100; ++i) {
        // The balance before payment i; for i = 1 that is 100000 (interest 500, payment 1500), for
        // i = 100 it is 1000 (interest 5, payment 1005).
        const long double before = 100000 - 1000.0L * (i - 1);
        EXPECT_NEAR(Row(i).Principal, 1000, 1e-9L) << i;
        EXPECT_NEAR(Row(i).Interest, Cents(before * 0.005L), 1e-9L) << i;
        EXPECT_NEAR(Row(i).Payment, 1000 + Cents(before * 0.005L), 1e-9L) << i;
    }
    EXPECT_NEAR(Row(100).Balance, 0, 1e-9L);
}

TEST_F(CashScheduleTest, FixedPrincipalAmountIsSolvedAsThePrincipalPart) {
    LoanProblem problem;
    problem.count = 100;
    problem.seriesType = stFixedPrincipal;
    const TCash_Schedule_Base& s = Run(problem, amFixedPrincipal);
    // The solved amount is the principal part: 100000 / 100 = 1000.
    EXPECT_NEAR(s.Result(), 1000, 1e-9L);
}

TEST_F(CashScheduleTest, InterestAboveTheLastPaymentIsReportedUnpaid) {
    schedule = CreateCashSchedule(amNormal);
    // Set before Run so the short last payment stays as entered and the rest is reported, as the
    // checks below expect.
    schedule->LastPaymentMode = 4;
    LoanProblem problem;
    problem.count = 12;
    // 100 is below the 500 of monthly interest, so the balance grows each month (100000 + 500 -
    // 100 = 100400 after row 1).
    problem.payment = 100;
    problem.paymentUnknown = false;
    const TCash_Schedule_Base& s = Run(problem);
    long double balance = 100000;
    long double interest = 0;
    long double before = 0;
    // Repeats the 12 months, keeping the last month's interest and the balance before it.
    for (int i = 1; i <= 12; ++i) {
        before = balance;
        interest = Cents(balance * 0.005L);
        balance += interest - 100;
    }
    // The last month's interest that its payment of 100 left unpaid.
    EXPECT_NEAR(s.UnpaidInterest(), interest - 100, 1e-9L);
    EXPECT_NEAR(s.BalanceAfterAdjustment(), before, 1e-9L);
    EXPECT_NEAR(s.FinalBalance(), balance, 1e-9L);
}

// 2 % of 100000 = 2000 points; when amortized they are added to the loan, so the payment is worked
// out on 102000.
TEST_F(CashScheduleTest, FinancedPointsAreAmortizedAndReported) {
    schedule = CreateCashSchedule(amNormal);
    schedule->Points = 0.02L;
    schedule->PointsPaidWhen = ppAmortized;
    const TCash_Schedule_Base& s = Run(LoanProblem{});
    EXPECT_NEAR(s.PointsAmount(), 2000, 1e-9L);
    // The loan event is rewritten to include the points.
    EXPECT_EQ(events[0].Amount, 102000);
    EXPECT_NEAR(s.Result(), Cents(102000 * 0.005L / (1 - std::pow(1.005L, -360))), 1e-9L);
    EXPECT_NEAR(s.TotalPrincipal(), 102000, 1e-6L);
}

TEST_F(CashScheduleTest, PointsWithOriginationAreChargedOnTheLoanRow) {
    schedule = CreateCashSchedule(amNormal);
    // With PointsPaidWhen left at its default, the 1000 of points is charged on the loan row and
    // the payment stays 599.55.
    schedule->Points = 0.01L;
    const TCash_Schedule_Base& s = Run(LoanProblem{});
    EXPECT_NEAR(Row(0).Interest, 1000, 1e-9L);
    EXPECT_NEAR(Row(0).Payment, 1000, 1e-9L);
    EXPECT_NEAR(s.Result(), 599.55L, 1e-9L);
}

TEST_F(CashScheduleTest, PaidOffRowsAreDroppedOnRequest) {
    schedule = CreateCashSchedule(amNormal);
    // Set before Run so rows after the payoff are dropped instead of kept at zero balance.
    schedule->KeepPaidOffRows = false;
    LoanProblem problem;
    problem.count = 12;
    problem.amount = 1000;
    problem.payment = 300;
    problem.paymentUnknown = false;
    const TCash_Schedule_Base& s = Run(problem);
    // 1000 -> 705 -> 408.53 -> 110.57 -> -188.88: the fourth payment overpays.
    ASSERT_EQ(s.Rows().Count(), 5u);
    // The fourth payment is cut by the 188.88 overpayment: 300 - 188.88 = 111.12.
    EXPECT_NEAR(Row(4).Payment, 300 - 188.88L, 1e-6L);
    EXPECT_NEAR(Row(4).Balance, 0, 1e-9L);
}

TEST_F(CashScheduleTest, ExactSimpleInterestChargesByTheDay) {
    LoanProblem problem;
    // Exact compounding is passed to SetInputs as its own flag and charges simple interest by the
    // actual days.
    problem.compounding = fqExact;
    problem.count = 2;
    problem.amount = 1000;
    const TCash_Schedule_Base& s = Run(problem);
    // 31 days from 15 January, then 28 days, at 6 % / 365 simple.
    const long double first = Cents(1000 * kDaily * 31);
    // The balance after row 1, with the solved payment taken away.
    const long double balance = 1000 + first - s.Result();
    EXPECT_NEAR(Row(1).Interest, first, 1e-9L);
    EXPECT_NEAR(Row(2).Interest, Cents(balance * kDaily * 28), 1e-9L);
    EXPECT_NEAR(Row(2).Balance, 0, 1e-9L);
}

TEST_F(CashScheduleTest, AnEventWithNoPeriodsIsInvalid) {
    LoanProblem problem;
    // A series with no payments is refused by SetInputs or Calculate.
    problem.count = 0;
    EXPECT_THROW_MSG(Run(problem), ECashScheduleException, "Invalid inputs.");
}

TEST_F(CashScheduleTest, PaymentBeforeTheLoanIsOutOfOrder) {
    LoanProblem problem;
    // One day before the loan date is enough to be refused.
    problem.firstPaymentDate = problem.loanDate - 1;
    EXPECT_THROW_MSG(Run(problem), ECashScheduleException,
                     "Too many prepaid days or dates are out of order.");
}

// A one-off payment added after the series it falls inside is sorted into place, and the
// periods are measured again after the sort: the schedule equals the same payments given in
// date order (a split series round the extra), instead of charging the extra's row with the
// gap it had at the end of the list.
TEST_F(CashScheduleTest, AnEventAddedOutOfOrderIsChargedItsOwnGap) {
    // 10000 over 12 months at 0.5 % gives the level payment 860.66.
    LoanProblem problem;
    problem.amount = 10000;
    problem.count = 12;
    problem.payment = 860.66;
    problem.paymentUnknown = false;
    // Appends a one-series payment event with monthly frequency and compounding.
    const auto addPayment = [&](TDateTime date, int count, double amount) {
        TCashInputClass& event = events.Add();
        event.Kind = ekPayment;
        event.Count = static_cast<std::int16_t>(count);
        event.Amount = amount;
        event.Date = date;
        event.PaymentFrequency = fqMonthly;
        event.CompoundingFrequency = fqMonthly;
        event.SeriesType = stLevel;
    };
    // Copies date, interest, principal and balance of every row, so two runs can be compared
    // exactly.
    const auto rowsOf = [&](TCash_Schedule_Base& s) {
        std::vector<std::array<long double, 4>> rows;
        for (std::size_t i = 0; i < s.Rows().Count(); ++i) {
            const TTransactionClass& row = s.Rows()[i];
            rows.push_back(
                {static_cast<long double>(row.Date), row.Interest, row.Principal, row.Balance});
        }
        return rows;
    };
    // Reuses the fixture's schedule; both runs here pass a known rate.
    const auto run = [&](bool rateUnknown) -> TCash_Schedule_Base& {
        if (!schedule)
            schedule = CreateCashSchedule(amNormal);
        schedule->SetInputs(&events, rateUnknown, false, 365, fqMonthly, kRate);
        schedule->Calculate();
        return *schedule;
    };

    FillEvents(problem, events);
    // In date order: five payments, the extra on 30 June, then the remaining seven from 15 July,
    // 12 regular payments in all.
    events[1].Count = 5;
    addPayment(EncodeDate(2026, 6, 30), 1, 1000);
    addPayment(EncodeDate(2026, 7, 15), 7, 860.66);
    const auto inOrder = rowsOf(run(false));
    const long double inOrderFinal = schedule->FinalBalance();

    // The same loan with the full 12-payment series, and the extra appended last, after the series
    // it falls inside.
    FillEvents(problem, events);
    addPayment(EncodeDate(2026, 6, 30), 1, 1000);
    const auto sorted = rowsOf(run(false));
    // Exact equality of every row: the sorted list must give the same numbers as the list given in
    // date order.
    EXPECT_EQ(sorted, inOrder);
    EXPECT_EQ(schedule->FinalBalance(), inOrderFinal);
    // The extra's row carries 15 days of interest, far less than a month's.
    ASSERT_EQ(sorted.size(), 14u);
    // Row 6 is the extra, sorted in after the five payments before it.
    EXPECT_EQ(sorted[6][0], static_cast<long double>(EncodeDate(2026, 6, 30)));
    // Its interest covers the 15 days from the 15 June payment, so it is below row 5's full month.
    EXPECT_LT(sorted[6][1], sorted[5][1]);
}

struct TwoUnknownsCase {
    bool rateUnknown;
    // A count of -1 is what the cases pair with the term messages.
    std::int16_t firstCount; // 0: no first unknown series
    std::int16_t secondCount;
    const char* message;
};

// Each case adds series with unknown amounts and, where set, an unknown rate; SetInputs must name
// the first conflict it meets.
TEST_F(CashScheduleTest, ASecondUnknownIsRejectedByWhatIsAlreadyUnknown) {
    const TwoUnknownsCase data[] = {
        {true, 0, 12, "Both rate and amount can't be unknown."},
        {true, 0, -1, "Both rate and term (#) can't be unknown."},
        {false, -1, -1, "Only one unknown number allowed."},
        {false, -1, 12, "Both PV and term can't be unknowns."},
    };
    for (const TwoUnknownsCase& c : data) {
        events.Clear();
        TCashInputClass& loan = events.Add();
        loan.Count = 1;
        loan.Amount = 1000;
        loan.Date = EncodeDate(2026, 1, 1);
        // The second series is dated a year after the first, so the two stay in date order.
        double date = EncodeDate(2026, 2, 1);
        for (std::int16_t count : {c.firstCount, c.secondCount}) {
            if (count == 0) {
                continue;
            }
            TCashInputClass& series = events.Add();
            series.Kind = ekPayment;
            series.Count = count;
            series.Amount = 100;
            series.AmountUnknown = true;
            series.Date = date;
            date = EncodeDate(2027, 2, 1);
        }
        schedule = CreateCashSchedule(amNormal);
        // The conflict is raised by SetInputs alone, before any Calculate.
        EXPECT_THROW_MSG(schedule->SetInputs(&events, c.rateUnknown, false, 365, fqMonthly, 0.06L),
                         ECashScheduleException, c.message);
    }
}

TEST_F(CashScheduleTest, MissingListsAndRowsRaiseCatalogueErrors) {
    schedule = CreateCashSchedule(amNormal);
    // With no list set, SetInputs, Calculate and GetRows each raise the same message.
    EXPECT_THROW_MSG(schedule->SetInputs(nullptr, false, false, 365, fqMonthly, kRate),
                     ECashScheduleException, "Memory not allocated for schedule.");
    EXPECT_THROW_MSG(schedule->Calculate(), ECashScheduleException,
                     "Memory not allocated for schedule.");
    EXPECT_THROW_MSG(schedule->GetRows(nullptr), ECashScheduleException,
                     "Memory not allocated for schedule.");
    Run(LoanProblem{});
    const char* outside = "Period number is either beyond\r\nterm of loan or it is negative.";
    // After a run, valid period numbers are 0 to 360; -1 and 361 both lie outside.
    EXPECT_THROW_MSG(schedule->BalanceAt(-1), ECashScheduleException, outside);
    EXPECT_THROW_MSG(schedule->InterestAt(361), ECashScheduleException, outside);
    // BalanceAt(1) equals row 1's balance from the first test.
    EXPECT_NEAR(schedule->BalanceAt(1), 99900.45L, 1e-9L);
    TTransactionsList copy;
    // GetRows copies all 361 rows into the caller's list.
    schedule->GetRows(&copy);
    EXPECT_EQ(copy.Count(), 361u);
}

// Each method gets its own schedule class: the Canadian and rule-of-78
// schedules, and the normal schedule (not a subclass) for the other four.
TEST(CashScheduleFactory, PicksTheScheduleOfEachMethod) {
    // A plain normal schedule casts to the normal class but not to the rule-of-78 class.
    const auto isPlainNormal = [](const TCash_Schedule_Base* schedule) {
        return dynamic_cast<const TCash_Schedule_Normal*>(schedule) != nullptr &&
               dynamic_cast<const TCash_Schedule_Rule78*>(schedule) == nullptr;
    };
    for (const int method : {amNormal, amFixedPrincipal, amInterestOnly, amNoInterest}) {
        EXPECT_TRUE(isPlainNormal(CreateCashSchedule(method).get())) << "method " << method;
    }
    EXPECT_NE(dynamic_cast<TCash_Schedule_Canadian*>(CreateCashSchedule(amCanadian).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TCash_Schedule_Rule78*>(CreateCashSchedule(amRule78).get()), nullptr);
    // Numbers outside the known methods, above or below, get the same message.
    EXPECT_THROW_MSG(CreateCashSchedule(6), ECashScheduleException, "Unknown Amortization Method.");
    EXPECT_THROW_MSG(CreateCashSchedule(-1), ECashScheduleException,
                     "Unknown Amortization Method.");
}

} // namespace
} // namespace calvora

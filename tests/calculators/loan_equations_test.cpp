#include "calculators/loan_equations.h"
#include "calculators/plain_loan_math.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "persistence/number_text.h"
#include "support/expect_throw_msg.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace calvora {
namespace {

using testing::Amortize;
using testing::Cents;
using testing::Level;

const TDateTime kLoanDate = EncodeDate(2026, 1, 1);
constexpr TPaymentTiming kArrears = TPaymentTiming::Arrears;
constexpr TPaymentTiming kAdvance = TPaymentTiming::Advance;

// The terms of the cases, written in the numeric codes, dated kLoanDate with 365 days a
// year; the equations take typed codes.
TLoanTerms Terms(std::uint8_t frequency, std::uint8_t compounding, TPaymentTiming timing,
                 std::uint8_t method = amNormal) {
    return {static_cast<TPaymentFrequency>(frequency),
            static_cast<TCompounding>(compounding),
            timing,
            static_cast<TAmortMethod>(method),
            kLoanDate,
            365};
}
// Rates in the cases are written in percent; the equations take fractions.
constexpr double Pct(long double percent) {
    return static_cast<double>(FractionOfPercent(percent));
}

const char* const kTooManyUnknowns = "Too many unknowns. Enter only one zero value.";
const char* const kInvalidInputs = "Invalid inputs.";
const char* const kCantSolveRate = "Can't solve for rate with this amortization method.";
const char* const kNoInterestRate =
    "No interest loans must have the annual interest rate set to 0.0";

// Money figures are compared to the cent.
#define EXPECT_CENTS(actual, expected)                                                             \
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 0.001)

// --- Plain loans against the annuity formulas --------------------------------

struct PlainLoan {
    long double Amount;
    int Periods;
    double RatePercent;
    std::uint8_t Frequency; // payments and compounding alike
};

const PlainLoan kPlainLoans[] = {
    {100000, 360, 6.0, fqMonthly},    {25000, 60, 7.9, fqMonthly},
    {250000, 40, 4.5, fqQuarterly},   {1500, 52, 12.0, fqWeekly},
    {9999.99L, 10, 3.25, fqAnnually}, {500000, 20, 9.0, fqSemiannually},
    {18000, 78, 5.0, fqBiWeekly},     {1234567.89L, 300, 15.5, fqMonthly},
};

class PlainLoanTest : public ::testing::TestWithParam<PlainLoan> {
protected:
    long double PeriodRate() const {
        return GetParam().RatePercent / 100.0L / PeriodsPerYear(GetParam().Frequency);
    }
    void Run(TequLoan& loan, long double amount, int periods, double rateFraction,
             long double payment) const {
        loan.Calculate({amount, periods, rateFraction, payment,
                        Terms(GetParam().Frequency, GetParam().Frequency, kArrears, amNormal)});
    }
};

TEST_P(PlainLoanTest, PaymentIsTheLevelAnnuityPayment) {
    const PlainLoan& c = GetParam();
    TequLoan loan;
    Run(loan, c.Amount, c.Periods, c.RatePercent / 100, 0);
    EXPECT_EQ(Code(loan.SolvedFor), 4);
    EXPECT_CENTS(loan.Payment, testing::LevelPayment(c.Amount, PeriodRate(), c.Periods));
}

TEST_P(PlainLoanTest, AmountRateAndTermRoundTripFromThePayment) {
    const PlainLoan& c = GetParam();
    const long double payment = testing::LevelPayment(c.Amount, PeriodRate(), c.Periods);

    TequLoan amount;
    Run(amount, 0, c.Periods, c.RatePercent / 100, payment);
    EXPECT_EQ(Code(amount.SolvedFor), 1);
    EXPECT_CENTS(amount.Amount, testing::LoanAmount(payment, PeriodRate(), c.Periods));

    TequLoan term;
    Run(term, c.Amount, 0, c.RatePercent / 100, payment);
    EXPECT_EQ(Code(term.SolvedFor), 2);
    EXPECT_EQ(term.Periods, testing::PaymentCount(c.Amount, payment, PeriodRate()));
    EXPECT_EQ(term.Periods, c.Periods);

    TequLoan rate;
    Run(rate, c.Amount, c.Periods, 0, payment);
    EXPECT_EQ(Code(rate.SolvedFor), 3);
    const long double exactPercent =
        100 * testing::AnnualRateFor(c.Amount, payment, c.Periods, PeriodsPerYear(c.Frequency));
    // The solved rate is a fraction; compared in percent.
    EXPECT_NEAR(PercentOfFraction(rate.AnnualRate), static_cast<double>(exactPercent), 0.0001);
}

TEST_P(PlainLoanTest, AllValuesGivenOnANewObjectOnlyTotalsTheInterest) {
    const PlainLoan& c = GetParam();
    const long double payment = testing::LevelPayment(c.Amount, PeriodRate(), c.Periods);
    TequLoan loan;
    Run(loan, c.Amount, c.Periods, c.RatePercent / 100, payment);
    EXPECT_EQ(Code(loan.SolvedFor), 0);
    EXPECT_CENTS(loan.Payment, payment);
    EXPECT_EQ(loan.Periods, c.Periods);
    EXPECT_CENTS(loan.TotalInterest, testing::TotalInterest(Amortize(c.Amount, PeriodRate(),
                                                                     Level(payment, c.Periods))));
}

INSTANTIATE_TEST_SUITE_P(LoanEquations, PlainLoanTest, ::testing::ValuesIn(kPlainLoans));

// --- TequLoan ------------------------------------------------------------------

TEST(TequLoanTest, SolvesTheTermAndSolvesItAgainWhenAllFourAreGiven) {
    const long double i = 0.08L / 12;
    const long long expected = testing::PaymentCount(10000, 200, i);
    TequLoan loan;
    loan.Calculate({10000, 0, 0.08, 200, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
    EXPECT_EQ(Code(loan.SolvedFor), 2);
    EXPECT_EQ(loan.Periods, expected);

    // The same object, all four values typed (a wrong count among them).
    loan.Calculate({10000, 100, 0.08, 200, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
    EXPECT_EQ(Code(loan.SolvedFor), 2);
    EXPECT_EQ(loan.Periods, expected);
}

TEST(TequLoanTest, NoInterestTakesAZeroRateAsGivenAndDividesTheAmount) {
    TequLoan loan;
    loan.Calculate({10000, 7, 0, 0, Terms(fqMonthly, fqMonthly, kArrears, amNoInterest)});
    EXPECT_EQ(Code(loan.SolvedFor), 4);
    EXPECT_CENTS(loan.Payment, Cents(10000.0L / 7));
    EXPECT_CENTS(loan.TotalInterest, 0);
}

TEST(TequLoanTest, TheMethodChoosesTheSchedule) {
    // Canadian: the nominal rate compounds half-yearly, (1.03)^(1/6) - 1 a month.
    const long double canadian = std::pow(1.03L, 1.0L / 6) - 1;
    TequLoan loan;
    loan.Calculate({100000, 300, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amCanadian)});
    EXPECT_CENTS(loan.Payment, testing::LevelPayment(100000, canadian, 300));

    // Rule of 78's: the payment is the normal one; the interest is the finance charge.
    TequLoan rule78;
    rule78.Calculate({1000, 12, 0.12, 0, Terms(fqMonthly, fqMonthly, kArrears, amRule78)});
    EXPECT_CENTS(rule78.Payment, 88.85);
    EXPECT_CENTS(rule78.TotalInterest, 12 * 88.85L - 1000);

    // Interest only: the payment is one period's interest.
    TequLoan interestOnly;
    interestOnly.Calculate(
        {100000, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amInterestOnly)});
    EXPECT_EQ(Code(interestOnly.SolvedFor), 4);
    EXPECT_CENTS(interestOnly.Payment, 500);
}

// The Canadian method compounds the nominal rate half-yearly whatever
// compounding the user picks; the choice must not change a figure. The rate
// per payment is (1.03)^(2/q) - 1 at 6 % with q payments a year: 493.86 of
// interest in the first month, 639.81 a month over 25 years (the published
// figure), 594.82 over 30.
struct CanadianCase {
    int Periods;
    std::uint8_t Frequency;
    long double Payment;
};

TEST(TequLoanTest, CanadianIgnoresTheChosenCompounding) {
    const CanadianCase data[] = {
        {300, fqMonthly, 639.81L},
        {360, fqMonthly, 594.82L},
        {780, fqBiWeekly, 274.17L},
        {120, fqQuarterly, 1793.30L},
    };
    for (const CanadianCase& c : data) {
        const long double i = std::pow(1.03L, 2.0L / PeriodsPerYear(c.Frequency)) - 1;
        ASSERT_EQ(testing::LevelPayment(100000, i, c.Periods), c.Payment);
        const long double interest =
            testing::TotalInterest(Amortize(100000, i, Level(c.Payment, c.Periods)));
        for (std::uint8_t compounding :
             {c.Frequency, std::uint8_t{fqMonthly}, std::uint8_t{fqQuarterly},
              std::uint8_t{fqSemiannually}, std::uint8_t{fqAnnually}}) {
            SCOPED_TRACE(::testing::Message()
                         << c.Periods << " payments, frequency " << int{c.Frequency}
                         << ", compounding " << int{compounding});
            TequLoan loan;
            loan.Calculate({100000, c.Periods, 0.06, 0,
                            Terms(c.Frequency, compounding, kArrears, amCanadian)});
            EXPECT_CENTS(loan.Payment, c.Payment);
            EXPECT_CENTS(loan.TotalInterest, interest);

            // The term and the rate solve back from the payment.
            TequLoan term;
            term.Calculate({100000, 0, 0.06, c.Payment,
                            Terms(c.Frequency, compounding, kArrears, amCanadian)});
            EXPECT_EQ(term.Periods, c.Periods);
            TequLoan rate;
            rate.Calculate({100000, c.Periods, 0, c.Payment,
                            Terms(c.Frequency, compounding, kArrears, amCanadian)});
            EXPECT_NEAR(PercentOfFraction(rate.AnnualRate), 6.0, 0.001);
        }
    }
}

struct LoanErrorCase {
    const char* Name;
    long double Amount;
    int Periods;
    double Rate;
    long double Payment;
    std::uint8_t Method;
    const char* Message;
};

const LoanErrorCase kLoanErrors[] = {
    {"amount and payment", 0, 360, 0.06, 0, amNormal, kTooManyUnknowns},
    {"count and rate", 100000, 0, 0, 599.55L, amNormal, kTooManyUnknowns},
    {"all four", 0, 0, 0, 0, amNormal, kTooManyUnknowns},
    {"rate under fixed principal", 100000, 360, 0, 599.55L, amFixedPrincipal, kCantSolveRate},
    {"rate under interest only", 100000, 360, 0, 599.55L, amInterestOnly, kCantSolveRate},
    {"term under interest only", 100000, 0, 0.06, 599.55L, amInterestOnly, kCantSolveRate},
    {"a rate with no interest", 100000, 360, 0.0002, 0, amNoInterest, kNoInterestRate},
    {"a negative count", 100000, -5, 0.06, 0, amNormal, kInvalidInputs},
    {"a count beyond 32767", 100000, 40000, 0.06, 0, amNormal, kInvalidInputs},
    {"an unknown method", 100000, 360, 0.06, 0, 9, "Unknown Amortization Method."},
};

TEST(TequLoanTest, RejectsInputsWithTheCatalogueMessage) {
    for (const auto& c : kLoanErrors) {
        SCOPED_TRACE(c.Name);
        TequLoan loan;
        EXPECT_THROW_MSG(loan.Calculate({c.Amount, c.Periods, c.Rate, c.Payment,
                                         Terms(fqMonthly, fqMonthly, kArrears, c.Method)}),
                         ECashScheduleException, c.Message);
    }
}

TEST(TequLoanTest, AFailedCalculationKeepsThePreviousResults) {
    TequLoan loan;
    loan.Calculate({100000, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
    const Extended interest = loan.TotalInterest;
    EXPECT_THROW(
        loan.Calculate({0, 0, 0.06, 599.55L, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}),
        ECashScheduleException);
    EXPECT_EQ(Code(loan.SolvedFor), 4);
    EXPECT_EQ(loan.TotalInterest, interest);
    // The inputs of the failed calculation are kept.
    EXPECT_EQ(loan.Periods, 0);
}

TEST(TequLoanTest, PaymentsInAdvanceStartOnTheLoanDate) {
    // An annuity due: the first payment repays principal only.
    const long double i = 0.06L / 12;
    TequLoan loan;
    loan.Calculate({100000, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kAdvance, amNormal)});
    EXPECT_CENTS(loan.Payment, Cents(100000 / (testing::AnnuityFactor(i, 360) * (1 + i))));
}

// --- Automobile loan and mortgage ----------------------------------------------

TEST(TequLoanLessDownPaymentTest, PriceLessDownPaymentIsFinanced) {
    const long double i = 0.07L / 12;
    TequLoanLessDownPayment car;
    car.Calculate({30000, 5000, {0, 60, 0.07, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(car.SolvedFor), 4);
    EXPECT_CENTS(car.Amount, 25000);
    const long double payment = testing::LevelPayment(25000, i, 60);
    EXPECT_CENTS(car.Payment, payment);
    EXPECT_CENTS(car.TotalInterest, testing::TotalInterest(Amortize(25000, i, Level(payment, 60))));
    EXPECT_CENTS(car.TotalPaid, car.TotalInterest + 25000);
    EXPECT_NEAR(static_cast<double>(car.DownPercent), 16.7, 1e-9); // 5000 / 30000
}

TEST(TequLoanLessDownPaymentTest, WithNoZeroValueThePaymentIsRecomputed) {
    TequLoanLessDownPayment car;
    car.Calculate(
        {30000, 5000, {25000, 60, 0.07, 123.45L, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(car.SolvedFor), 4);
    EXPECT_CENTS(car.Payment, testing::LevelPayment(25000, 0.07L / 12, 60));
}

TEST(TequLoanLessDownPaymentTest, ADownPaymentAboveThePriceLeavesTheLoanToBeSolved) {
    const long double i = 0.06L / 12;
    TequLoanLessDownPayment car;
    car.Calculate(
        {20000, 25000, {5000, 48, 0.06, 400, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(car.SolvedFor), 1);
    const long double amount = testing::LoanAmount(400, i, 48);
    EXPECT_CENTS(car.Amount, amount);
    // The down payment is then what the price leaves over the loan.
    EXPECT_CENTS(car.DownPayment, 20000 - amount);
    EXPECT_NEAR(static_cast<double>(car.DownPercent),
                std::round(static_cast<double>((20000 - amount) / 20000 * 1000)) / 10, 1e-9);
}

// A down payment above the price clears the amount; when the payment is unknown as well,
// the message names the down payment instead of counting unknowns.
TEST(TequLoanLessDownPaymentTest, ADownPaymentAboveThePriceWithNoPaymentIsNamed) {
    struct Case {
        const char* name;
        double price, down, amount;
        std::int32_t periods;
        double rate;
        const char* message;
    } const cases[] = {
        {"down above price", 20000, 25000, 0, 48, 0.06, "The down payment exceeds the price."},
        {"amount typed too", 20000, 25000, 5000, 48, 0.06, "The down payment exceeds the price."},
        // Two unknowns without a down payment above the price keep the usual message.
        {"no rate, no payment", 20000, 5000, 0, 48, 0, kTooManyUnknowns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TequLoanLessDownPayment car;
        EXPECT_THROW_MSG(car.Calculate({c.price,
                                        c.down,
                                        {c.amount, c.periods, c.rate, 0,
                                         Terms(fqMonthly, fqMonthly, kArrears, amNormal)}}),
                         ECashScheduleException, c.message);
    }
}

TEST(TequLoanLessDownPaymentTest, WithoutAPriceTheDownPercentIsZero) {
    TequLoanLessDownPayment car;
    car.Calculate({0, 0, {20000, 48, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(car.Price, 0);
    EXPECT_EQ(car.DownPercent, 0);
    EXPECT_TRUE(std::isfinite(static_cast<double>(car.DownPercent)));
}

TEST(TequLoanLessDownPaymentTest, ASolvedRateIsStoredInPercent) {
    const long double payment = testing::LevelPayment(25000, 0.07L / 12, 60);
    TequLoanLessDownPayment car;
    car.Calculate(
        {30000, 5000, {0, 60, 0, payment, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(car.SolvedFor), 3);
    EXPECT_NEAR(PercentOfFraction(car.AnnualRate),
                static_cast<double>(100 * testing::AnnualRateFor(25000, payment, 60, 12)), 0.0001);
}

TEST(TequLoanLessPctDownTest, AMissingPriceFollowsFromLoanAndDownFraction) {
    TequLoanLessPctDown house;
    house.Calculate(
        {0, 0.2, {80000, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(house.SolvedFor), 4);
    EXPECT_NEAR(house.Price, 100000, 1e-6);
    EXPECT_CENTS(house.DownPayment, 20000);
    EXPECT_CENTS(house.Payment, testing::LevelPayment(80000, 0.005L, 360));
    EXPECT_CENTS(house.TotalPaid, house.TotalInterest + 80000);
}

TEST(TequLoanLessPctDownTest, PriceAndFractionGiveTheLoanAndASolvedRateStaysAFraction) {
    const long double payment = testing::LevelPayment(240000, 0.055L / 12, 300);
    TequLoanLessPctDown house;
    house.Calculate(
        {300000, 0.2, {0, 300, 0, payment, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
    EXPECT_EQ(Code(house.SolvedFor), 3);
    EXPECT_CENTS(house.Amount, 240000);
    EXPECT_NEAR(house.AnnualRate,
                static_cast<double>(testing::AnnualRateFor(240000, payment, 300, 12)), 0.000001);
    EXPECT_CENTS(house.DownPayment, 60000);
}

TEST(TequLoanLessPctDownTest, AllDownWithoutAPriceIsRejected) {
    // No price can be derived from a loan with 100 % down.
    TequLoanLessPctDown house;
    EXPECT_THROW_MSG(
        house.Calculate(
            {0, 1.0, {80000, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}}),
        ECashScheduleException, kInvalidInputs);
}

// --- Remaining balance ---------------------------------------------------------

TEST(TequRemainingBalanceTest, BalanceAfterAPaymentMatchesACentByCentAmortization) {
    const long double i = 0.06L / 12;
    const long double payment = testing::LevelPayment(100000, i, 360);
    const auto rows = Amortize(100000, i, Level(payment, 360));
    for (int after : {1, 12, 180, 359}) {
        SCOPED_TRACE(after);
        TequRemainingBalance loan;
        loan.Calculate(
            {100000, 360, Pct(6), after, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
        EXPECT_CENTS(loan.Payment, payment);
        EXPECT_CENTS(loan.Balance, rows[static_cast<std::size_t>(after)].Balance);
    }
}

TEST(TequRemainingBalanceTest, RejectsMissingValues) {
    struct Case {
        const char* Name;
        long double Amount;
        int Periods;
        long double Rate;
        int After;
        const char* Message;
    } const cases[] = {
        {"after the last payment", 100000, 360, 6, 360,
         "Total periods must be greater than "
         "remaining balance period"},
        {"after payment 0", 100000, 360, 6, 0, kTooManyUnknowns},
        {"no amount", 0, 360, 6, 12, kTooManyUnknowns},
        {"no rate", 100000, 360, 0, 12, kTooManyUnknowns},
        {"no count", 100000, 0, 6, 12, kTooManyUnknowns},
        {"a negative payment number", 100000, 360, 6, -1,
         "Period number is either beyond\r\nterm of loan or it is negative."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TequRemainingBalance loan;
        try {
            loan.Calculate({c.Amount, c.Periods, Pct(c.Rate), c.After,
                            Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
            ADD_FAILURE() << "no error raised";
        } catch (const ECalvoraError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

TEST(TequRemainingBalanceTest, PeriodsEqualToTheBalancePeriodRaiseAFinanceError) {
    TequRemainingBalance loan;
    EXPECT_THROW(
        loan.Calculate({100000, 360, Pct(6), 360, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}),
        EFinanceException);
}

// --- Accelerated payment -------------------------------------------------------

struct AcceleratedCase {
    long double Amount;
    int Periods;
    double RatePercent;
    int ExtraStart;
    long double Extra;
};

// The raised payments run until the last one, what is still owed, is a part-payment (297.64
// of 699.55 for the first case, 95.69 of 755.71 for the third); its interest is part of the
// accelerated loan's interest.
const AcceleratedCase kAccelerated[] = {
    {100000, 360, 6, 13, 100}, {100000, 360, 6, 1, 100}, {25000, 60, 7.9, 25, 250},
    {100000, 360, 6, 360, 50}, {50000, 120, 5, 2, 1000}, {200000, 180, 4.5, 61, 500},
};

TEST(TequAcceleratedPmtTest, NewTermAndInterestSavedMatchACentByCentAmortization) {
    for (const auto& c : kAccelerated) {
        SCOPED_TRACE(::testing::Message() << c.Amount << " from " << c.ExtraStart);
        const long double i = c.RatePercent / 1200.0L;
        const long double payment = testing::LevelPayment(c.Amount, i, c.Periods);
        const long double regularInterest =
            testing::TotalInterest(Amortize(c.Amount, i, Level(payment, c.Periods)));
        const std::vector<long double> payments =
            testing::PayOff(c.Amount, i, Level(payment, c.ExtraStart - 1), payment + c.Extra);
        const auto rows = Amortize(c.Amount, i, payments);
        ASSERT_EQ(rows.back().Balance, 0);

        TequAcceleratedPmt loan;
        loan.Calculate({c.Amount, c.Periods, Pct(c.RatePercent), c.ExtraStart, c.Extra,
                        Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
        EXPECT_CENTS(loan.Payment, payment);
        EXPECT_EQ(loan.NewPeriods, static_cast<int>(payments.size()));
        EXPECT_CENTS(loan.InterestSaved, regularInterest - testing::TotalInterest(rows));
    }
}

TEST(TequAcceleratedPmtTest, InterestSavedCountsTheLastPartPayment) {
    // python3, decimal, monthly interest rounded to cents: 100000 at 6 % pays 599.55
    // with 115838.45 interest; 699.55 from payment 13 on clears it with payment 258,
    // a part-payment of 297.64, after 78881.99 interest (12 x 599.55 + 245 x 699.55 +
    // 297.64 - 100000), which saves 36956.46.
    TequAcceleratedPmt loan;
    loan.Calculate({100000, 360, Pct(6), 13, 100, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
    EXPECT_EQ(loan.NewPeriods, 258);
    EXPECT_CENTS(loan.InterestSaved, 36956.46L);
}

// With no extra amount the raised series is the rest of the regular loan.
void ExpectTermKeptWithoutExtra(TPaymentTiming timing) {
    for (int start : {1, 2, 13, 200}) {
        SCOPED_TRACE(::testing::Message() << "from " << start);
        TequAcceleratedPmt loan;
        loan.Calculate(
            {100000, 360, Pct(6), start, 0, Terms(fqMonthly, fqMonthly, timing, amNormal)});
        EXPECT_EQ(loan.NewPeriods, 360);
        EXPECT_CENTS(loan.InterestSaved, 0);
    }
}

TEST(TequAcceleratedPmtTest, NoExtraAmountKeepsTheTermInArrears) {
    ExpectTermKeptWithoutExtra(kArrears);
}

TEST(TequAcceleratedPmtTest, NoExtraAmountKeepsTheTermInAdvance) {
    // The raised series starts on the date of payment ExtraStart, one period
    // after the balance it continues from.
    ExpectTermKeptWithoutExtra(kAdvance);
}

TEST(TequAcceleratedPmtTest, RejectsAStartOutsideTheTerm) {
    TequAcceleratedPmt loan;
    EXPECT_THROW_MSG(loan.Calculate({100000, 360, Pct(6), 0, 100,
                                     Terms(fqMonthly, fqMonthly, kArrears, amNormal)}),
                     ECashScheduleException, "Extra payments can't start at period '0'");
    EXPECT_THROW_MSG(loan.Calculate({100000, 360, Pct(6), 361, 100,
                                     Terms(fqMonthly, fqMonthly, kArrears, amNormal)}),
                     ECashScheduleException,
                     "'Increase Starts Period' can't be greater than 'Total Periods.'");
    EXPECT_THROW_MSG(
        loan.Calculate({0, 360, Pct(0), 12, 100, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}),
        ECashScheduleException, kTooManyUnknowns);
}

// --- Balloon payment -----------------------------------------------------------

// The balloon shown is what the last row pays: the balance after payment 59 plus its
// month's interest, each month's interest rounded to cents; the interest is the rows'
// sum, which is the payments less the amount. python3, decimal: 100000 at 6 % paying
// 599.55 leaves 93187.98 after payment 59, so the balloon is 93187.98 + 465.94 =
// 93653.92 (the closed form (A - P a(59)) (1 + i)^60 gives 93653.94) and the interest
// 29027.37; paying 700 gives 86745.99 and 28045.99; with a balloon of 50000 the solved
// payment 1234.33 leaves a last payment of 50000.10 and the solved amount 72757.54 one
// of 50000.03.
TEST(TequBalloonPmtTest, BalloonIsWhatTheLastRowPays) {
    struct Case {
        long double Amount, Payment, Balloon;
        std::uint8_t Solved;
        long double ShownBalloon, Interest;
    } const cases[] = {
        {100000, 599.55L, 0, 10, 93653.92L, 29027.37L},
        {100000, 700, 0, 10, 86745.99L, 28045.99L},
        {100000, 0, 50000, 4, 50000.10L, 22825.57L},
        {0, 700, 50000, 1, 50000.03L, 18542.49L},
    };
    const long double i = 0.06L / 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "solving " << int(c.Solved));
        TequBalloonPmt loan;
        loan.Calculate(
            {c.Amount, 0.06, c.Payment, 60, c.Balloon, Terms(fqMonthly, fqMonthly, kArrears)});
        EXPECT_EQ(Code(loan.SolvedFor), c.Solved);
        EXPECT_CENTS(loan.Balloon, c.ShownBalloon);
        EXPECT_CENTS(loan.TotalInterest, c.Interest);
        EXPECT_CENTS(loan.TotalInterest, 59 * loan.Payment + loan.Balloon - loan.Amount);
        const auto rows = Amortize(loan.Amount, i, Level(loan.Payment, 59));
        EXPECT_CENTS(loan.Balloon, rows.back().Balance + Cents(rows.back().Balance * i));
    }
}

TEST(TequBalloonPmtTest, SolvesThePaymentBeforeAGivenBalloon) {
    const long double i = 0.06L / 12;
    TequBalloonPmt loan;
    loan.Calculate({100000, 0.06, 0, 60, 50000, Terms(fqMonthly, fqMonthly, kArrears)});
    EXPECT_EQ(Code(loan.SolvedFor), 4);
    EXPECT_CENTS(loan.Payment,
                 Cents((100000 - 50000 * std::pow(1 + i, -60)) / testing::AnnuityFactor(i, 59)));
}

TEST(TequBalloonPmtTest, SolvesTheAmountAndTheRate) {
    const long double i = 0.06L / 12;
    const long double amount =
        Cents(700 * testing::AnnuityFactor(i, 59) + 50000 * std::pow(1 + i, -60));
    TequBalloonPmt byAmount;
    byAmount.Calculate({0, 0.06, 700, 60, 50000, Terms(fqMonthly, fqMonthly, kArrears)});
    EXPECT_EQ(Code(byAmount.SolvedFor), 1);
    EXPECT_CENTS(byAmount.Amount, amount);

    TequBalloonPmt byRate;
    byRate.Calculate({amount, 0, 700, 60, 50000, Terms(fqMonthly, fqMonthly, kArrears)});
    EXPECT_EQ(Code(byRate.SolvedFor), 3);
    EXPECT_NEAR(byRate.AnnualRate, 0.06, 0.000001); // a fraction
}

TEST(TequBalloonPmtTest, FitsAGivenBalloonIntoTheTailOfTheLoan) {
    // python3, decimal, monthly interest rounded to cents: 10000 at 8 % paying 200 a
    // month runs 62 payments and owes 3029.72 after payment 45 and 2849.92 after
    // payment 46, the first balance within a balloon of 3000. The balloon is paid with
    // payment 47: 2849.92 and that month's interest of 19.00, 2868.92; the interest
    // is 46 x 200 + 2868.92 - 10000 = 2068.92.
    TequBalloonPmt loan;
    loan.Calculate({10000, 0.08, 200, 0, 3000, Terms(fqMonthly, fqMonthly, kArrears)});
    EXPECT_EQ(Code(loan.SolvedFor), 9);
    EXPECT_EQ(loan.BalloonPeriod, 47);
    EXPECT_CENTS(loan.Balloon, 2868.92L);
    EXPECT_CENTS(loan.TotalInterest, 2068.92L);
    // 46 payments of 200 and the balloon pay the loan off exactly.
    std::vector<long double> payments = Level(200, 46);
    payments.push_back(loan.Balloon);
    const auto paid = Amortize(10000, 0.08L / 12, payments);
    EXPECT_CENTS(paid.back().Balance, 0);
    EXPECT_CENTS(loan.TotalInterest, testing::TotalInterest(paid));
}

TEST(TequBalloonPmtTest, RejectsMissingOrMeaninglessBalloons) {
    struct Case {
        const char* Name;
        long double Amount;
        double Rate;
        long double Payment;
        int Period;
        long double Balloon;
        const char* Message;
    } const cases[] = {
        {"neither balloon nor period", 100000, 0.06, 700, 0, 0, kInvalidInputs},
        {"a balloon on the first payment", 100000, 0.06, 700, 1, 0, kInvalidInputs},
        {"a negative period", 100000, 0.06, 700, -3, 5000, kInvalidInputs},
        {"payment and balloon", 100000, 0.06, 0, 60, 0, kTooManyUnknowns},
        {"period and rate", 100000, 0, 700, 0, 5000, kTooManyUnknowns},
        {"a rate below 0.1 % and the amount", 0, 0.0005, 700, 60, 5000, kTooManyUnknowns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TequBalloonPmt loan;
        EXPECT_THROW_MSG(loan.Calculate({c.Amount, c.Rate, c.Payment, c.Period, c.Balloon,
                                         Terms(fqMonthly, fqMonthly, kArrears)}),
                         ECashScheduleException, c.Message);
    }
}

// --- Values beyond the fields -------------------------------------------------

std::string OutOfRange(const std::string& detail) {
    return "Value is not within required range\r\n" + detail;
}

const std::string kMoneyRange = ": at most 999,999,999.99 either way.";
const std::string kPercentRange = ": at most 99.9999 % either way.";
const std::string kTooLarge = ": the result is too large to show.";

// Money fields take nine integer digits, rate fields two; what no field can hold, and a
// result too large to keep to the cent, is refused before anything is shown.
TEST(EquationRangeTest, RefusesWhatNoFieldHolds) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    auto loan = [](long double amount, double rate, long double payment) {
        return [=] {
            TequLoan equation;
            equation.Calculate(
                {amount, 360, rate, payment, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
        };
    };
    struct Case {
        const char* Name;
        std::function<void()> Run;
        std::string Message;
    } const cases[] = {
        {"loan of 1e9", loan(1e9L, 0.06, 0), OutOfRange("Amount of loan" + kMoneyRange)},
        {"loan of -1e9", loan(-1e9L, 0.06, 0), OutOfRange("Amount of loan" + kMoneyRange)},
        {"payment NaN", loan(100000, 0.06, nan), OutOfRange("Periodic payment" + kMoneyRange)},
        {"rate 100 %", loan(100000, 1.0, 0), OutOfRange("Annual rate" + kPercentRange)},
        {"rate -100 %", loan(100000, -1.0, 0), OutOfRange("Annual rate" + kPercentRange)},
        {"rate 1e40 %", loan(100000, 1e38, 0), OutOfRange("Annual rate" + kPercentRange)},
        {"car price 2e9",
         [] {
             TequLoanLessDownPayment car;
             car.Calculate(
                 {2e9L, 5000, {0, 60, 0.07, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
         },
         OutOfRange("Price" + kMoneyRange)},
        {"down payment infinite",
         [=] {
             TequLoanLessDownPayment car;
             car.Calculate(
                 {25000, inf, {0, 60, 0.07, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
         },
         OutOfRange("Down payment" + kMoneyRange)},
        {"down percent NaN",
         [] {
             TequLoanLessPctDown house;
             house.Calculate({250000,
                              std::nan(""),
                              {0, 360, 0.06, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)}});
         },
         OutOfRange("Down payment percent" + kPercentRange)},
        {"extra amount 1e12",
         [] {
             TequAcceleratedPmt accelerated;
             accelerated.Calculate(
                 {100000, 360, Pct(6), 13, 1e12L, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
         },
         OutOfRange("Extra amount paid" + kMoneyRange)},
        {"accelerated at 150 %",
         [] {
             TequAcceleratedPmt accelerated;
             accelerated.Calculate(
                 {100000, 360, Pct(150), 13, 100, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
         },
         OutOfRange("Annual rate" + kPercentRange)},
        {"balloon 1e40",
         [] {
             TequBalloonPmt balloon;
             balloon.Calculate({100000, 0.06, 0, 60, 1e40L, Terms(fqMonthly, fqMonthly, kArrears)});
         },
         OutOfRange("Balloon payment" + kMoneyRange)},
        {"remaining balance at -100 %",
         [] {
             TequRemainingBalance remaining;
             remaining.Calculate(
                 {100000, 360, Pct(-100), 12, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
         },
         OutOfRange("Annual rate" + kPercentRange)},
        // 900,000,000 a month for 360 months at -99 % a year (-8.25 % a month) is worth
        // about 9e8 x 0.9175^-360 / 0.0825, some 3e23 today.
        {"an amount too large to show", loan(0, -0.99, 9e8L),
         OutOfRange("Amount of loan" + kTooLarge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW_MSG(c.Run(), EConvertError, c.Message);
    }
}

TEST(EquationRangeTest, TakesTheLargestValuesTheFieldsHold) {
    // 999,999,999.99 over 12 months at 99.9999 %: i = 0.0833333, payment
    // A i / (1 - (1 + i)^-12) from the annuity formula.
    const long double i = 0.999999L / 12;
    TequLoan loan;
    loan.Calculate(
        {999999999.99L, 12, 0.999999, 0, Terms(fqMonthly, fqMonthly, kArrears, amNormal)});
    EXPECT_CENTS(loan.Payment, testing::LevelPayment(999999999.99L, i, 12));
}

} // namespace
} // namespace calvora

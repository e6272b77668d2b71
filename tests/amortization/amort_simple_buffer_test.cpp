/*
 * Checks TbufSimpleAmort, the buffer behind the simple amortization window. Each test enters a
 * loan through its transfer record and setters, calls Calculate, and then reads rows, totals,
 * labels, fiscal-year selections and error messages. Expected values come from the testing helpers
 * (LevelPayment, Amortize, Level, Cents) or from hand arithmetic. Setters and Calculate can run
 * several times on one buffer, and a failed Calculate must leave the previous schedule in place.
 * AssignFiscalYears must run before RowFiscalYear is read. The buffer's clock sets the dates of a
 * new loan.
 */
#include "amortization/amort_simple_buffer.h"
#include "calculators/plain_loan_math.h"
#include "finance/clock.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "support/expect_throw_msg.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace calvora {
namespace {

using testing::Amortize;
using testing::Cents;
using testing::Level;

// Compares as doubles within a tenth of a cent, so long double reference values and the buffer's
// own types can be mixed.
#define EXPECT_CENTS(actual, expected)                                                             \
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 0.001)

// Expected for every case in these tests that leaves a zero in the amount, the number of payments
// or the rate.
const char* const kTooManyUnknowns = "Too many unknowns. Enter only one zero value.";

// Holds one buffer per test. A test may Enter and Calculate on it repeatedly, and later entries
// overwrite the earlier ones.
class AmortBufferTest : public ::testing::Test {
protected:
    // Enters a loan the way the window does; frequencies are codes.
    void Enter(double amount, int periods, float ratePercent, TDateTime origination,
               TDateTime firstPayment, int paymentFrequency = fqMonthly,
               int compounding = fqMonthly, float points = 0) {
        // Starting from the buffer's current record keeps the labels and any fields not set below.
        TcalcAmortSimpleTransferRec values = buffer.Transfer();
        values.Amount = amount;
        values.Periods = periods;
        values.AnnualRate = ratePercent;
        values.OriginationDate = origination;
        values.FirstPaymentDate = firstPayment;
        // The payment-period list is indexed one below the frequency code, while the compounding
        // list is indexed at the code itself.
        values.PaymentPeriod.Index = paymentFrequency - 1;
        values.Compounding.Index = compounding;
        values.Points = points;
        buffer.SetTransfer(values);
    }
    void EnterStandardLoan() {
        // At 6% a year the monthly rate is 0.005, which gives a level payment of 599.55 over 360
        // months.
        Enter(100000, 360, 6, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1));
    }

    TbufSimpleAmort buffer;
};

TEST_F(AmortBufferTest, ThirtyYearLoanMatchesACentByCentAmortization) {
    EnterStandardLoan();
    buffer.Calculate();

    // The monthly rate: 6% / 12.
    const long double i = 0.005L;
    const long double payment = testing::LevelPayment(100000, i, 360);
    const auto expected = Amortize(100000, i, Level(payment, 360));
    EXPECT_CENTS(buffer.PeriodicPayment(), 599.55);
    EXPECT_CENTS(payment, 599.55);
    // Row 0 is the loan row at origination, and rows 1 to 360 are the payments.
    ASSERT_EQ(buffer.RowCount(), 361);
    EXPECT_EQ(buffer.LastPeriodNumber(), 360);

    const TTransactionClass& first = buffer.Row(1);
    EXPECT_CENTS(first.Interest, 500.00);
    EXPECT_CENTS(first.Principal, 99.55);
    EXPECT_CENTS(first.Balance, 99900.45);
    // Stops before 360 because the last row differs from the reference schedule, as checked below.
    for (int k = 1; k < 360; ++k) {
        SCOPED_TRACE(k);
        const TTransactionClass& row = buffer.Row(k);
        EXPECT_CENTS(row.Interest, expected[static_cast<std::size_t>(k)].Interest);
        EXPECT_CENTS(row.Balance, expected[static_cast<std::size_t>(k)].Balance);
        EXPECT_CENTS(row.Payment, row.Principal + row.Interest);
    }
    // The last payment takes up the rounding so that the loan ends at zero.
    const TTransactionClass& last = buffer.Row(360);
    EXPECT_CENTS(last.Balance, 0);
    // The reference schedule leaves a small balance after 360 level payments, and the buffer adds
    // it to the final payment.
    EXPECT_CENTS(last.Payment, payment + expected[360].Balance);
    EXPECT_CENTS(buffer.TotalPrincipal(), 100000);
    EXPECT_CENTS(buffer.TotalInterest(), testing::TotalInterest(expected));
    EXPECT_CENTS(buffer.TotalPayments(), buffer.TotalPrincipal() + buffer.TotalInterest());
}

TEST_F(AmortBufferTest, MonthlyRowsAreLabelledByPaymentAndYear) {
    EnterStandardLoan();
    buffer.Calculate();
    // Row 0 is labelled "Init/1". Each payment is labelled by its number and the two-digit loan
    // year: payment 13 falls in year 02, and payment 360 in year 30 (360 / 12).
    EXPECT_EQ(buffer.Row(0).Label, "Init/1");
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(buffer.Row(k).Label, std::to_string(k) + "/01");
    EXPECT_EQ(buffer.Row(13).Label, "13/02");
    EXPECT_EQ(buffer.Row(25).Label, "25/03");
    EXPECT_EQ(buffer.Row(360).Label, "360/30");
}

TEST_F(AmortBufferTest, YearlyPaymentsStartANewYearWithEveryPayment) {
    // With annual payments every payment falls in a new loan year, so the payment number and the
    // year digits match, up to 10/10.
    Enter(50000, 10, 5, EncodeDate(2026, 1, 1), EncodeDate(2027, 1, 1), fqAnnually, fqAnnually);
    buffer.Calculate();
    EXPECT_CENTS(buffer.PeriodicPayment(), testing::LevelPayment(50000, 0.05L, 10));
    EXPECT_EQ(buffer.Row(1).Label, "1/01");
    EXPECT_EQ(buffer.Row(2).Label, "2/02");
    EXPECT_EQ(buffer.Row(3).Label, "3/03");
    EXPECT_EQ(buffer.Row(10).Label, "10/10");
}

TEST_F(AmortBufferTest, MissingValuesAndUnknownMethodsAreRejected) {
    struct Case {
        const char* Name;
        double Amount;
        int Periods;
        float Rate;
        std::uint8_t Method;
        const char* Message;
    } const cases[] = {
        {"no number of payments", 100000, 0, 6, amNormal, kTooManyUnknowns},
        {"no amount", 0, 360, 6, amNormal, kTooManyUnknowns},
        {"no rate", 100000, 360, 0, amNormal, kTooManyUnknowns},
        {"no amount and no rate", 0, 360, 0, amNormal, kTooManyUnknowns},
        {"an unknown method", 100000, 360, 6, 7, "Unknown Amortization Method."},
        {"a negative count", 100000, -1, 6, amNormal, "Invalid inputs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh buffer per case starts with no schedule, so HasRows shows that a rejected entry
        // builds no rows.
        TbufSimpleAmort fresh;
        TcalcAmortSimpleTransferRec values = fresh.Transfer();
        values.Amount = c.Amount;
        values.Periods = c.Periods;
        values.AnnualRate = c.Rate;
        values.OriginationDate = EncodeDate(2026, 1, 1);
        values.FirstPaymentDate = EncodeDate(2026, 2, 1);
        fresh.SetTransfer(values);
        // Method 7 is not one of the named methods and is rejected by its own message.
        fresh.SetAmortMethod(c.Method);
        EXPECT_THROW_MSG(fresh.Calculate(), ECashScheduleException, c.Message);
        EXPECT_FALSE(fresh.HasRows());
    }
}

// A schedule cannot run past 31 December 9999: its dates are refused rather
// than clamped onto the last day.
TEST_F(AmortBufferTest, RowsPastTheLastCalendarYearAreRefused) {
    // 119 monthly payments from February 9990 end on 1 December 9999, the last month that fits.
    Enter(1000, 119, 6, EncodeDate(9990, 1, 1), EncodeDate(9990, 2, 1));
    buffer.Calculate();
    ASSERT_EQ(buffer.RowCount(), 120);
    EXPECT_EQ(buffer.Row(119).Date, EncodeDate(9999, 12, 1));

    // 360 payments would run about twenty years past 9999. The rows are refused, and the 120 rows
    // from the previous calculation stay.
    Enter(1000, 360, 6, EncodeDate(9990, 1, 1), EncodeDate(9990, 2, 1));
    EXPECT_THROW_MSG(buffer.Calculate(), ECashScheduleException, "Invalid inputs.");
    EXPECT_EQ(buffer.RowCount(), 120);
}

TEST_F(AmortBufferTest, NoInterestIgnoresTheRateAndDividesTheAmount) {
    Enter(100000, 360, 6, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1));
    buffer.SetAmortMethod(amNoInterest);
    buffer.Calculate();
    // 100000 / 360 = 277.777..., so each payment rounds to 277.78. The zero final balance and the
    // total of exactly 100000 show that the last payment absorbs the difference.
    EXPECT_CENTS(buffer.PeriodicPayment(), Cents(100000.0L / 360));
    EXPECT_CENTS(buffer.TotalInterest(), 0);
    EXPECT_CENTS(buffer.Row(360).Balance, 0);
    EXPECT_CENTS(buffer.TotalPayments(), 100000);
}

TEST_F(AmortBufferTest, TheMethodChoosesTheSchedule) {
    // Canadian: the nominal rate compounds half-yearly, (1.03)^(1/6) - 1 a month.
    Enter(100000, 300, 6, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1));
    buffer.SetAmortMethod(amCanadian);
    buffer.Calculate();
    // The first month's interest is the balance times the monthly rate derived from 3% a
    // half-year, not 0.005.
    EXPECT_CENTS(buffer.Row(1).Interest, Cents(100000 * (std::pow(1.03L, 1.0L / 6) - 1)));

    // Rule of 78: the finance charge is spread 12/78, 11/78, ... 1/78.
    Enter(1000, 12, 12, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1));
    buffer.SetAmortMethod(amRule78);
    buffer.Calculate();
    // 12 payments at 1% a month give 88.85 each, so the charge is about 12 × 88.85 - 1000 = 66.20.
    // 78 is 1 + 2 + ... + 12.
    const long double payment = testing::LevelPayment(1000, 0.01L, 12);
    const long double charge = 12 * payment - 1000;
    EXPECT_CENTS(buffer.PeriodicPayment(), 88.85);
    EXPECT_CENTS(buffer.Row(1).Interest, Cents(charge * 12 / 78));
    EXPECT_CENTS(buffer.Row(12).Interest, Cents(charge / 78));
    EXPECT_CENTS(buffer.Row(12).Balance, 0);
}

TEST_F(AmortBufferTest, InterestOnlyPaysTheInterestAndTheLoanAtTheEnd) {
    Enter(100000, 12, 6, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1));
    buffer.SetAmortMethod(amInterestOnly);
    buffer.Calculate();
    for (int k = 1; k < 12; ++k) {
        // Interest on 100000 at 0.005 is 500 a month, and the balance stays whole until the last
        // payment.
        EXPECT_CENTS(buffer.Row(k).Payment, 500);
        EXPECT_CENTS(buffer.Row(k).Balance, 100000);
    }
    // The last payment is the principal plus that month's 500 interest.
    EXPECT_CENTS(buffer.Row(12).Payment, 100500);
    EXPECT_CENTS(buffer.Row(12).Balance, 0);
}

TEST_F(AmortBufferTest, PointsAreChargedWithOriginationOrFinanced) {
    // The last argument is points: 2% of 100000 gives 2000.
    Enter(100000, 360, 6, EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1), fqMonthly, fqMonthly, 2);
    buffer.Calculate();
    EXPECT_CENTS(buffer.PointsAmount(), 2000);
    // Points paid with origination appear as the payment on the loan row and leave the periodic
    // payment at 599.55.
    EXPECT_CENTS(buffer.Row(0).Payment, 2000);
    EXPECT_CENTS(buffer.PeriodicPayment(), 599.55);

    // Only the points setting changes. The entered loan stays, so financing the points amortizes
    // 102000.
    buffer.SetPointsPaid(ppAmortized);
    buffer.Calculate();
    EXPECT_CENTS(buffer.PeriodicPayment(), testing::LevelPayment(102000, 0.005L, 360));
}

TEST_F(AmortBufferTest, AFailedCalculationKeepsThePreviousSchedule) {
    EnterStandardLoan();
    buffer.Calculate();
    const Extended interest = buffer.TotalInterest();
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Periods = 0;
    buffer.SetTransfer(values);
    // Setting the number of payments to zero makes Calculate fail after a good schedule already
    // exists.
    EXPECT_THROW_MSG(buffer.Calculate(), ECashScheduleException, kTooManyUnknowns);
    EXPECT_EQ(buffer.RowCount(), 361);
    EXPECT_CENTS(buffer.PeriodicPayment(), 599.55);
    // Compared exactly: the totals must be the very values from before the failed call.
    EXPECT_EQ(buffer.TotalInterest(), interest);
}

TEST_F(AmortBufferTest, RowAccessOutsideTheScheduleGivesNoRow) {
    EnterStandardLoan();
    buffer.Calculate();
    // RowAt counts from 1 and gives nullptr outside 1..RowCount. Row counts from 0 and throws
    // instead.
    EXPECT_EQ(buffer.RowAt(0), nullptr);
    EXPECT_EQ(buffer.RowAt(buffer.RowCount() + 1), nullptr);
    // RowAt(n) and Row(n - 1) refer to the same record.
    EXPECT_EQ(buffer.RowAt(1), &buffer.Row(0));
    EXPECT_EQ(buffer.RowAt(361), &buffer.Row(360));
    EXPECT_THROW_MSG(buffer.Row(361), ECashScheduleException,
                     "Programming error - Transaction record not allocated.");
    EXPECT_THROW(buffer.Row(-1), ECashScheduleException);

    // Selecting everything spans the loan row and every payment.
    buffer.SelectAll();
    EXPECT_EQ(buffer.Selection().FirstPeriod, 0);
    EXPECT_EQ(buffer.Selection().LastPeriod, 360);

    // Clearing the rows also empties the fiscal-year labels.
    buffer.ClearRows();
    EXPECT_FALSE(buffer.HasRows());
    EXPECT_EQ(buffer.RowAt(1), nullptr);
    EXPECT_TRUE(buffer.FiscalYearLabels().empty());
}

TEST_F(AmortBufferTest, FiscalYearEndingInJune) {
    // Payments on the 15th from February 2024: payment 5 is 15 June 2024,
    // payment 6 is 15 July 2024, payment 17 is 15 June 2025.
    Enter(20000, 24, 6, EncodeDate(2024, 1, 15), EncodeDate(2024, 2, 15));
    // The fiscal year ends in June, so it runs from July through June.
    buffer.SetFiscalYearEnd(6);
    buffer.Calculate();
    ASSERT_EQ(buffer.Row(5).Date, EncodeDate(2024, 6, 15));
    ASSERT_EQ(buffer.Row(6).Date, EncodeDate(2024, 7, 15));

    // Each tab is named by the two-digit year in which its fiscal year ends. The loan's February
    // 2024 to January 2026 span touches three fiscal years.
    EXPECT_EQ(buffer.FiscalYearLabels(), (std::vector<std::string>{"24", "25", "26"}));
    EXPECT_EQ(buffer.FiscalYearStartOfTab(2), 2024); // "25" runs July 2024 - June 2025

    buffer.AssignFiscalYears();
    // RowFiscalYear gives the year in which the row's fiscal year starts: June 2024 belongs to the
    // year that started in July 2023.
    EXPECT_EQ(buffer.RowFiscalYear(5), 2023);
    EXPECT_EQ(buffer.RowFiscalYear(6), 2024);
    EXPECT_EQ(buffer.RowFiscalYear(17), 2024);
    EXPECT_EQ(buffer.RowFiscalYear(18), 2025);

    const long double i = 0.005L;
    const long double payment = testing::LevelPayment(20000, i, 24);
    const auto rows = Amortize(20000, i, Level(payment, 24));
    long double interest = 0;
    for (int k = 6; k <= 17; ++k)
        interest += rows[static_cast<std::size_t>(k)].Interest;

    // Month 7 of 2024 selects the fiscal year starting July 2024, which covers payments 6 to 17.
    // Selection then holds that year's totals.
    ASSERT_TRUE(buffer.AnnualTotals(7, 2024));
    const TAmortTotals& year = buffer.Selection();
    EXPECT_EQ(year.FirstPeriod, 6);
    EXPECT_EQ(year.LastPeriod, 17);
    EXPECT_CENTS(year.Payments, 12 * payment);
    EXPECT_CENTS(year.Interest, interest);
    EXPECT_CENTS(year.Principal, 12 * payment - interest);
    // The running totals count from the start of the loan through the last period of the
    // selection, here 17 level payments.
    EXPECT_CENTS(year.RunningPayments, 17 * payment);
    EXPECT_CENTS(year.RunningInterest, buffer.Row(17).CumulativeInterest);
    // The running principal is the principal repaid so far: the opening balance less the balance
    // after payment 17.
    EXPECT_CENTS(year.RunningPrincipal, rows[0].Balance - rows[17].Balance);
}

TEST_F(AmortBufferTest, CalendarFiscalYearsIncludeTheLoanRowInTheFirstYear) {
    EnterStandardLoan();
    buffer.Calculate();
    // With calendar fiscal years, 2026 starts at the loan row dated 1 January and ends with the
    // December payment, period 11.
    ASSERT_TRUE(buffer.AnnualTotals(1, 2026));
    EXPECT_EQ(buffer.Selection().FirstPeriod, 0);
    EXPECT_EQ(buffer.Selection().LastPeriod, 11); // February to December
    // The final payment alone falls in January 2056.
    ASSERT_TRUE(buffer.AnnualTotals(1, 2056));
    EXPECT_EQ(buffer.Selection().FirstPeriod, 360);
    EXPECT_EQ(buffer.Selection().LastPeriod, 360);
    EXPECT_CENTS(buffer.Selection().RunningPrincipal, 100000);
    // No row falls in 2057, so the call reports false and the selection's totals are zero.
    EXPECT_FALSE(buffer.AnnualTotals(1, 2057));
    EXPECT_CENTS(buffer.Selection().Payments, 0);
}

// The window reads a two-digit tab y back as y + 1900 when the fiscal year
// starts in January, else y + 1899, plus 100 below 1980 except for the early
// tabs of a loan originated before 1980.
int TwoDigitRule(const std::string& label, int tab, int earlyYears, int fiscalYearEnd) {
    // A non-calendar tab names the year its fiscal year ends in, so its start year is one lower.
    // For example, "79" with a December year-end reads as 1979.
    int year = std::stoi(label) + (fiscalYearEnd == 12 ? 1900 : 1899);
    // Tabs past the early ones are lifted a century: "05" on tab 31 reads as 1905 and then 2005.
    if (year < 1980 && tab > earlyYears)
        year += 100;
    return year;
}

TEST_F(AmortBufferTest, CalendarTabYearsAgreeWithTheTwoDigitRuleAcrossTheCentury) {
    Enter(100000, 360, 9, EncodeDate(1975, 3, 1), EncodeDate(1975, 4, 1));
    buffer.Calculate();
    // The calendar years 1975 to 1979 fall before 1980.
    EXPECT_EQ(buffer.EarlyYearsCount(), 5);
    const std::vector<std::string> labels = buffer.FiscalYearLabels();
    // 360 monthly payments from April 1975 end in March 2005, so the years 1975 to 2005 give 31
    // tabs.
    ASSERT_EQ(labels.size(), 31u); // 1975 .. 2005
    for (std::size_t n = 1; n <= labels.size(); ++n) {
        const int tab = static_cast<int>(n);
        EXPECT_EQ(buffer.FiscalYearStartOfTab(tab),
                  TwoDigitRule(labels[n - 1], tab, buffer.EarlyYearsCount(), 12))
            << "tab " << labels[n - 1];
    }
    // "75" to "79" are 1975 to 1979, a later "05" is 2005.
    EXPECT_EQ(labels[4], "79");
    EXPECT_EQ(buffer.FiscalYearStartOfTab(5), 1979);
    EXPECT_EQ(labels[30], "05");
    EXPECT_EQ(buffer.FiscalYearStartOfTab(31), 2005);
}

TEST_F(AmortBufferTest, NonCalendarTabYearsFollowThePositionOfTheTab) {
    // Fiscal years ending in June from March 1975: "75" starts July 1974, and
    // "80" starts July 1979 (the two-digit rule, whose early years count
    // calendar years, would read that one as 2079).
    Enter(100000, 360, 9, EncodeDate(1975, 3, 1), EncodeDate(1975, 4, 1));
    buffer.SetFiscalYearEnd(6);
    buffer.Calculate();
    const std::vector<std::string> labels = buffer.FiscalYearLabels();
    ASSERT_EQ(labels.front(), "75");
    for (std::size_t n = 1; n <= labels.size(); ++n) {
        // Tab n starts in July of 1973 + n, and its label is the two-digit year that follows.
        const int start = buffer.FiscalYearStartOfTab(static_cast<int>(n));
        char name[8];
        std::snprintf(name, sizeof name, "%02d", (start + 1) % 100);
        EXPECT_EQ(labels[n - 1], name);
        EXPECT_EQ(start, 1974 + static_cast<int>(n) - 1);
    }
    EXPECT_EQ(labels[5], "80");
    EXPECT_EQ(buffer.FiscalYearStartOfTab(6), 1979);
    // The window's rule would give 1899 + 80 = 1979, which is below 1980 on tab 6, past the 5
    // early years, and so becomes 2079. The buffer instead gives 1979.
    EXPECT_EQ(TwoDigitRule("80", 6, buffer.EarlyYearsCount(), 6), 2079);
}

TEST_F(AmortBufferTest, InitTransferStartsWithTheWindowsDefaults) {
    const TcalcAmortSimpleTransferRec& values = buffer.Transfer();
    EXPECT_EQ(values.Labels[0], "&Amount of Loan?:");
    EXPECT_EQ(values.Labels[1], "Initial &Periods? (#):");
    EXPECT_EQ(values.Labels[4], "1&st Payment Date?:");
    EXPECT_EQ(values.Labels[8], "Annual Totals:");
    EXPECT_EQ(values.Labels[12], "Running Totals:");
    // Index 5 of the payment list and index 6 of the compounding list both read "Monthly".
    EXPECT_EQ(values.PaymentPeriod.Index, 5);
    EXPECT_EQ(values.PaymentPeriod.Text, "Monthly");
    EXPECT_EQ(values.Compounding.Index, 6);
    EXPECT_EQ(values.Compounding.Text, "Monthly");
    EXPECT_EQ(values.Amount, 0);
    EXPECT_EQ(values.Periods, 0);
    EXPECT_EQ(buffer.FiscalYearEnd(), 12);
    EXPECT_EQ(buffer.PointsPaid(), ppWithOrigination);

    // Without a clock of its own a buffer dates a new loan on the system's today:
    // origination today, the first payment on the 1st of next month when today is the
    // 1st, otherwise on the 1st of the month after next. Checked only when the date did
    // not change meanwhile; the rule itself is checked with fixed clocks below.
    const TDateTime before = SystemToday();
    // Constructed without a clock argument.
    TbufSimpleAmort dated;
    // If the day rolled over between the two reads, the expected dates would be uncertain, so the
    // check is skipped.
    if (SystemToday() != before)
        return;
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(before, year, month, day);
    // For example, today 15 November gives skip 2, so the first payment month is (10 + 2) % 12 + 1
    // = 1, in the next year.
    const int skip = day == 1 ? 1 : 2;
    const int firstMonth = (month - 1 + skip) % 12 + 1;
    const int firstYear = year + (month - 1 + skip) / 12;
    EXPECT_EQ(dated.Transfer().OriginationDate, before);
    EXPECT_EQ(dated.Transfer().FirstPaymentDate, EncodeDate(firstYear, firstMonth, 1));
}

TEST_F(AmortBufferTest, TransferKeepsTheDatePartOnly) {
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    // The fractional part of a TDateTime is a time of day. It must not survive the transfer.
    values.OriginationDate = EncodeDate(2026, 3, 4) + 0.75;
    values.FirstPaymentDate = EncodeDate(2026, 4, 4) + 0.25;
    buffer.SetTransfer(values);
    TcalcAmortSimpleTransferRec back;
    buffer.GetTransfer(back);
    EXPECT_EQ(back.OriginationDate, EncodeDate(2026, 3, 4));
    EXPECT_EQ(back.FirstPaymentDate, EncodeDate(2026, 4, 4));
}

// A new loan is dated by the buffer's clock: origination today, the first payment on the
// 1st of next month when today is the 1st, otherwise on the 1st of the month after next,
// across the end of a year too. InitTransfer reads the clock again. Day numbers from
// python3 datetime, counted from 30 December 1899.
TEST(AmortBufferClockTest, InitialDatesFollowTheClock) {
    struct Case {
        const char* Name;
        TDateTime Today;
        TDateTime FirstPayment;
    } const data[] = {
        {"1 March 2027", 46447, 46478},     // 1 April 2027
        {"15 March 2027", 46461, 46508},    // 1 May 2027
        {"1 December 2027", 46722, 46753},  // 1 January 2028
        {"15 December 2027", 46736, 46784}, // 1 February 2028
        {"20 November 2027", 46711, 46753}, // 1 January 2028
        {"31 January 2028", 46783, 46813},  // 1 March 2028
    };
    TAccountInfo account;
    TDateTime today = 0;
    // The clock captures today by reference, so each InitTransfer below reads that case's date on
    // the same buffer.
    TbufSimpleAmort reused(account, [&today] { return today; });
    for (const Case& c : data) {
        today = c.Today;
        // A buffer built with each case's clock must agree with the reused one after InitTransfer.
        TbufSimpleAmort fresh(account, [&c] { return c.Today; });
        reused.InitTransfer();
        for (const TbufSimpleAmort* buffer : {&fresh, &reused}) {
            EXPECT_EQ(buffer->Transfer().OriginationDate, c.Today) << c.Name;
            EXPECT_EQ(buffer->Transfer().FirstPaymentDate, c.FirstPayment) << c.Name;
        }
    }
}

} // namespace
} // namespace calvora

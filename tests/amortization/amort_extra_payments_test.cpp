/*
 * Checks extra payments on a simple amortization loan: the schedule, payoff and savings the buffer
 * computes, the dates and texts it derives from each extra, the report and chart additions that
 * show them, and their round trip through a saved file. Most tests enter the standard loan through
 * the AmortExtrasTest fixture, hand a list to SetExtraPayments and then call Calculate, the step
 * that turns the list into rows and Savings. Loop is a separate day-by-day amortization of the
 * same loan, and the buffer must match its payoff date, payment count and interest to the cent.
 * Cases pairs each list of extras with the dated amounts Loop needs to reproduce it.
 */
#include "amortization/amort_chart_data.h"
#include "amortization/amort_extra_payments.h"
#include "amortization/amort_report_values.h"
#include "amortization/amort_schedule_report.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/standard_amort_loan.h"
#include "calculators/plain_loan_math.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "persistence/settings_test_folder.h"
#include "support/expect_throw_msg.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::Cents;

// The tolerance of 0.001 is well under half a cent, so both values must round to the same cent;
// each side is cast to double first, so long double and double arguments compare alike.
#define EXPECT_CENTS(actual, expected)                                                             \
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 0.001)

// 100000 at 6 % over 360 monthly payments of 599.55 from 1 February 2026, by a
// loop of its own: interest of a whole month 0.5 % of the balance, of a shorter
// gap 6 % / 365 a day, each rounded to the cent; extras are paid on their dates
// after the scheduled payment of the date; the payment that would take the
// balance below zero pays what is owed instead.
struct LoopResult {
    // Date of the flow that brought the balance to zero, or the last scheduled date if none did.
    TDateTime PayoffDate = 0;
    // Counts scheduled payments only, up to and including the payoff; an extra on a day of its own
    // adds none.
    int Payments = 0;
    long double TotalInterest = 0;
};

// Runs the flows in date order, since std::map keeps its keys sorted, and returns at the first
// flow that covers the balance plus that gap's interest. Whatever a closing flow pays beyond what
// is owed is dropped, which is how the 250000 case ends the loan on 1 June 2026.
LoopResult Loop(const std::map<TDateTime, long double>& extras) {
    // operator[] inserts each scheduled date with an extra of zero.
    std::map<TDateTime, long double> flows; // date -> extra paid that day
    for (int k = 1; k <= 360; ++k)
        flows[EncodeDate(2026, 1 + k, 1)];
    // An extra on a scheduled date adds to that date's entry and so shares its flow; an off-date
    // extra becomes a flow of its own between two payments.
    for (const auto& [date, amount] : extras)
        flows[date] += amount;
    LoopResult result;
    long double balance = 100000;
    // Starting at the origination on the 1st makes the first gap, to 1 February, a whole month.
    TDateTime previous = EncodeDate(2026, 1, 1);
    for (const auto& [date, extra] : flows) {
        int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
        DecodeDate(previous, y1, m1, d1);
        DecodeDate(date, y2, m2, d2);
        // A whole month needs both ends on the 1st and exactly one month apart: 1 May to 1 June is
        // one, while 1 June to 15 June (14 days) and 15 June to 1 July (16 days) are charged by
        // the day.
        const bool wholeMonth = d1 == 1 && d2 == 1 && (y2 * 12 + m2) - (y1 * 12 + m1) == 1;
        const long double interest =
            wholeMonth ? Cents(balance * 0.005L) : Cents(balance * 0.06L * (date - previous) / 365);
        result.TotalInterest += interest;
        // Scheduled payments fall on the 1st and every off-date extra in these tests on another
        // day, so the day of the month tells them apart.
        const bool scheduled = d2 == 1;
        const long double due = (scheduled ? 599.55L : 0) + extra;
        if (scheduled)
            ++result.Payments;
        previous = date;
        // A flow exactly equal to what is owed also ends the loan, with nothing carried past it.
        if (balance + interest <= due) {
            result.PayoffDate = date;
            return result;
        }
        balance = balance + interest - due;
    }
    // Without extras the last payment is what is left.
    result.PayoffDate = previous;
    return result;
}

// The buffer is constructed from account, which is declared first and so constructed first.
class AmortExtrasTest : public ::testing::Test {
protected:
    void EnterStandardLoan() { testing::EnterStandardLoan(buffer); }

    TAccountInfo account;
    TbufSimpleAmort buffer{account};
};

// A one-off extra: not recurring and with a count of zero; the monthly frequency fills its field,
// but no recurrence is asked for.
TAmortExtraPayment OneOff(TDateTime date, double amount) {
    return {date, amount, false, fqMonthly, 0};
}

// A count of zero recurs until the loan is paid off, as the count message in the refusal test
// states.
TAmortExtraPayment Monthly(TDateTime first, double amount, int count) {
    return {first, amount, true, fqMonthly, count};
}

// Extras is what the buffer is given; LoopExtras must describe the same payments as dated amounts
// for Loop, and the comparison only holds while the two agree.
struct ExtrasCase {
    const char* Name;
    std::vector<TAmortExtraPayment> Extras;
    std::map<TDateTime, long double> LoopExtras;
};

std::vector<ExtrasCase> Cases() {
    // One entry for each of the 360 scheduled dates; those after the payoff are never reached
    // because Loop returns first.
    std::map<TDateTime, long double> everyMonth;
    for (int k = 1; k <= 360; ++k)
        everyMonth[EncodeDate(2026, 1 + k, 1)] = 100;
    return {
        {"HundredEveryMonthUntilPaidOff", {Monthly(EncodeDate(2026, 2, 1), 100, 0)}, everyMonth},
        {"TenThousandOnceInMonthTwelve",
         {OneOff(EncodeDate(2027, 1, 1), 10000)},
         {{EncodeDate(2027, 1, 1), 10000}}},
        {"MoreThanTheBalanceEndsTheLoanAtOnce",
         {OneOff(EncodeDate(2026, 6, 1), 250000)},
         {{EncodeDate(2026, 6, 1), 250000}}},
        {"OffDateExtraMidJune",
         {OneOff(EncodeDate(2026, 6, 15), 5000)},
         {{EncodeDate(2026, 6, 15), 5000}}},
        {"TwelveMonthlyExtrasThenNone",
         {Monthly(EncodeDate(2026, 2, 1), 500, 12)},
         [] {
             // Twelve extras of 500 on the payment dates from 1 February 2026 to 1 January 2027.
             std::map<TDateTime, long double> twelve;
             for (int k = 1; k <= 12; ++k)
                 twelve[EncodeDate(2026, 1 + k, 1)] = 500;
             return twelve;
         }()},
    };
}

// Runs every case on the same buffer: each SetExtraPayments replaces the previous list before
// Calculate, and the no-extras figures from Loop are computed once for all cases.
TEST_F(AmortExtrasTest, PayoffPaymentsAndInterestMatchAnIndependentLoopToTheCent) {
    EnterStandardLoan();
    const LoopResult without = Loop({});
    for (const ExtrasCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        buffer.SetExtraPayments(c.Extras);
        buffer.Calculate();
        const LoopResult with = Loop(c.LoopExtras);
        // The lender's payment stays as solved without the extras.
        EXPECT_CENTS(buffer.PeriodicPayment(), 599.55);
        // Savings exists whenever extras were given, even ones that change nothing, as the test of
        // the late extra shows.
        ASSERT_TRUE(buffer.Savings().has_value());
        const TAmortExtraSavings& s = *buffer.Savings();
        // The comparison without extras is the full schedule: 360 payments ending on 1 January
        // 2056.
        EXPECT_EQ(s.Without.PayoffDate, EncodeDate(2056, 1, 1));
        EXPECT_EQ(s.Without.Payments, 360);
        EXPECT_CENTS(s.Without.TotalInterest, without.TotalInterest);
        EXPECT_EQ(s.With.PayoffDate, with.PayoffDate);
        EXPECT_EQ(s.With.Payments, with.Payments);
        EXPECT_CENTS(s.With.TotalInterest, with.TotalInterest);
        // Both savings figures are checked against the differences between the two Loop runs.
        EXPECT_CENTS(s.InterestSaved, without.TotalInterest - with.TotalInterest);
        EXPECT_EQ(s.PaymentsSaved, 360 - with.Payments);
        // The schedule ends on the payoff at a zero balance and never goes below it.
        EXPECT_EQ(buffer.Row(buffer.RowCount() - 1).Date, with.PayoffDate);
        EXPECT_CENTS(buffer.Row(buffer.RowCount() - 1).Balance, 0);
        EXPECT_CENTS(buffer.TotalInterest(), with.TotalInterest);
        for (int i = 0; i < buffer.RowCount(); ++i) {
            // A thousandth below zero is let through for rounding; anything lower fails.
            ASSERT_GE(buffer.Row(i).Balance, -0.001L) << "row " << i;
            ASSERT_GE(buffer.RowExtra(i), 0) << "row " << i;
            // One row a date: the extra of a payment date shares its row.
            if (i > 1) {
                ASSERT_NE(DayNumber(buffer.Row(i).Date), DayNumber(buffer.Row(i - 1).Date));
            }
        }
    }
}

// First payment row: the scheduled 599.55 plus the extra 100 is 699.55; interest is 0.5 % of
// 100000 = 500.00, so principal is 699.55 - 500.00 = 199.55 and the balance 99800.45.
TEST_F(AmortExtrasTest, ExtraColumnHoldsWhatIsPaidBeyondTheScheduledPayment) {
    EnterStandardLoan();
    buffer.SetExtraPayments({Monthly(EncodeDate(2026, 2, 1), 100, 0)});
    buffer.Calculate();
    EXPECT_CENTS(buffer.Row(1).Payment, 699.55);
    EXPECT_CENTS(buffer.RowExtra(1), 100);
    EXPECT_CENTS(buffer.Row(1).Interest, 500);
    EXPECT_CENTS(buffer.Row(1).Principal, 199.55);
    EXPECT_CENTS(buffer.Row(1).Balance, 100000 - 199.55);
    // Row 0 is the loan at its origination and carries no extra.
    EXPECT_EQ(buffer.RowExtra(0), 0);
    // Every extra paid is in the savings' total.
    long double extras = 0;
    for (int i = 0; i < buffer.RowCount(); ++i)
        extras += buffer.RowExtra(i);
    EXPECT_CENTS(buffer.Savings()->With.TotalExtra, extras);
}

TEST_F(AmortExtrasTest, AnOffDateExtraHasARowOfItsOwnBetweenTwoPayments) {
    EnterStandardLoan();
    buffer.SetExtraPayments({OneOff(EncodeDate(2026, 6, 15), 5000)});
    buffer.Calculate();
    // Rows: loan, Feb..Jun 1, Jun 15, Jul 1...
    ASSERT_GT(buffer.RowCount(), 8);
    // Row 6 holds only the extra, so its payment is exactly 5000 and all of it counts as extra.
    EXPECT_EQ(buffer.Row(6).Date, EncodeDate(2026, 6, 15));
    EXPECT_CENTS(buffer.Row(6).Payment, 5000);
    EXPECT_CENTS(buffer.RowExtra(6), 5000);
    EXPECT_EQ(buffer.Row(7).Date, EncodeDate(2026, 7, 1));
    EXPECT_CENTS(buffer.RowExtra(7), 0);
    // A gap of 14 days, then one of 16: simple interest by the day.
    const long double june = buffer.Row(5).Balance;
    // Row 5 is the balance after the 1 June payment, the base of the 14 days of interest to 15
    // June.
    EXPECT_CENTS(buffer.Row(6).Interest, Cents(june * 0.06L * 14 / 365));
}

// With no extras Savings is absent and the schedule has 361 rows, the loan and 360 payments. An
// extra dated after the last payment yields no dates, so the rows and their interest stay as they
// were while Savings now exists with nothing saved.
TEST_F(AmortExtrasTest, WithoutExtrasTheScheduleIsTheOneSolved) {
    EnterStandardLoan();
    buffer.Calculate();
    const long double interest = buffer.TotalInterest();
    EXPECT_FALSE(buffer.Savings().has_value());
    EXPECT_EQ(buffer.RowCount(), 361);
    buffer.SetExtraPayments({OneOff(EncodeDate(2056, 2, 1), 100)}); // after the last payment
    buffer.Calculate();
    EXPECT_EQ(buffer.RowCount(), 361);
    EXPECT_CENTS(buffer.TotalInterest(), interest);
    EXPECT_CENTS(buffer.Savings()->InterestSaved, 0);
    EXPECT_EQ(buffer.Savings()->MonthsSaved, 0);
}

// Each list makes Calculate throw an ECashScheduleException whose message numbers the offending
// extra from 1; the row count of the last good calculation stays and Savings holds no value. The
// second list shows that a valid first extra does not hide a bad second one, the fourth that an
// extra on the origination date itself is refused.
TEST_F(AmortExtrasTest, BadExtrasAreRefusedAndTheLastScheduleStays) {
    EnterStandardLoan();
    buffer.Calculate();
    const int rows = buffer.RowCount();
    const struct {
        std::vector<TAmortExtraPayment> Extras;
        const char* Message;
    } bad[] = {
        {{OneOff(EncodeDate(2026, 3, 1), 0)}, "Extra payment 1: the amount must be at least 0.01."},
        {{OneOff(EncodeDate(2026, 3, 1), 50), OneOff(EncodeDate(2026, 3, 1), -50)},
         "Extra payment 2: the amount must be at least 0.01."},
        {{OneOff(EncodeDate(2025, 12, 1), 50)},
         "Extra payment 1 is dated on or before the origination date."},
        {{OneOff(EncodeDate(2026, 1, 1), 50)},
         "Extra payment 1 is dated on or before the origination date."},
        {{{EncodeDate(2026, 3, 1), 50, true, fqDaily, 3}},
         "Extra payment 1 must recur weekly to annually."},
        {{{EncodeDate(2026, 3, 1), 50, true, fqMonthly, -1}},
         "Extra payment 1: the number of payments must be from 0 (until paid off) to 32767."},
    };
    for (const auto& c : bad) {
        buffer.SetExtraPayments(c.Extras);
        EXPECT_THROW_MSG(buffer.Calculate(), ECashScheduleException, c.Message);
        EXPECT_EQ(buffer.RowCount(), rows);
        EXPECT_FALSE(buffer.Savings().has_value());
    }
}

// Dates are listed up to the last payment on 1 January 2027, which is included. A one-off after it
// gives none; a count of 2 stops after two months; a count of 0 runs to the last payment; the
// annual extra from June 2025 gives June 2025 and June 2026 but not June 2027; biweekly steps are
// 14 days.
TEST(AmortExtraDates, RecurringDatesStopAtTheCountOrTheLastPayment) {
    const TDateTime last = EncodeDate(2027, 1, 1);
    struct Case {
        TAmortExtraPayment Extra;
        std::vector<TDateTime> Dates;
    } cases[] = {
        {OneOff(EncodeDate(2026, 5, 3), 1), {EncodeDate(2026, 5, 3)}},
        {OneOff(EncodeDate(2027, 5, 3), 1), {}},
        {Monthly(EncodeDate(2026, 10, 1), 1, 2),
         {EncodeDate(2026, 10, 1), EncodeDate(2026, 11, 1)}},
        {Monthly(EncodeDate(2026, 10, 1), 1, 0),
         {EncodeDate(2026, 10, 1), EncodeDate(2026, 11, 1), EncodeDate(2026, 12, 1),
          EncodeDate(2027, 1, 1)}},
        {{EncodeDate(2025, 6, 1), 1, true, fqAnnually, 0},
         {EncodeDate(2025, 6, 1), EncodeDate(2026, 6, 1)}},
        {{EncodeDate(2026, 12, 1), 1, true, fqBiWeekly, 3},
         {EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 15), EncodeDate(2026, 12, 29)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtraPaymentDates(c.Extra, last), c.Dates);
}

// Descriptions use the given date format; MonthsText splits months into years and months, 27 being
// 2 years 3 months, and gives "none" for zero or negative spans.
TEST(AmortExtraTexts, DescriptionsAndSpans) {
    EXPECT_EQ(DescribeExtraPayment(OneOff(EncodeDate(2027, 3, 1), 1), "MM/dd/yyyy"),
              "Once on 03/01/2027");
    EXPECT_EQ(DescribeExtraPayment(Monthly(EncodeDate(2026, 2, 1), 1, 0), "MM/dd/yyyy"),
              "Monthly from 02/01/2026 until paid off");
    EXPECT_EQ(
        DescribeExtraPayment({EncodeDate(2026, 12, 15), 1, true, fqAnnually, 5}, "MM/dd/yyyy"),
        "Annually from 12/15/2026, 5 times");
    const std::pair<int, const char*> spans[] = {
        {0, "none"}, {1, "1 month"}, {12, "1 year"}, {27, "2 years 3 months"}, {-3, "none"}};
    for (const auto& [months, text] : spans)
        EXPECT_EQ(MonthsText(months), text);
}

TEST_F(AmortExtrasTest, ClipboardAndPrintedScheduleEndWithTheExtrasAndTheSavings) {
    EnterStandardLoan();
    buffer.SetExtraPayments({Monthly(EncodeDate(2026, 2, 1), 100, 0)});
    buffer.Calculate();
    // The expected figures come from Loop, the extras being 100 on every scheduled date.
    const LoopResult without = Loop({});
    std::map<TDateTime, long double> everyMonth;
    for (int k = 1; k <= 360; ++k)
        everyMonth[EncodeDate(2026, 1 + k, 1)] = 100;
    const LoopResult with = Loop(everyMonth);

    const std::string text = buffer.ClipboardText();
    // The extras section comes after the loan record's "Country:" line, at the end of the text.
    const std::size_t extras = text.find("Extra Payments:\r\n");
    ASSERT_NE(extras, std::string::npos);
    EXPECT_GT(extras, text.rfind("Country:"));
    EXPECT_NE(text.find("Monthly from 02/01/2026 until paid off"), std::string::npos);
    char line[128];
    // The payment-count line: caption left-justified in 28 characters, then the counts without and
    // with extras right-justified in 16 and separated by a tab.
    std::snprintf(line, sizeof line, "%-28s %16d\t%16d\r\n", "Number of Payments:", 360,
                  with.Payments);
    EXPECT_NE(text.find(line), std::string::npos) << line;

    TReportAmortization report;
    FillAmortizationReport(buffer, {"", EncodeDate(2026, 1, 1), false}, report);
    const TAmortReportAdditions additions = AmortizationReportAdditions(buffer);
    // Each savings row holds a caption, the figure without extras and the figure with them; row 2
    // is the payment count and row 4 the interest saved.
    ASSERT_EQ(additions.Savings.size(), 6u);
    EXPECT_EQ(additions.Savings[2][0], "Number of Payments:");
    EXPECT_EQ(additions.Savings[2][1], "360");
    EXPECT_EQ(additions.Savings[2][2], std::to_string(with.Payments));
    const long double saved = without.TotalInterest - with.TotalInterest;
    // Builds "$thousands,rest" by hand: a saving of 12045.67 splits into 12 and 45.67, and %06.2Lf
    // pads 45.67 to "045.67", giving "$12,045.67"; the format covers savings from 1,000 to under
    // 1,000,000.
    std::snprintf(line, sizeof line, "$%lld,%06.2Lf", static_cast<long long>(saved) / 1000,
                  saved - 1000 * (static_cast<long long>(saved) / 1000));
    EXPECT_EQ(additions.Savings[4][2], line);
    const std::string printed =
        AmortizationScheduleText(BuildAmortizationSchedulePages(report, false, additions));
    EXPECT_NE(printed.find("Interest Saved:"), std::string::npos);
    EXPECT_NE(printed.find("Monthly from 02/01/2026 until paid off"), std::string::npos);
}

// Without extras the chart has no second line. With 100 more each month the loan ends after 252
// payments on 1 January 2047, so the balance line has 253 points against 361 without, and after
// the first payment the two balances differ by exactly the 100 extra.
TEST_F(AmortExtrasTest, ChartComparesTheBalanceWithAndWithoutExtras) {
    EnterStandardLoan();
    buffer.Calculate();
    EXPECT_TRUE(AmortizationChartData(buffer).BalanceWithoutExtras.empty());
    buffer.SetExtraPayments({Monthly(EncodeDate(2026, 2, 1), 100, 0)});
    buffer.Calculate();
    const TAmortChartData chart = AmortizationChartData(buffer);
    // Loop: 252 payments with the extras, 360 without; each line starts at the loan.
    ASSERT_EQ(chart.Balance.size(), 253u);
    ASSERT_EQ(chart.BalanceWithoutExtras.size(), 361u);
    EXPECT_EQ(chart.BalanceWithoutExtras.front().Balance, 100000);
    EXPECT_CENTS(chart.BalanceWithoutExtras[1].Balance, 99900.45);
    EXPECT_CENTS(chart.Balance[1].Balance, 99800.45);
    EXPECT_EQ(chart.BalanceWithoutExtras.back().Date, EncodeDate(2056, 1, 1));
    EXPECT_EQ(chart.Balance.back().Date, EncodeDate(2047, 1, 1));
}

// File is initialised from Folder.Path, so Folder must be declared above it.
class AmortExtrasFileTest : public AmortExtrasTest {
protected:
    testing::TSettingsFolder Folder;
    std::filesystem::path File = Folder.Path / "extras.bam";
};

// A second buffer with an account of its own loads the file; its extras must equal the saved ones
// element by element, and its rows and savings must match the first buffer's exactly.
TEST_F(AmortExtrasFileTest, ExtrasComeBackFromTheFileWithTheirSavings) {
    EnterStandardLoan();
    const std::vector<TAmortExtraPayment> extras = {
        Monthly(EncodeDate(2026, 2, 1), 100, 0),
        OneOff(EncodeDate(2027, 1, 1), 10000),
        {EncodeDate(2026, 12, 15), 1234.56, true, fqAnnually, 5},
    };
    buffer.SetExtraPayments(extras);
    buffer.Calculate();
    ASSERT_TRUE(buffer.SaveFile(File));

    TAccountInfo otherAccount;
    TbufSimpleAmort loader(otherAccount);
    ASSERT_TRUE(loader.LoadFile(File)) << loader.FileProblem();
    EXPECT_EQ(loader.ExtraPayments(), extras);
    ASSERT_EQ(loader.RowCount(), buffer.RowCount());
    for (int i = 0; i < buffer.RowCount(); ++i) {
        EXPECT_EQ(loader.RowExtra(i), buffer.RowExtra(i)) << i;
        EXPECT_EQ(loader.Row(i).Balance, buffer.Row(i).Balance) << i;
    }
    ASSERT_TRUE(loader.Savings().has_value());
    EXPECT_EQ(loader.Savings()->With.Payments, buffer.Savings()->With.Payments);
    EXPECT_CENTS(loader.Savings()->InterestSaved, buffer.Savings()->InterestSaved);
    EXPECT_EQ(loader.Savings()->MonthsSaved, buffer.Savings()->MonthsSaved);
}

// A file saved without extras holds no ExtraPayments text at all; loading it still replaces the
// extras the loader had with an empty list, so no savings remain.
TEST_F(AmortExtrasFileTest, AFileWithoutExtrasLoadsAsBeforeAndClearsThem) {
    EnterStandardLoan();
    buffer.Calculate();
    ASSERT_TRUE(buffer.SaveFile(File));
    EXPECT_EQ(testing::TSettingsFolder::ReadText(File).find("ExtraPayments"), std::string::npos);

    TAccountInfo otherAccount;
    TbufSimpleAmort loader(otherAccount);
    loader.SetExtraPayments({OneOff(EncodeDate(2027, 1, 1), 10000)});
    ASSERT_TRUE(loader.LoadFile(File)) << loader.FileProblem();
    EXPECT_TRUE(loader.ExtraPayments().empty());
    EXPECT_FALSE(loader.Savings().has_value());
    EXPECT_EQ(loader.RowCount(), 361);
    EXPECT_EQ(loader.RowExtra(5), 0);
}

TEST_F(AmortExtrasFileTest, AFileWithABadExtraIsRefusedAndChangesNothing) {
    EnterStandardLoan();
    buffer.SetExtraPayments({OneOff(EncodeDate(2027, 1, 1), 10000)});
    buffer.Calculate();
    ASSERT_TRUE(buffer.SaveFile(File));
    // Turns the saved amount of 10000 into -5 in the file's text and writes it back in binary
    // mode, with no line-ending translation.
    std::string text = testing::TSettingsFolder::ReadText(File);
    const std::string from = "<fltAmount>10000</fltAmount>";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text.substr(text.find("ExtraPayments"));
    text.replace(at, from.size(), "<fltAmount>-5</fltAmount>");
    std::ofstream(File, std::ios::binary) << text;

    TAccountInfo otherAccount;
    TbufSimpleAmort loader(otherAccount);
    const std::vector<TAmortExtraPayment> before = {Monthly(EncodeDate(2026, 3, 1), 7, 2)};
    loader.SetExtraPayments(before);
    // The load fails with a problem naming the amount, the loader keeps the extras it had, and its
    // row count stays at zero because it has never calculated.
    EXPECT_FALSE(loader.LoadFile(File));
    EXPECT_NE(loader.FileProblem().find("amount"), std::string::npos) << loader.FileProblem();
    EXPECT_EQ(loader.ExtraPayments(), before);
    EXPECT_EQ(loader.RowCount(), 0);
}

} // namespace
} // namespace calvora

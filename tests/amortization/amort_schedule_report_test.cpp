/*
 * Tests the amortization schedule report: the named values FillAmortizationReport puts in a
 * TReportAmortization from a calculated buffer, and the pages BuildAmortizationSchedulePages lays
 * out from them. ScheduleReportTest calculates 100000 at 6 % from 1 January 2026 with a chosen
 * payment frequency and fiscal year end, fills the report, and reads fields by name through Value.
 * The page tests run once for each entry of kSchedules: they read each year's printed totals back
 * from the texts' positions, compare them with sums of the buffer's own rows and with an
 * independent amortization, and check that every text stays inside the printable area without
 * overlap. The usual order is Calculate, then changes to carried figures or account details, then
 * Fill, then the pages.
 */
#include "amortization/amort_schedule_report.h"
#include "amortization/amort_simple_buffer.h"
#include "calculators/plain_loan_math.h"
#include "finance/date_math.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::Amortize;
using testing::Level;
using testing::LevelPayment;

// Lines are a sixth of an inch apart; a year's running total sits one such step below its annual
// total, and each shaded box is one line high.
constexpr double kLineHeight = 1 / 6.0;

// The buffer is constructed from account, declared above it; each Fill refills the same report.
class ScheduleReportTest : public ::testing::Test {
protected:
    // 100000 at 6 percent, payments and compounding of one frequency, the first
    // payment one period after the origination on 1 January 2026.
    void Calculate(int frequency, int periods, TDateTime firstPayment, int fiscalYearEnd = 12) {
        TcalcAmortSimpleTransferRec values = buffer.Transfer();
        values.Amount = 100000;
        values.Periods = periods;
        values.AnnualRate = 6;
        values.OriginationDate = EncodeDate(2026, 1, 1);
        values.FirstPaymentDate = firstPayment;
        // Both frequencies come from the one fq constant, the payment list being indexed one lower
        // than the compounding list; their texts are left empty.
        values.PaymentPeriod.Index = frequency - 1;
        values.PaymentPeriod.Text = "";
        values.Compounding.Index = frequency;
        values.Compounding.Text = "";
        buffer.SetTransfer(values);
        buffer.SetFiscalYearEnd(fiscalYearEnd);
        // This title is what the report shows for both "Amortization Schedule" and "Amortization
        // Schedule Page".
        buffer.SetTitle("Basic Amortization Schedule 1");
        buffer.Calculate();
    }
    void CalculateStandardLoan() { Calculate(fqMonthly, 360, EncodeDate(2026, 2, 1)); }

    // The preparer and the prepared date are fixed; detailsWanted decides whether borrower and
    // collateral fields get values, as the two details tests show.
    void Fill(bool detailsWanted) {
        FillAmortizationReport(buffer, {"Jane Preparer", EncodeDate(2026, 12, 12), detailsWanted},
                               report);
    }
    std::string Value(const char* name) const { return report.Value(name).value_or("<none>"); }

    // Fills every borrower and collateral field. The second phone is only the dashes and spaces of
    // an empty number, and the loan's country differs from the borrower's so the tests can tell
    // which one a field took.
    void EnterCarter() {
        TAccountInfo& carter = buffer.Account();
        carter.FirstName = "Ann";
        carter.Initial = "B";
        carter.LastName = "Carter";
        carter.Business = "Carter Bakery";
        carter.Address1 = "12 Main Street";
        carter.Address2 = "Suite 4";
        carter.City = "Springfield";
        carter.State = "IL";
        carter.Zip = "62701";
        carter.Country = "USA";
        carter.Phone1 = "217-555-0100";
        carter.Phone2 = "   -   -    ";
        carter.Extension = "12";
        TLoanRec& loan = buffer.LoanRec();
        loan.Collateral = "House";
        loan.OtherCollateral = "Boat";
        loan.BlockNo = "14";
        loan.LotNo = "7";
        loan.PropertyAddress = "1 Elm Street";
        loan.City = "Springfield";
        loan.State = "IL";
        loan.Zip = "62701";
        loan.Country = "Canada";
    }

    TAccountInfo account;
    TbufSimpleAmort buffer{account};
    TReportAmortization report;
};

// ---- Values -----------------------------------------------------------------

TEST_F(ScheduleReportTest, LoanValuesAndCaptions) {
    CalculateStandardLoan();
    Fill(false);
    // 100000 * 0.005 / (1 - 1.005^-360) = 599.5505...
    ASSERT_NEAR(static_cast<double>(LevelPayment(100000, 0.005L, 360)), 599.55, 1e-9);
    struct Case {
        const char* Name;
        const char* Expected;
    } const data[] = {
        {"PeriodCap", "#/Yr"},
        {"DateCap", "Date"},
        {"PaymentCap", "Payment"},
        {"PrincipalCap", "Principal"},
        {"IntCap", "Interest"},
        {"BalanceCap", "Balance"},
        {"Amortization Schedule", "Basic Amortization Schedule 1"},
        {"Amortization Schedule Page", "Basic Amortization Schedule 1"},
        {"Amount of Loan", "Amount of Loan:"},
        {"Initial Periods", "Initial Periods (#):"},
        {"Annual Rate", "Annual Rate:"},
        {"Periodic Payment", "Periodic Payment:"},
        {"Origination Date", "Origination Date:"},
        {"1st Payment Date", "1st Payment Date:"},
        {"Payment Period", "Payment Period:"},
        {"Compounding Period", "Compounding Period:"},
        {"Points", "Points:"},
        {"Amortizing Method", "Amortizing Method:"},
        {"Rate Basis", "Days In Year:"},
        {"Loan Acceleration Method", "Loan Acceleration Method:"},
        {"Weekend Adjustment Method", "Weekend Adjustment Method:"},
        {"Last Period Adjusting Method", "Last Period Adjusting Method:"},
        {"Apply US Rule", "Apply US Rule:"},
        {"Last Day of Month Adjustment", "Last Day of Month Adjustment:"},
        {"Amount of Loan Value", "   $100,000.00"},
        {"Initial Periods Value", "360"},
        {"Annual Rate Value", "        6.0000"},
        {"Periodic Payment Value", "       $599.55"},
        {"Origination Date Value", "01/01/2026"},
        {"1st Payment Date Value", "02/01/2026"},
        {"Payment Period Value", "Monthly"},
        {"Compounding Period Value", "Monthly"},
        {"Points Value", "0.00"},
        {"Amortizing Method Value", "Normal"},
        {"Rate Basis Value", "360"},
        {"Loan Acceleration Method Value", "No Acceleration"},
        {"Weekend Adjustment Method Val", "No Adjustment"},
        {"Last Period Adjusting Method Val", "Last Payment"},
        {"Apply US Rule Value", "False"},
        {"Last Day of Month Adjustment Value", "Ignore"},
        {"Prepared on", "Prepared On: 12/12/2026"},
        {"Prepared By", "Prepared By:"},
        {"Prepared By Value", "Jane Preparer"},
        {"Prepared By1", "Prepared By:  Jane Preparer"},
        {"Page Caption", "Page:"},
        {"Annual Total:", "Annual Total:"},
        {"Running Total:", "Running Total:"},
        {"BalloonPeriodText", ""},
        {"BalloonPeriodValue", ""},
        {"OneTimeFeeText", ""},
        {"IntOnlyPeriodsText", ""},
    };
    for (const Case& c : data)
        EXPECT_EQ(Value(c.Name), c.Expected) << c.Name;
    // 361 rows: the loan row and the 360 payments.
    ASSERT_EQ(report.RowCount(), 361u);
    report.SetCurrentRow(1);
    // The label is the payment number and the group of twelve payments it falls in: payment 12, on
    // 1 January 2027, is still "12/01", and payment 13 starts "02".
    EXPECT_EQ(Value("period"), "1/01");
    EXPECT_EQ(Value("TransDate"), "02/01/2026");
    // Row amounts are right-justified in ten characters, "   $599.55" and "$99,900.45" alike,
    // while the loan values above take fourteen.
    EXPECT_EQ(Value("payment"), "   $599.55");
    // 100000 * 0.005 = 500.00 interest, 99.55 principal.
    EXPECT_EQ(Value("Interest"), "   $500.00");
    EXPECT_EQ(Value("principal"), "    $99.55");
    EXPECT_EQ(Value("Balance"), "$99,900.45");
    EXPECT_EQ(Value("Year"), "      2026");
    report.SetCurrentRow(12);
    EXPECT_EQ(Value("period"), "12/01");
    report.SetCurrentRow(13);
    EXPECT_EQ(Value("period"), "13/02");
    EXPECT_EQ(Value("Year"), "      2027");
}

// Each caption appears once its figure is set, and the value is formatted by kind: money for the
// balloon and the fees, a plain count for the interest-only periods.
TEST_F(ScheduleReportTest, BalloonFeesAndInterestOnlyPeriodsOnlyWhenGiven) {
    CalculateStandardLoan();
    TAmortCarriedFigures& figures = buffer.CarriedFigures();
    figures.BalloonPeriod = 360;
    figures.BalloonPayment = 25000;
    figures.OneTimeFees = 250;
    figures.InitialInterestOnlyPeriods = 12;
    Fill(false);
    // The caption announces an amount: the amount is printed, as money.
    EXPECT_EQ(Value("BalloonPeriodText"), "Balloon Payment Amount:");
    EXPECT_EQ(Value("BalloonPeriodValue"), "    $25,000.00");
    EXPECT_EQ(Value("OneTimeFeeText"), "Total One Time Fees:");
    EXPECT_EQ(Value("OneTimeFeeValue"), "       $250.00");
    EXPECT_EQ(Value("IntOnlyPeriodsText"), "Number of Initial Interest Only Periods:");
    EXPECT_EQ(Value("IntOnlyPeriodsValue"), "12");

    // With negative fees and a count of -1 the captions still print, but their values are left
    // blank.
    figures.OneTimeFees = -5;
    figures.InitialInterestOnlyPeriods = -1;
    Fill(false);
    EXPECT_EQ(Value("OneTimeFeeText"), "Total One Time Fees:");
    EXPECT_EQ(Value("OneTimeFeeValue"), "");
    EXPECT_EQ(Value("IntOnlyPeriodsText"), "Number of Initial Interest Only Periods:");
    EXPECT_EQ(Value("IntOnlyPeriodsValue"), "");
}

// Without details every borrower and collateral field, captions included, is empty although all of
// them were entered.
TEST_F(ScheduleReportTest, WithoutDetailsEveryAccountAndLoanValueIsEmpty) {
    CalculateStandardLoan();
    EnterCarter();
    Fill(false);
    for (const char* name : {"Prepared For",
                             "Prepared For Value",
                             "Prepared For1",
                             "Collateral",
                             "Collateral Value",
                             "Add Collateral",
                             "Add Collateral Value",
                             "BlockNo",
                             "BlockNo Value",
                             "LotNo",
                             "LotNo Value",
                             "Property Address",
                             "Property Address Value",
                             "Add2 Value",
                             "country",
                             "country Value",
                             "Address Value5",
                             "Business",
                             "Business value",
                             "Address",
                             "Address Value",
                             "Address Value2",
                             "Address Value3",
                             "Address Value4",
                             "Phone One",
                             "Phone One Value",
                             "Phone Two",
                             "Phone Two Value",
                             "Ext",
                             "Ext Value"})
        EXPECT_EQ(Value(name), "") << name;
}

// The name is joined as first name, initial with a period, last name; the property line is city,
// state and zip; the borrower's city and state share a line and the zip has its own. The second
// phone, only a mask, gets neither caption nor value.
TEST_F(ScheduleReportTest, WithDetailsTheBorrowerAndTheCollateral) {
    CalculateStandardLoan();
    EnterCarter();
    Fill(true);
    struct Case {
        const char* Name;
        const char* Expected;
    } const data[] = {
        {"Prepared For", "Prepared For:"},
        {"Prepared For Value", "Ann B. Carter"},
        {"Prepared For1", "Prepared For:  Ann B. Carter"},
        {"Collateral", "Collateral:"},
        {"Collateral Value", "House"},
        {"Add Collateral", "Additional Collateral:"},
        {"Add Collateral Value", "Boat"},
        {"BlockNo", "Block No:"},
        {"BlockNo Value", "14"},
        {"LotNo", "Lot No:"},
        {"LotNo Value", "7"},
        {"Property Address", "Property Address:"},
        {"Property Address Value", "1 Elm Street"},
        {"Add2 Value", "Springfield, IL 62701"},
        {"country", "Country:"},
        {"country Value", "USA"},
        {"Address Value5", "USA"},
        {"Business", "Business:"},
        {"Business value", "Carter Bakery"},
        {"Address", "Address:"},
        {"Address Value", "12 Main Street"},
        {"Address Value2", "Suite 4"},
        {"Address Value3", "Springfield, IL"},
        {"Address Value4", "62701"},
        {"Phone One", "Phone 1:"},
        {"Phone One Value", "217-555-0100"},
        {"Phone Two", ""},
        {"Phone Two Value", ""},
        {"Ext", "Ext:"},
        {"Ext Value", "12"},
    };
    for (const Case& c : data)
        EXPECT_EQ(Value(c.Name), c.Expected) << c.Name;
}

// An initial or property state of only spaces counts as absent, dropping the initial and the comma
// before the zip; an empty or blank borrower country falls back to the loan's Canada; a phone gets
// its caption only when it holds a digit, so "  5-  -    " does and "--" does not.
TEST_F(ScheduleReportTest, DetailLinesAreBuiltFromTheGivenParts) {
    CalculateStandardLoan();
    struct Case {
        const char* Initial;
        const char* PropertyState;
        const char* BorrowerCountry;
        const char* Phone;
        const char* Name;
        const char* Place;
        const char* Country;
        const char* PhoneCaption;
    } const data[] = {
        {"B", "IL", "USA", "217-555-0100", "Ann B. Carter", "Springfield, IL 62701", "USA",
         "Phone 1:"},
        {"", "", "", "-", "Ann Carter", "Springfield 62701", "Canada", ""},
        {" ", "  ", "  ", "--", "Ann Carter", "Springfield 62701", "Canada", ""},
        {"", "IL", "", "   -   -    ", "Ann Carter", "Springfield, IL 62701", "Canada", ""},
        {"", "IL", "", "  5-  -    ", "Ann Carter", "Springfield, IL 62701", "Canada", "Phone 1:"},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(std::string(c.Initial) + "|" + c.PropertyState + "|" + c.Phone);
        // EnterCarter runs on each pass to undo the previous case's changes before this case's
        // fields are set.
        EnterCarter();
        buffer.Account().Initial = c.Initial;
        buffer.Account().Country = c.BorrowerCountry;
        buffer.Account().Phone1 = c.Phone;
        buffer.LoanRec().State = c.PropertyState;
        Fill(true);
        EXPECT_EQ(Value("Prepared For Value"), c.Name);
        EXPECT_EQ(Value("Add2 Value"), c.Place);
        EXPECT_EQ(Value("country Value"), c.Country);
        EXPECT_EQ(Value("Phone One"), c.PhoneCaption);
    }
}

// ---- Pages ------------------------------------------------------------------

double MoneyOf(std::string text) {
    std::string digits;
    for (char c : text)
        if (c == '-' || c == '.' || (c >= '0' && c <= '9'))
            digits += c;
    return std::stod(digits);
}

// The right-aligned texts on the line of `caption`, left to right.
std::vector<double> AmountsBeside(const TReportPage& page, const TReportText& caption) {
    // Keyed by X, so the amounts come out sorted left to right; the same line is matched to within
    // 1e-9 and only right-aligned texts count.
    std::map<double, double> byX;
    for (const TReportText& text : page.Texts)
        if (std::fabs(text.Y - caption.Y) < 1e-9 && text.Align == TReportAlign::Right)
            byX[text.X] = MoneyOf(text.Text);
    std::vector<double> amounts;
    for (const auto& [x, amount] : byX)
        amounts.push_back(amount);
    return amounts;
}

// One total line's three amounts, in their printed left-to-right order of payments, principal and
// interest.
struct TTotals {
    double Payments = 0;
    double Principal = 0;
    double Interest = 0;
};

struct TPrintedYear {
    TTotals Annual;
    TTotals Running;
};

// Every year's two total lines as printed, in order.
std::vector<TPrintedYear> PrintedYears(const std::vector<TReportPage>& pages) {
    std::vector<TPrintedYear> years;
    for (const TReportPage& page : pages) {
        for (const TReportText& text : page.Texts) {
            // Other texts are skipped; a total line that does not show exactly three amounts fails
            // the test and is left out.
            if (text.Text != "Annual Total:" && text.Text != "Running Total:")
                continue;
            const std::vector<double> amounts = AmountsBeside(page, text);
            EXPECT_EQ(amounts.size(), 3u) << text.Text;
            if (amounts.size() != 3)
                continue;
            const TTotals totals{amounts[0], amounts[1], amounts[2]};
            // Each annual total opens a year; a running total fills in the most recent one, and
            // one with no year before it is ignored.
            if (text.Text == "Annual Total:") {
                years.push_back({totals, {}});
                // Its running total follows on the next line of the same page.
                const bool followed =
                    std::any_of(page.Texts.begin(), page.Texts.end(), [&](const TReportText& next) {
                        return next.Text == "Running Total:" &&
                               std::fabs(next.Y - text.Y - kLineHeight) < 1e-9;
                    });
                EXPECT_TRUE(followed);
            } else if (!years.empty()) {
                years.back().Running = totals;
            }
        }
    }
    return years;
}

// The fiscal year a date belongs to, named by the calendar year in which it ends.
int FiscalYearName(TDateTime date, int fiscalYearEnd) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    // With the year ending in June, 1 July 2026 belongs to 2027 and 1 June 2026 to 2026; with
    // December no month is past the end, so fiscal years are calendar years.
    return month > fiscalYearEnd ? year + 1 : year;
}

struct TExpectedYear {
    TTotals Annual;
    TTotals Running;
    int Rows = 0;
};

// Sums of the buffer's rows by fiscal year, and the sums from the first row to
// each year's last, added up here from the rows' own amounts.
std::vector<TExpectedYear> ExpectedYears(const TbufSimpleAmort& buffer, int fiscalYearEnd) {
    std::vector<TExpectedYear> years;
    TTotals running;
    int current = 0;
    for (int i = 0; i < buffer.RowCount(); ++i) {
        const TTransactionClass& row = buffer.Row(i);
        const int name = FiscalYearName(row.Date, fiscalYearEnd);
        // A new year starts whenever the fiscal year name changes, so the rows must come in date
        // order; the loan row at origination counts in the first year.
        if (years.empty() || name != current)
            years.emplace_back();
        current = name;
        TExpectedYear& year = years.back();
        year.Annual.Payments += static_cast<double>(row.Payment);
        year.Annual.Principal += static_cast<double>(row.Principal);
        year.Annual.Interest += static_cast<double>(row.Interest);
        running.Payments += static_cast<double>(row.Payment);
        running.Principal += static_cast<double>(row.Principal);
        running.Interest += static_cast<double>(row.Interest);
        // The running total is copied after each row, leaving each year with the sum up to its own
        // last row.
        year.Running = running;
        // The count includes the loan row and feeds the expected number of shaded boxes.
        ++year.Rows;
    }
    return years;
}

// Each case gives the frequency, the number of payments, the payments a year that divide the
// annual rate, the first payment date and the month the fiscal year ends. All come to 31 years:
// with a June year end the January 2026 origination falls in 2026 and the January 2056 payment in
// 2056; annually, the origination row's 2026 comes before the payments of 2027 to 2056.
struct TScheduleCase {
    const char* Name;
    int Frequency;
    int Periods;
    int PerYear;
    TDateTime FirstPayment;
    int FiscalYearEnd;
    int FiscalYears; // counted by hand from the first and last dates
};

// 100000 at 6 % for 30 years from 1 January 2026; the last payment falls on
// 1 January 2056 in every case.
const TScheduleCase kSchedules[] = {
    {"monthly, December", fqMonthly, 360, 12, EncodeDate(2026, 2, 1), 12, 31},
    {"monthly, June", fqMonthly, 360, 12, EncodeDate(2026, 2, 1), 6, 31},
    {"quarterly, December", fqQuarterly, 120, 4, EncodeDate(2026, 4, 1), 12, 31},
    {"quarterly, June", fqQuarterly, 120, 4, EncodeDate(2026, 4, 1), 6, 31},
    {"annual, December", fqAnnually, 30, 1, EncodeDate(2027, 1, 1), 12, 31},
    {"annual, June", fqAnnually, 30, 1, EncodeDate(2027, 1, 1), 6, 31},
};

// Lets googletest print a case by its name in messages instead of as raw bytes.
void PrintTo(const TScheduleCase& c, std::ostream* out) {
    *out << c.Name;
}

// Reuses the report fixture, with one kSchedules entry as the parameter of each run.
class SchedulePagesTest : public ScheduleReportTest,
                          public ::testing::WithParamInterface<TScheduleCase> {};

TEST_P(SchedulePagesTest, YearTotalsAddUpToTheSchedule) {
    const TScheduleCase& c = GetParam();
    Calculate(c.Frequency, c.Periods, c.FirstPayment, c.FiscalYearEnd);
    const long double i = 0.06L / c.PerYear;
    const long double payment = LevelPayment(100000, i, c.Periods);
    EXPECT_NEAR(static_cast<double>(buffer.PeriodicPayment()), static_cast<double>(payment), 0.001);
    if (c.Frequency == fqMonthly) {
        EXPECT_NEAR(static_cast<double>(buffer.PeriodicPayment()), 599.55, 0.001);
    }
    Fill(false);
    const std::vector<TReportPage> pages = BuildAmortizationSchedulePages(report, false);

    const std::vector<TPrintedYear> printed = PrintedYears(pages);
    const std::vector<TExpectedYear> expected = ExpectedYears(buffer, c.FiscalYearEnd);
    // The buffer's rows must fall into the number of years counted by hand before the printed
    // years are compared with them.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.FiscalYears));
    ASSERT_EQ(printed.size(), expected.size());
    TTotals sum;
    for (std::size_t y = 0; y < printed.size(); ++y) {
        SCOPED_TRACE("year " + std::to_string(y));
        EXPECT_NEAR(printed[y].Annual.Payments, expected[y].Annual.Payments, 0.005);
        EXPECT_NEAR(printed[y].Annual.Principal, expected[y].Annual.Principal, 0.005);
        EXPECT_NEAR(printed[y].Annual.Interest, expected[y].Annual.Interest, 0.005);
        EXPECT_NEAR(printed[y].Running.Payments, expected[y].Running.Payments, 0.005);
        EXPECT_NEAR(printed[y].Running.Principal, expected[y].Running.Principal, 0.005);
        EXPECT_NEAR(printed[y].Running.Interest, expected[y].Running.Interest, 0.005);
        sum.Payments += printed[y].Annual.Payments;
        sum.Principal += printed[y].Annual.Principal;
        sum.Interest += printed[y].Annual.Interest;
    }
    // The whole loan by a cent-by-cent amortization of its own: the last
    // payment takes up what the level payments leave.
    const auto rows = Amortize(100000, i, Level(payment, c.Periods));
    const double interest = static_cast<double>(testing::TotalInterest(rows));
    EXPECT_NEAR(sum.Principal, 100000, 0.005);
    EXPECT_NEAR(sum.Interest, interest, 0.005);
    EXPECT_NEAR(sum.Payments, 100000 + interest, 0.005);
    // Payments are principal plus interest: 100000 plus the interest of the independent
    // amortization.
    EXPECT_NEAR(sum.Payments, static_cast<double>(buffer.TotalPayments()), 0.005);
    EXPECT_NEAR(sum.Principal, static_cast<double>(buffer.TotalPrincipal()), 0.005);
    EXPECT_NEAR(sum.Interest, static_cast<double>(buffer.TotalInterest()), 0.005);
    // The last running total is the whole loan.
    EXPECT_NEAR(printed.back().Running.Payments, sum.Payments, 0.005);
}

// The extent of a text across the page in inches, at 12 characters to the inch.
std::pair<double, double> Extent(const TReportText& text) {
    const double width = static_cast<double>(text.Text.size()) / 12;
    double left = text.X;
    // X is the right edge of a right-aligned text and the middle of a centered one; "Page: 1",
    // seven characters, is 7/12, about 0.583 inch, wide.
    if (text.Align == TReportAlign::Right)
        left -= width;
    else if (text.Align == TReportAlign::Center)
        left -= width / 2;
    return {left, left + width};
}

// Every text in "Courier New" 10 points inside the printable area (0.75 to 7.75
// inches across, 0.5 to 10.5 down), and no two texts of a line overlapping.
void ExpectLaidOut(const std::vector<TReportPage>& pages) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<TReportText>& texts = pages[p].Texts;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const TReportText& text = texts[a];
            EXPECT_EQ(text.Font.Name, "Courier New");
            EXPECT_EQ(text.Font.Size, 10);
            const auto [left, right] = Extent(text);
            EXPECT_GE(left, 0.75 - 1e-9) << text.Text;
            EXPECT_LE(right, 7.75 + 1e-9) << text.Text;
            EXPECT_GE(text.Y, 0.5 + kLineHeight - 1e-9) << text.Text;
            EXPECT_LE(text.Y, 10.5 + 1e-9) << text.Text;
            // Only texts on the same line are compared, each pair once; edges that just touch
            // count as no overlap.
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                if (std::fabs(texts[b].Y - text.Y) > 1e-9)
                    continue;
                const auto [otherLeft, otherRight] = Extent(texts[b]);
                EXPECT_TRUE(right <= otherLeft + 1e-9 || otherRight <= left + 1e-9)
                    << "'" << text.Text << "' and '" << texts[b].Text << "'";
            }
        }
    }
}

// "Init/1" or a payment number, a slash and a two-digit year ("13/02").
bool IsRowLabel(const std::string& text) {
    if (text == "Init/1")
        return true;
    const std::size_t slash = text.find('/');
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A date such as "02/01/2026" has a slash but more than two characters after it, so the size
    // check refuses it; "13/02" passes with two digits on each side.
    return slash != std::string::npos && digits(std::string_view(text).substr(0, slash)) &&
           text.size() == slash + 3 && digits(std::string_view(text).substr(slash + 1));
}

// Each column head and the page's own number must appear exactly once on every page, and unshaded
// pages carry no boxes. Rows are counted by their labels, the loan row's "Init/1" included.
TEST_P(SchedulePagesTest, EveryPageHasHeadsFooterAndStaysInsideTheMargins) {
    const TScheduleCase& c = GetParam();
    Calculate(c.Frequency, c.Periods, c.FirstPayment, c.FiscalYearEnd);
    Fill(false);
    const std::vector<TReportPage> pages = BuildAmortizationSchedulePages(report, false);
    ASSERT_FALSE(pages.empty());
    ExpectLaidOut(pages);
    int rowsPrinted = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        std::map<std::string, int> count;
        for (const TReportText& text : pages[p].Texts) {
            ++count[text.Text];
            if (IsRowLabel(text.Text))
                ++rowsPrinted;
        }
        for (const char* head : {"#/Yr", "Date", "Payment", "Principal", "Interest", "Balance"})
            EXPECT_EQ(count[head], 1) << head;
        EXPECT_EQ(count["Page: " + std::to_string(p + 1)], 1);
        EXPECT_TRUE(pages[p].Boxes.empty());
    }
    // Every row once, none lost at a page break.
    EXPECT_EQ(rowsPrinted, buffer.RowCount());
    // 361 monthly rows and 31 years cannot fit one page; 31 annual rows can.
    if (c.Frequency == fqMonthly) {
        EXPECT_GE(pages.size(), 8u);
    }
}

// The expected count is the sum over the years of half of each year's rows, rounded down: 12 rows
// give 6 boxes and 11 give 5. Each box spans the 7 inches between the side margins at one line's
// height, in a grey between 0.5 and 1.
TEST_P(SchedulePagesTest, AlternateRowsAreShadedOnlyWhenAsked) {
    const TScheduleCase& c = GetParam();
    Calculate(c.Frequency, c.Periods, c.FirstPayment, c.FiscalYearEnd);
    Fill(false);
    const std::vector<TReportPage> shaded = BuildAmortizationSchedulePages(report, true);
    std::size_t expectedBoxes = 0;
    for (const TExpectedYear& year : ExpectedYears(buffer, c.FiscalYearEnd))
        expectedBoxes += static_cast<std::size_t>(year.Rows / 2);
    std::size_t boxes = 0;
    for (const TReportPage& page : shaded) {
        for (const TReportBox& box : page.Boxes) {
            EXPECT_NEAR(box.X, 0.75, 1e-9);
            EXPECT_NEAR(box.Width, 7.0, 1e-9);
            EXPECT_NEAR(box.Height, kLineHeight, 1e-9);
            EXPECT_GT(box.Grey, 0.5);
            EXPECT_LT(box.Grey, 1.0);
            EXPECT_GE(box.Y, 0.5);
            EXPECT_LE(box.Y + box.Height, 10.5);
        }
        boxes += page.Boxes.size();
    }
    EXPECT_EQ(boxes, expectedBoxes);

    const std::vector<TReportPage> plain = BuildAmortizationSchedulePages(report, false);
    for (const TReportPage& page : plain)
        EXPECT_TRUE(page.Boxes.empty());
    // The boxes change nothing else.
    ASSERT_EQ(plain.size(), shaded.size());
    // Shading adds only boxes, so both page sets give the same text.
    EXPECT_EQ(AmortizationScheduleText(plain), AmortizationScheduleText(shaded));
}

// Names keep only letters and digits, so "monthly, December" becomes "monthlyDecember"; googletest
// accepts only alphanumerics and underscores in test names.
INSTANTIATE_TEST_SUITE_P(Frequencies, SchedulePagesTest, ::testing::ValuesIn(kSchedules),
                         [](const ::testing::TestParamInfo<TScheduleCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.Name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

// With details and shading the text has a form feed between pages, one fewer than the pages.
// Refilling without details must drop every borrower and collateral text while the preparer's line
// stays.
TEST_F(ScheduleReportTest, PlainTextShowsTheHeaderAndTheDetailsOnlyWhenWanted) {
    CalculateStandardLoan();
    EnterCarter();
    Fill(true);
    const std::vector<TReportPage> pages = BuildAmortizationSchedulePages(report, true);
    const std::string text = AmortizationScheduleText(pages);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f')),
              pages.size() - 1);
    for (const char* shown :
         {"Basic Amortization Schedule 1", "Prepared On: 12/12/2026", "Prepared By:  Jane Preparer",
          "Prepared For:  Ann B. Carter", "$599.55", "Monthly", "Carter Bakery",
          "Springfield, IL 62701", "1 Elm Street", "217-555-0100",
          "Additional Collateral:", "Page: 1", "Annual Total:", "Running Total:"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    // An empty phone prints no line.
    EXPECT_EQ(text.find("Phone 2:"), std::string::npos);

    Fill(false);
    const std::string without =
        AmortizationScheduleText(BuildAmortizationSchedulePages(report, true));
    for (const char* hidden : {"Prepared For", "Carter", "Collateral", "Springfield", "Phone"})
        EXPECT_EQ(without.find(hidden), std::string::npos) << hidden;
    EXPECT_NE(without.find("Prepared By:  Jane Preparer"), std::string::npos);
}

TEST_F(ScheduleReportTest, WidestValuesStayInsideTheirColumns) {
    // The largest amount the tool takes, the longest list texts and every
    // details field at its full width.
    Calculate(fqMonthly, 360, EncodeDate(2026, 2, 1));
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = 99999999.99;
    values.PaymentPeriod.Text = "Semiannually";
    values.Compounding.Text = "Exact/Simple";
    buffer.SetTransfer(values);
    buffer.Calculate();
    // These are set after the last Calculate and reach the report through Fill.
    buffer.CarriedSettings().RoundingMethod = 3; // "Specific Line"
    buffer.CarriedFigures().InitialInterestOnlyPeriods = 32767;
    buffer.CarriedFigures().BalloonPayment = 99999999.99L;
    buffer.CarriedFigures().OneTimeFees = 99999999.99L;
    TAccountInfo& borrower = buffer.Account();
    borrower.FirstName = std::string(25, 'F');
    borrower.Initial = "M";
    borrower.LastName = std::string(25, 'L');
    for (std::string* line : {&borrower.Business, &borrower.Address1, &borrower.Address2,
                              &borrower.City, &borrower.Country})
        *line = std::string(40, 'W');
    borrower.State = "ST";
    borrower.Zip = std::string(10, '9');
    borrower.Phone1 = "999-999-9999";
    borrower.Phone2 = "999-999-9999";
    borrower.Extension = "9999";
    TLoanRec& loan = buffer.LoanRec();
    loan.Collateral = std::string(25, 'C');
    loan.OtherCollateral = std::string(50, 'O');
    loan.BlockNo = std::string(8, 'B');
    loan.LotNo = std::string(8, 'L');
    loan.PropertyAddress = std::string(40, 'P');
    loan.City = std::string(40, 'Y');
    loan.State = "ST";
    loan.Zip = std::string(10, '9');
    Fill(true);
    ExpectLaidOut(BuildAmortizationSchedulePages(report, true));
}

// Without a Calculate the buffer has no rows: one page with the column heads and the page number,
// and no year totals.
TEST_F(ScheduleReportTest, ScheduleWithoutRowsStillPrintsItsHeaderAndFooter) {
    Fill(false);
    const std::vector<TReportPage> pages = BuildAmortizationSchedulePages(report, true);
    ASSERT_EQ(pages.size(), 1u);
    const std::string text = AmortizationScheduleText(pages);
    EXPECT_NE(text.find("#/Yr"), std::string::npos);
    EXPECT_NE(text.find("Page: 1"), std::string::npos);
    EXPECT_EQ(text.find("Annual Total:"), std::string::npos);
}

TEST(AmortizationScheduleConfig, LetterPortraitWithTheScheduleMargins) {
    const TReportPrinterConfig config = AmortizationScheduleConfig();
    EXPECT_DOUBLE_EQ(config.PaperWidth, 8.5);
    EXPECT_DOUBLE_EQ(config.PaperHeight, 11);
    EXPECT_TRUE(config.Portrait);
    EXPECT_DOUBLE_EQ(config.MarginTop, 0.5);
    EXPECT_DOUBLE_EQ(config.MarginBottom, 0.5);
    EXPECT_DOUBLE_EQ(config.MarginLeft, 0.75);
    EXPECT_DOUBLE_EQ(config.MarginRight, 0.75);
}

} // namespace
} // namespace calvora

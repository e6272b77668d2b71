#include "calculators/buf_interest.h"
#include "calculators/buf_test_settings.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "persistence/app_info_fields.h"
#include "persistence/number_text.h"
#include "support/expect_throw_msg.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace calvora {
namespace {

using testing::ReportRow;

// Day numbers and weekdays of the dates used (python3 datetime, from 30 December 1899).
constexpr TDateTime kJan1st2027 = 46388;  // Friday
constexpr TDateTime kJan15th2027 = 46402; // Friday
constexpr TDateTime kMar1st2027 = 46447;  // Monday
constexpr TDateTime kMar31st2027 = 46477; // Wednesday
constexpr TDateTime kApr1st2027 = 46478;  // Thursday
constexpr TDateTime kJan1st2028 = 46753;  // Saturday

constexpr int kExactSimple = 12;
constexpr int kMonthlyCompounding = 6;

TcalcInterestTransferClass Entered(Extended amount, float rate, TDateTime start, TDateTime end,
                                   int compounding, int yearLength) {
    TcalcInterestTransferClass rec;
    rec.Amount = amount;
    rec.AnnualRate = rate;
    rec.StartDate = start;
    rec.EndDate = end;
    rec.Days = static_cast<std::int32_t>(end - start);
    rec.Compounding.Index = compounding;
    rec.YearLength.Index = yearLength;
    return rec;
}

class InterestBufferTest : public ::testing::Test {
protected:
    testing::TBufferSettings settings;
};

// 10000 at 5 % for 365 days by the day on a 365-day year: 500.00, a yield of 5 % and a
// daily rate of 5 / 365 = 0.013699 %. Monthly from 15 January to 1 April 2027 at 6 % on
// a 360-day year: two months back from 1 April earn 10000 (1.005^2 - 1) = 100.25, the
// 17 days from 15 January to 1 February earn 10100.25 x 0.06 / 360 x 17 = 28.62, in all
// 128.87; the yield over 76 days is ((1 + 128.87 / 10000)^(365 / 76) - 1) x 100 = 6.3426.
TEST_F(InterestBufferTest, InterestBetweenTwoDates) {
    struct Case {
        TcalcInterestTransferClass In;
        std::int32_t Days;
        double Interest, EndValue, Apy, DailyRate;
    } const data[] = {
        {Entered(10000, 5, kJan1st2027, kJan1st2028, kExactSimple, 2), 365, 500.00, 10500.00, 5.0,
         0.0136986},
        {Entered(10000, 6, kJan15th2027, kApr1st2027, kMonthlyCompounding, 0), 76, 128.87, 10128.87,
         6.34264, 0.0166667},
    };
    for (const Case& c : data) {
        TbufInterest buffer(*settings);
        const TcalcInterestTransferClass shown = testing::CalcAndShow(buffer, c.In);
        EXPECT_EQ(shown.Days, c.Days);
        EXPECT_NEAR(static_cast<double>(shown.TermInterest), c.Interest, 0.001);
        EXPECT_NEAR(static_cast<double>(shown.EndValue), c.EndValue, 0.001);
        EXPECT_NEAR(shown.Apy, c.Apy, 0.0001);
        EXPECT_NEAR(shown.DailyRate, c.DailyRate, 1e-6);
    }
}

// No days earn no interest whatever the compounding: 343.49 stays 343.49, the yield over
// no time is 0, and the daily rate is still 5 / 360 = 0.0138889 %.
TEST_F(InterestBufferTest, EqualDatesEarnNothingAndKeepTheAmount) {
    for (int compounding : {0, 1, kMonthlyCompounding, 11, kExactSimple}) {
        SCOPED_TRACE(compounding);
        TbufInterest buffer(*settings);
        buffer.SetTransfer(Entered(10000, 5, kJan1st2027, kJan1st2028, compounding, 0));
        buffer.Calculate();
        buffer.SetTransfer(Entered(343.49L, 5, kJan1st2027, kJan1st2027, compounding, 0));
        buffer.Calculate();
        const TcalcInterestTransferClass& shown = buffer.Transfer();
        EXPECT_EQ(shown.Days, 0);
        EXPECT_EQ(shown.TermInterest, 0);
        EXPECT_NEAR(static_cast<double>(shown.EndValue), 343.49, 0.001);
        EXPECT_EQ(shown.Apy, 0);
        EXPECT_NEAR(shown.DailyRate, 0.0138889, 1e-6);
    }
}

// What no field can hold is refused, and the results of the last calculation stay.
TEST_F(InterestBufferTest, RefusesWhatNoFieldHolds) {
    struct Case {
        Extended Amount;
        float Rate;
        const char* Message;
    } const data[] = {
        {1e9L, 5, "Amount: at most 999,999,999.99 either way."},
        {-1e12L, 5, "Amount: at most 999,999,999.99 either way."},
        {10000, 100, "Annual rate: at most 99.9999 % either way."},
        {10000, std::numeric_limits<float>::infinity(),
         "Annual rate: at most 99.9999 % either way."},
        {10000, std::numeric_limits<float>::quiet_NaN(),
         "Annual rate: at most 99.9999 % either way."},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(c.Message);
        TbufInterest buffer(*settings);
        buffer.SetTransfer(Entered(10000, 5, kJan1st2027, kJan1st2028, kExactSimple, 2));
        buffer.Calculate();
        buffer.SetTransfer(Entered(c.Amount, c.Rate, kJan1st2027, kJan1st2028, kExactSimple, 2));
        EXPECT_THROW_MSG(buffer.Calculate(), EConvertError,
                         std::string("Value is not within required range\r\n") + c.Message);
        EXPECT_NEAR(static_cast<double>(buffer.Transfer().TermInterest), 500.00, 0.001);
        EXPECT_NEAR(static_cast<double>(buffer.Transfer().EndValue), 10500.00, 0.001);
    }
}

// 0.01 % simple interest stays small for eight thousand years: 1000 x 0.0001 x 2912077 / 360
// = 808.91 up to 31 December 9999 (day 2958465); a day later cannot be counted.
TEST_F(InterestBufferTest, RefusesDatesPastTheYear9999) {
    const TDateTime lastDay = EncodeDate(9999, 12, 31);
    TbufInterest buffer(*settings);
    buffer.SetTransfer(Entered(1000, 0.01f, kJan1st2027, lastDay, kExactSimple, 0));
    buffer.Calculate();
    const Extended interest = buffer.Transfer().TermInterest;
    EXPECT_NEAR(static_cast<double>(interest), 808.91, 0.001);
    buffer.SetTransfer(Entered(1000, 0.01f, kJan1st2027, lastDay + 1, kExactSimple, 0));
    EXPECT_THROW_MSG(buffer.Calculate(), ECashScheduleException, "Invalid inputs.");
    EXPECT_EQ(buffer.Transfer().TermInterest, interest);
}

// 10000 at 99 % compounded monthly for 999,999 days (about 32,876 months) grows by
// 1.0825^32876, some e^2600: no interest that large is shown.
TEST_F(InterestBufferTest, RefusesInterestTooLargeToShow) {
    TbufInterest buffer(*settings);
    buffer.SetTransfer(
        Entered(10000, 99, kJan1st2027, kJan1st2027 + 999999, kMonthlyCompounding, 0));
    EXPECT_THROW_MSG(buffer.Calculate(), EConvertError,
                     "Value is not within required range\r\n"
                     "Interest for term: the result is too large to show.");
    EXPECT_EQ(buffer.Transfer().TermInterest, 0);
}

TEST_F(InterestBufferTest, DatesWinOverAMismatchedDayCount) {
    TbufInterest buffer(*settings);
    TcalcInterestTransferClass rec = Entered(10000, 5, kJan1st2027, kJan1st2028, kExactSimple, 2);
    rec.Days = 10;
    buffer.SetTransfer(rec);
    buffer.Calculate();
    EXPECT_EQ(buffer.Transfer().Days, 365);
    EXPECT_NEAR(static_cast<double>(buffer.Transfer().TermInterest), 500.00, 0.001);
}

TEST_F(InterestBufferTest, EndDateBeforeStartGivesNoYield) {
    TbufInterest buffer(*settings);
    buffer.SetTransfer(Entered(10000, 5, kJan1st2028, kJan1st2027, kExactSimple, 2));
    buffer.Calculate();
    EXPECT_EQ(buffer.Transfer().Days, -365);
    EXPECT_EQ(buffer.Transfer().Apy, 0);
}

TEST_F(InterestBufferTest, DaysAndDatesKeptInStep) {
    TbufInterest buffer(*settings);
    TcalcInterestTransferClass rec = Entered(0, 0, kMar1st2027, kMar1st2027, 6, 0);
    rec.Days = 30;
    buffer.SetTransfer(rec);
    EXPECT_EQ(buffer.EndFromDays(), kMar31st2027);
    EXPECT_EQ(buffer.Transfer().EndDayName, "Wednesday");

    rec = buffer.Transfer();
    rec.Days = -30;
    buffer.SetTransfer(rec);
    EXPECT_EQ(buffer.StartFromDays(), kMar1st2027);
    EXPECT_EQ(buffer.Transfer().StartDayName, "Monday");

    rec = buffer.Transfer();
    // 75 days from 15 January to 31 March, less the time of day of the start: 74.25,
    // cut to 74.
    rec.StartDate = kJan15th2027 + 0.75;
    buffer.SetTransfer(rec);
    EXPECT_EQ(buffer.DaysFromDates(), 74);
}

TEST_F(InterestBufferTest, GetTransferHandsOverWholeDays) {
    TbufInterest buffer(*settings);
    buffer.SetTransfer(Entered(1, 1, kJan1st2027 + 0.5, kJan1st2028 + 0.25, kExactSimple, 2));
    TcalcInterestTransferClass shown;
    buffer.GetTransfer(shown);
    EXPECT_EQ(shown.StartDate, kJan1st2027);
    EXPECT_EQ(shown.EndDate, kJan1st2028);
}

TEST_F(InterestBufferTest, LastEnteredKeysKeepDatesInTheShortDateFormat) {
    {
        TbufInterest buffer(*settings);
        buffer.SetTransfer(Entered(2500, 4.5f, kMar1st2027, kMar31st2027, 8, 1));
        buffer.SaveLastEntered("Interest_calc");
    }
    settings.Reopen();
    EXPECT_EQ(settings->ReadString("Interest_calc", "lStartDateText", ""), "3/1/2027");
    EXPECT_EQ(settings->ReadString("Interest_calc", "lEndDateText", ""), "3/31/2027");
    testing::ExpectStoredKeys(*settings, "Interest_calc",
                              {{"lPVText", 2500},
                               {"lNumdaysText", 30},
                               {"lRateText", 4.5L},
                               {"lCmpPYRText", 8},
                               {"lDaysPerYear", 1}});

    TbufInterest buffer(*settings);
    buffer.LoadLastEntered("Interest_calc");
    TcalcInterestTransferClass shown;
    buffer.GetTransfer(shown);
    EXPECT_EQ(shown.StartDate, kMar1st2027);
    EXPECT_EQ(shown.EndDate, kMar31st2027);
    EXPECT_EQ(shown.Days, 30);
    EXPECT_EQ(shown.YearLength.Index, 1);
}

TEST_F(InterestBufferTest, LocalAndGlobalDefaults) {
    settings->Set(appkeys::RateText, 3.5L);
    settings->Set(appkeys::CmpPYRText, 12);
    settings->Set(appkeys::YearLengthText, 2);
    TbufInterest buffer(*settings);
    buffer.ApplyGlobalDefaults();
    EXPECT_EQ(buffer.Transfer().AnnualRate, 3.5f);
    EXPECT_EQ(buffer.Transfer().Compounding.Text, "Exact/Simple");
    EXPECT_EQ(buffer.Transfer().YearLength.Text, "365");

    TcalcInterestOptionsTransferClass options;
    buffer.GetOptions(options);
    options.DefaultRate = 2;
    options.DefaultYearLength.Index = 1;
    buffer.SetOptions(options);
    buffer.SaveOptions("Interest_calc");
    buffer.ApplyLocalDefaults();
    EXPECT_EQ(buffer.Transfer().AnnualRate, 2);
    EXPECT_EQ(buffer.Transfer().YearLength.Text, "364");
    EXPECT_EQ(buffer.Transfer().Compounding.Index, 6);
    EXPECT_EQ(settings->ReadInteger("Interest_calc", "DefaultlDefaultlDaysPerYearText", -1), 1);
}

// Clipboard formats: "%-34s %16.2m", "%-34s %16d", "%-34s %15.4n%1s", dates
// "%-24s %15s " + "%10s", choices "%-34s %16s", the daily rate "%-34s %15.6n%1S".
TEST_F(InterestBufferTest, ClipboardAndReportToTheCharacter) {
    TbufInterest buffer(*settings);
    buffer.SetTitle("Compound & Simple Interest Calculator 1");
    buffer.SetTransfer(Entered(10000, 5, kJan1st2027, kJan1st2028, kExactSimple, 2));
    buffer.Calculate();
    EXPECT_EQ(buffer.ClipboardText(), "Compound & Simple Interest Calculator 1\r\n"
                                      "\r\n"
                                      "Amount?:                                 $10,000.00\r\n"
                                      "Number of Days? (#):                            365\r\n"
                                      "Annual Rate?:                               5.0000%\r\n"
                                      "Start Date?:                      Friday 01/01/2027\r\n"
                                      "End Date?:                      Saturday 01/01/2028\r\n"
                                      "Compounding Period?:                   Exact/Simple\r\n"
                                      "Days In Year?:                                  365\r\n"
                                      "Interest For Term:                          $500.00\r\n"
                                      "Future Value:                            $10,500.00\r\n"
                                      "Annual Percentage Yield (APY):              5.0000%\r\n"
                                      "Daily Periodic Rate:                      0.013699%\r\n");

    // Centred on half the 8.5-inch paper width: a 39-character title starts at column
    // 31.5, drawn at 32; the weekday ends the label column ("\t%-25s %10s").
    const std::string expected =
        std::string(8, '\n') + std::string(32, ' ') +
        "Compound & Simple Interest Calculator 1\n\n" + ReportRow("Amount?:", "$10,000.00") +
        ReportRow("Number of Days? (#):", "365") + ReportRow("Annual Rate?:", "5.0000%") +
        ReportRow("Start Date?:                  Friday", "01/01/2027") +
        ReportRow("End Date?:                  Saturday", "01/01/2028") +
        ReportRow("Compounding Period?:", "Exact/Simple") + ReportRow("Days In Year?:", "365") +
        ReportRow("Interest For Term:", "$500.00") + ReportRow("Future Value:", "$10,500.00") +
        ReportRow("Annual Percentage Yield (APY):", "5.0000%") +
        ReportRow("Daily Periodic Rate:", "0.013699%");
    EXPECT_EQ(buffer.ReportText(), expected);
}

TEST_F(InterestBufferTest, ReportCentreFollowsThePaperWidth) {
    settings->Set(appkeys::DefaultPaperWidth, 11.0L);
    TbufInterest buffer(*settings);
    buffer.SetTitle("Compound & Simple Interest Calculator 1");
    const std::vector<TReportPage> pages = buffer.ReportPages();
    EXPECT_DOUBLE_EQ(pages[0].Texts.at(0).X, 5.5);
    EXPECT_NEAR(pages[0].Texts.at(1).X, 5.5 - 2.0 + 0.02, 1e-9);
}

// A fresh record and a reset one start both dates on the clock's today with that day's
// weekday name; the reset reads the clock again. Weekdays from python3 datetime.
TEST_F(InterestBufferTest, InitialDatesComeFromTheClock) {
    struct Case {
        TDateTime Today;
        const char* Weekday;
    } const data[] = {
        {kJan1st2027, "Friday"},
        {kMar1st2027, "Monday"},
        {kMar31st2027, "Wednesday"},
        {kJan1st2028, "Saturday"},
    };
    TDateTime today = kApr1st2027;
    TbufInterest reused(*settings, [&today] { return today; });
    for (const Case& c : data) {
        today = c.Today;
        TbufInterest fresh(*settings, [&c] { return c.Today; });
        ResetCalculator(reused, "Interest_calc");
        for (const TbufInterest* buffer : {&fresh, &reused}) {
            const TcalcInterestTransferClass& rec = buffer->Transfer();
            EXPECT_EQ(rec.StartDate, c.Today) << c.Weekday;
            EXPECT_EQ(rec.EndDate, c.Today) << c.Weekday;
            EXPECT_EQ(rec.StartDayName, c.Weekday);
            EXPECT_EQ(rec.EndDayName, c.Weekday);
            EXPECT_EQ(rec.Days, 0);
        }
    }
}

// A stored date is placed by the settings' today, not by the system date: a date
// without a year takes today's year, a two-digit year falls within 50 years before and
// 49 years after it (from 11 December 2026: 1976..2075; from 1 January 2000:
// 1950..2049). Day numbers from python3 datetime, counted from 30 December 1899.
TEST(InterestBufferLastEnteredTest, StoredDatesArePlacedByTheSettingsToday) {
    constexpr TDateTime kJan1st2000 = 36526;
    struct Case {
        TDateTime Today;
        const char* Stored;
        TDateTime Expected;
    } const data[] = {
        {testing::kBufferTestToday, "3/1/60", 58501}, // 1 March 2060
        {kJan1st2000, "3/1/60", 21976},               // 1 March 1960
        {testing::kBufferTestToday, "3/1", 46082},    // 1 March 2026
        {kJan1st2000, "3/1", 36586},                  // 1 March 2000
    };
    for (const Case& c : data) {
        testing::TBufferSettings store(c.Today);
        store->WriteString("Interest_calc", "lStartDateText", c.Stored);
        TbufInterest buffer(*store);
        buffer.LoadLastEntered("Interest_calc");
        EXPECT_EQ(buffer.Transfer().StartDate, c.Expected) << c.Stored << " from " << c.Today;
    }
}

} // namespace
} // namespace calvora

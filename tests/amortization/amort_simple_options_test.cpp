/*
 * Checks how the simple amortization buffer keeps its options record and uses it: last-entered
 * loan versus local or global defaults, default rate and points, and the rows picked in each list.
 * Options changed with SetOptions reach the loan's transfer record only after ApplyOptions or
 * ApplyGlobalDefaults. Each settings round trip writes, calls Reopen on the test settings and
 * reads back through a second buffer on its own account, so values held in memory cannot pass a
 * check. LocalDefaults builds the option set most tests share.
 */
#include "amortization/amort_simple_buffer.h"
#include "calculators/buf_test_settings.h"
#include "finance/date_math.h"
#include "finance/financial_lists.h"

#include <gtest/gtest.h>
#include <string>

namespace calvora {
namespace {

using testing::TBufferSettings;

// All keys these tests write or read sit under this single section.
constexpr std::string_view kSection = "AmortSimple";

class AmortOptionsTest : public ::testing::Test {
protected:
    TAccountInfo account;
    // Members are built in declaration order, so account already exists when the buffer is
    // constructed on it.
    TbufSimpleAmort buffer{account};
};

TEST_F(AmortOptionsTest, NewBufferStartsFromTheLastLoanWithMonthlyDefaults) {
    const TcalcAmortSimpleOptionsTransferRec& o = buffer.Options();
    EXPECT_TRUE(o.LastEntered);
    EXPECT_FALSE(o.Defaults);
    EXPECT_FALSE(o.Local);
    EXPECT_FALSE(o.Global);
    EXPECT_TRUE(o.Publishers);
    EXPECT_EQ(o.DefaultRate, 0);
    EXPECT_EQ(o.DefaultPoints, 0);
    EXPECT_EQ(o.DefaultAmortMethod.Text, "Normal");
    EXPECT_EQ(o.DefaultPaymentPeriod.Text, "Monthly");
    EXPECT_EQ(o.DefaultCompounding.Text, "Monthly");
    EXPECT_EQ(o.DefaultYearLength.Text, "360");
    EXPECT_EQ(o.DefaultPointsPaid.Text, "With First");
    // ASSERT stops the test when the count differs, so the indexed label reads below never run
    // past the end of the vector.
    ASSERT_EQ(o.Labels.size(), 7u);
    EXPECT_EQ(o.Labels[5], "Days Per Year?:");
    EXPECT_EQ(o.Notes[2], "the CURRENT calculation, then please go to menu choice {Preferences} "
                          "{Loan Settings}.");
}

// Local defaults chosen on the Options page, by list row.
TcalcAmortSimpleOptionsTransferRec LocalDefaults(const TbufSimpleAmort& buffer) {
    TcalcAmortSimpleOptionsTransferRec o;
    // Starting from GetOptions keeps the labels, notes and list items, so only the fields set
    // below differ from the buffer's own options.
    buffer.GetOptions(o);
    o.Defaults = true;
    o.Local = true;
    o.LastEntered = false;
    o.DefaultRate = 7.25f;
    o.DefaultPoints = 1.5f;
    // Only the Index fields are set; the buffer derives each list's Text from the row, as the
    // Quarterly check after SetOptions shows.
    o.DefaultAmortMethod.Index = amFixedPrincipal;
    o.DefaultPaymentPeriod.Index = PaymentFrequencyIndex(fqQuarterly);
    o.DefaultCompounding.Index = CompoundingFrequencyIndex(fqDaily);
    // Row 2 is the third entry of each list: "365" in the year-length list and "Amortized" in the
    // points list, as the settings round trip reads back.
    o.DefaultYearLength.Index = 2;
    o.DefaultPointsPaid.Index = 2;
    return o;
}

// Rate, points and the two frequency rows land in the transfer record, while method and year
// length are read through their own buffer accessors.
TEST_F(AmortOptionsTest, ApplyOptionsStartsTheLoanFromTheLocalDefaults) {
    buffer.SetOptions(LocalDefaults(buffer));
    buffer.ApplyOptions();

    const TcalcAmortSimpleTransferRec& v = buffer.Transfer();
    EXPECT_EQ(v.AnnualRate, 7.25f);
    EXPECT_EQ(v.Points, 1.5f);
    EXPECT_EQ(v.PaymentPeriod.Text, "Quarterly");
    EXPECT_EQ(v.Compounding.Text, "Daily");
    EXPECT_EQ(buffer.AmortMethod(), amFixedPrincipal);
    EXPECT_EQ(buffer.YearLength(), 2);
    // The points list's third row is the stored code 3.
    EXPECT_EQ(buffer.PointsPaid(), ppAmortized);
}

TEST_F(AmortOptionsTest, ResetChoicesTakesTheFirstRowsAndNoRate) {
    buffer.SetOptions(LocalDefaults(buffer));
    buffer.ApplyOptions();
    // ResetChoices does not fall back to the local defaults just applied: each list takes its
    // first row (Daily, Continuous) and the rate returns to zero.
    buffer.ResetChoices();
    EXPECT_EQ(buffer.Transfer().PaymentPeriod.Text, "Daily");
    EXPECT_EQ(buffer.Transfer().Compounding.Text, "Continuous");
    EXPECT_EQ(buffer.Transfer().AnnualRate, 0);
}

TEST_F(AmortOptionsTest, GlobalDefaultsStartTheLoanAsTheCalculatorsDo) {
    TAppInfoFields fields;
    fields.PYRText = PaymentFrequencyIndex(fqBiWeekly);
    fields.CmpPYRText = 99; // not a row: the current compounding stays
    // 5.5 and 0.75 are exact binary fractions, so the long double fields and the float results
    // compare equal with EXPECT_EQ.
    fields.RateText = 5.5L;
    fields.PointsText = 0.75L;
    fields.AmortMthdText = amRule78;
    fields.YearLengthText = 2;
    buffer.ApplyGlobalDefaults(fields);
    EXPECT_EQ(buffer.Transfer().PaymentPeriod.Text, "BiWeekly");
    EXPECT_EQ(buffer.Transfer().Compounding.Text, "Monthly");
    EXPECT_EQ(buffer.Transfer().AnnualRate, 5.5f);
    EXPECT_EQ(buffer.Transfer().Points, 0.75f);
    EXPECT_EQ(buffer.AmortMethod(), amRule78);
    EXPECT_EQ(buffer.YearLength(), 2);
}

TEST_F(AmortOptionsTest, SetOptionsKeepsRowsForPositionsOutsideTheirLists) {
    TcalcAmortSimpleOptionsTransferRec o = LocalDefaults(buffer);
    // The compounding list has 13 rows (0 to 12), so 13 is one past its end and -1 is before the
    // points list; both keep their earlier texts while the in-range quarterly row still applies.
    o.DefaultCompounding.Index = 13;
    o.DefaultPointsPaid.Index = -1;
    buffer.SetOptions(o);
    EXPECT_EQ(buffer.Options().DefaultCompounding.Text, "Monthly");
    EXPECT_EQ(buffer.Options().DefaultPointsPaid.Text, "With First");
    EXPECT_EQ(buffer.Options().DefaultPaymentPeriod.Text, "Quarterly");
}

TEST_F(AmortOptionsTest, GetTextsGivesCaptionsAndListsWithoutValues) {
    TcalcAmortSimpleTransferRec values;
    TcalcAmortSimpleOptionsTransferRec options;
    values.Amount = 5;
    // GetTexts fills only captions and list items: the Amount set to 5 beforehand comes back
    // unchanged.
    buffer.GetTexts(values, options);
    EXPECT_EQ(values.Labels[0], "&Amount of Loan?:");
    EXPECT_EQ(values.Labels[12], "Running Totals:");
    EXPECT_EQ(values.PaymentPeriod.Items.size(), 11u);
    EXPECT_EQ(values.Compounding.Items.size(), 13u);
    EXPECT_EQ(values.Amount, 5);
    EXPECT_EQ(options.DefaultYearLength.Items, (std::vector<std::string>{"360", "364", "365"}));
    EXPECT_EQ(options.Notes, buffer.Options().Notes);
}

TEST_F(AmortOptionsTest, CopyValuesTakesAnotherWindowsLoanWithoutTimeOfDay) {
    TAccountInfo otherAccount;
    TbufSimpleAmort other(otherAccount);
    TcalcAmortSimpleTransferRec source = other.Transfer();
    source.Labels[0] = "Loan:";
    source.Amount = 2500;
    source.Periods = 24;
    source.AnnualRate = 4.5f;
    source.Points = 0.5f;
    // The fractions 0.75 and 0.25 are times of day; CopyValues drops them, so the copied dates
    // equal the whole-day encodings.
    source.OriginationDate = EncodeDate(2026, 3, 1) + 0.75;
    source.FirstPaymentDate = EncodeDate(2026, 4, 1) + 0.25;
    source.PaymentPeriod = {0, "Daily", {"Daily", "Weekly"}};
    // Row 1 of the source's own two-item list is Daily, and the copied record keeps that text
    // together with the source's items.
    source.Compounding = {1, "Daily", {"Continuous", "Daily"}};

    buffer.CopyValues(source);

    const TcalcAmortSimpleTransferRec& v = buffer.Transfer();
    EXPECT_EQ(v.Labels[0], "Loan:");
    EXPECT_EQ(v.Amount, 2500);
    EXPECT_EQ(v.Periods, 24);
    EXPECT_EQ(v.AnnualRate, 4.5f);
    EXPECT_EQ(v.Points, 0.5f);
    EXPECT_EQ(v.OriginationDate, EncodeDate(2026, 3, 1));
    EXPECT_EQ(v.FirstPaymentDate, EncodeDate(2026, 4, 1));
    EXPECT_EQ(v.PaymentPeriod.Items, source.PaymentPeriod.Items);
    EXPECT_EQ(v.Compounding.Text, "Daily");
}

TEST_F(AmortOptionsTest, OptionsSurviveTheSettingsFile) {
    TBufferSettings settings;
    buffer.SetOptions(LocalDefaults(buffer));
    buffer.SaveOptions(*settings, kSection);
    settings.Reopen();

    TAccountInfo otherAccount;
    TbufSimpleAmort reopened(otherAccount);
    // A buffer on another account starts from its own defaults, so every matching value below has
    // come from the settings file.
    reopened.LoadOptions(*settings, kSection);
    const TcalcAmortSimpleOptionsTransferRec& o = reopened.Options();
    EXPECT_FALSE(o.LastEntered);
    EXPECT_TRUE(o.Defaults);
    EXPECT_TRUE(o.Local);
    EXPECT_EQ(o.DefaultRate, 7.25f);
    EXPECT_EQ(o.DefaultPoints, 1.5f);
    EXPECT_EQ(o.DefaultAmortMethod.Text, "Fixed Principal");
    EXPECT_EQ(o.DefaultPaymentPeriod.Text, "Quarterly");
    EXPECT_EQ(o.DefaultCompounding.Text, "Daily");
    EXPECT_EQ(o.DefaultYearLength.Text, "365");
    EXPECT_EQ(o.DefaultPointsPaid.Text, "Amortized");
}

TEST_F(AmortOptionsTest, DamagedOrMissingOptionKeysKeepTheirValues) {
    TBufferSettings settings;
    // "seven" does not parse as a number, 42 lies beyond the payment list and "x" is no boolean:
    // each key keeps its earlier value, Publishers is never written and stays true, and the one
    // valid key, "2.5", still loads.
    settings->WriteString(kSection, "lDefaultRateText", "seven");
    settings->WriteString(kSection, "lDefaultPYRText", "42");
    settings->WriteString(kSection, "Defaults", "x");
    settings->WriteString(kSection, "lDefaultPointsText", "2.5");
    buffer.LoadOptions(*settings, kSection);
    const TcalcAmortSimpleOptionsTransferRec& o = buffer.Options();
    EXPECT_EQ(o.DefaultRate, 0);
    EXPECT_EQ(o.DefaultPaymentPeriod.Text, "Monthly");
    EXPECT_FALSE(o.Defaults);
    EXPECT_TRUE(o.Publishers);
    EXPECT_EQ(o.DefaultPoints, 2.5f);
}

TEST_F(AmortOptionsTest, LastEnteredValuesAreWrittenUnderTheirKeys) {
    TBufferSettings settings;
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = 100000;
    values.Periods = 360;
    values.AnnualRate = 6.5f;
    values.OriginationDate = EncodeDate(2026, 1, 15);
    values.FirstPaymentDate = EncodeDate(2026, 3, 1);
    values.PaymentPeriod.Index = PaymentFrequencyIndex(fqMonthly);
    values.Compounding.Index = CompoundingFrequencyIndex(fqDaily);
    buffer.SetTransfer(values);
    buffer.SetAmortMethod(amCanadian);
    buffer.SetYearLength(1);
    buffer.CarriedSettings().ApplyUSRule = true;
    buffer.CarriedSettings().WeekendAdjustment = 2;
    // Values are stored as text: dates as month/day/year without leading zeros, list choices as
    // row numbers (monthly payment is row 5, daily compounding row 1), and booleans as "1".
    buffer.SaveLastEntered(*settings, kSection);
    settings.Reopen();

    EXPECT_EQ(settings->ReadString(kSection, "lPVText", ""), "100000");
    EXPECT_EQ(settings->ReadString(kSection, "lNumPmtsText", ""), "360");
    EXPECT_EQ(settings->ReadString(kSection, "lRateText", ""), "6.5");
    EXPECT_EQ(settings->ReadString(kSection, "OrigDateText", ""), "1/15/2026");
    EXPECT_EQ(settings->ReadString(kSection, "FirstPmtDateText", ""), "3/1/2026");
    EXPECT_EQ(settings->ReadString(kSection, "lPYRText", ""), "5");
    EXPECT_EQ(settings->ReadString(kSection, "lCmpPYRText", ""), "1");
    EXPECT_EQ(settings->ReadString(kSection, "lAmortMthdText", ""), "1");
    EXPECT_EQ(settings->ReadString(kSection, "DaysPerYear", ""), "1");
    EXPECT_EQ(settings->ReadString(kSection, "ApplyUS", ""), "1");
    EXPECT_EQ(settings->ReadString(kSection, "WeekendAdjustment", ""), "2");
}

TEST_F(AmortOptionsTest, RecentFilesMoveDownAndKeepNoDuplicates) {
    TBufferSettings settings;
    // After the five distinct paths only the four newest remain, so /a.bam drops out; adding
    // /c.bam again leaves the order e, d, c, b unchanged, and the empty path adds nothing.
    for (const char* path : {"/a.bam", "/b.bam", "/c.bam", "/d.bam", "/e.bam", "/c.bam", ""})
        buffer.RememberRecentFile(*settings, kSection, path);
    const std::array<std::string, 4> expected{"/e.bam", "/d.bam", "/c.bam", "/b.bam"};
    EXPECT_EQ(buffer.RecentFiles(), expected);

    settings.Reopen();
    TAccountInfo otherAccount;
    TbufSimpleAmort reopened(otherAccount);
    reopened.LoadRecentFiles(*settings, kSection);
    EXPECT_EQ(reopened.RecentFiles(), expected);
    // Slot 1 holds the newest entry.
    EXPECT_EQ(settings->ReadString(kSection, "RecentFileName1", ""), "/e.bam");
}

} // namespace
} // namespace calvora

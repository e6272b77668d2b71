/*
 * The tests check TbufRefinance, the buffer behind the refinance adviser window, through its
 * transfer record (the values the window shows) and its options record. Each test gets its own
 * TBufferSettings, and the buffer reads and writes "Refinance" keys through it. Reopen lets a
 * fresh buffer read what an earlier one stored. The cases follow the window's life: initial
 * values, saving and restoring last-entered values and options, local and global defaults, the
 * recent file list, calculation and a stale narrative, clipboard and report text, files in XML and
 * the older binary form, and the choice of opening values.
 */
#include "calculators/buf_test_settings.h"
#include "finance/financial_lists.h"
#include "persistence/number_text.h"
#include "persistence/ref_file_builder.h"
#include "persistence/settings_test_folder.h"
#include "refinance/advisor_errors.h"
#include "refinance/buf_refinance.h"
#include "refinance/refinance_test_support.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::TBufferSettings;
using testing::TSettingsFolder;

// A valid monthly problem: 100000 over 360 payments at 7.5 % refinanced by
// 100000 over 360 payments at 6 %, sold after 5 years.
TAdvRefinTransferClass ValidValues() {
    return test::MonthlyTransfer();
}

// The clipboard keeps the last text it was given, so an empty Text shows that a copy never reached
// it.
class RecordingClipboard : public ICalcClipboard {
public:
    void SetText(const std::string& text) override { Text = text; }
    std::string Text;
};

// ---- initial values ----------------------------------------------------

TEST(BufRefinanceDefaults, NewBufferShowsTheInitialChoicesAndZeros) {
    TBufferSettings settings;
    const TbufRefinance buffer(*settings);
    const TAdvRefinTransferClass& rec = buffer.Transfer();
    struct Case {
        const ChoiceField& Choice;
        std::int32_t Index;
        const char* Text;
        std::size_t Rows;
    };
    // Both period lists have 11 rows and start on row 5, "Monthly". The three yes/no style choices
    // have two rows each and start on row 0.
    const Case cases[] = {
        {rec.Deductible, 0, "Deductible", 2},   {rec.PointsAre, 0, "With First", 2},
        {rec.InvestDifference, 0, "No", 2},     {rec.CurrentPeriod, 5, "Monthly", 11},
        {rec.PossiblePeriod, 5, "Monthly", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Choice.Index, c.Index) << c.Text;
        EXPECT_EQ(c.Choice.Text, c.Text);
        EXPECT_EQ(c.Choice.Items.size(), c.Rows) << c.Text;
    }
    EXPECT_EQ(rec.AssetName, "");
    EXPECT_EQ(rec.YearsUntilSale, 0);
    EXPECT_EQ(rec.CurrentBalance, 0);
    EXPECT_EQ(rec.NewLoanAmount, 0);
    EXPECT_EQ(rec.Points, 0);
    EXPECT_TRUE(rec.NarrativeLines.empty());
    // The label counts follow the window's three groups: general, current loan and possible loan.
    EXPECT_EQ(rec.GeneralLabels.size(), 11u);
    EXPECT_EQ(rec.CurrentLabels.size(), 7u);
    EXPECT_EQ(rec.PossibleLabels.size(), 10u);
    EXPECT_EQ(rec.PossibleLabels[7], "Poin&ts?:");
    EXPECT_EQ(buffer.Title(), "Refinance Adviser");
}

TEST(BufRefinanceDefaults, NewOptionsAreLastEnteredAndPublishers) {
    TBufferSettings settings;
    const TbufRefinance buffer(*settings);
    const TAdvRefinOptionsTransferClass& options = buffer.Options();
    struct Case {
        const char* Name;
        bool Value;
        bool Expected;
    };
    // A new buffer starts from last-entered values and the publisher's defaults, with every other
    // source off.
    const Case cases[] = {{"LastEntered", options.LastEntered, true},
                          {"Defaults", options.Defaults, false},
                          {"Local", options.Local, false},
                          {"Global", options.Global, false},
                          {"Publishers", options.Publishers, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.Value, c.Expected) << c.Name;
    EXPECT_EQ(options.DefaultPeriod.Index, 5);
    EXPECT_EQ(options.DefaultPeriod.Text, "Monthly");
    EXPECT_EQ(options.DefaultPointsAre.Text, "With First");
    EXPECT_EQ(options.Labels.size(), 7u);
    EXPECT_EQ(options.Labels[6], "Invest difference if 2nd loan greater?:");
}

// ---- settings -----------------------------------------------------------

TEST(BufRefinanceSettings, LastEnteredValuesComeBackKeyByKey) {
    TBufferSettings settings;
    // Every choice is moved off its first row, and fractional points and costs show that fractions
    // survive the round trip.
    TAdvRefinTransferClass entered = ValidValues();
    entered.CurrentLender = "First Bank";
    entered.PossibleLender = "Second Bank";
    SelectChoice(entered.Deductible, 1);
    SelectChoice(entered.PointsAre, 1);
    SelectChoice(entered.InvestDifference, 1);
    SelectChoice(entered.CurrentPeriod, 7);
    SelectChoice(entered.PossiblePeriod, 3);
    entered.Points = 1.5f;
    entered.ClosingCosts = 2500.5L;
    entered.PrepaymentPenalty = 300;
    {
        TbufRefinance buffer(*settings);
        buffer.SetTransfer(entered);
        buffer.SaveLastEntered();
    }
    struct Key {
        const char* Name;
        Extended Value;
    };
    // Choices are stored as row numbers: lCurrentPYRText holds 7 and lPossiblePYRText holds 3. The
    // remaining numbers come from ValidValues.
    const Key keys[] = {{"lDeductText", 1},
                        {"lPntsAreText", 1},
                        {"lSldAfterText", 5},
                        {"lProTaxBracketText", 28},
                        {"lDiscRateText", 5},
                        {"lInvestDifferenceText", 1},
                        {"lCurrentLoanBalanceText", 100000},
                        {"lPmtsRemText", 360},
                        {"lCurrentRateText", 7.5},
                        {"lCurrentPYRText", 7},
                        {"lNewPVText", 100000},
                        {"lNumPmtsText", 360},
                        {"lPossibleRateText", 6},
                        {"lPossiblePYRText", 3},
                        {"lPointsText", 1.5},
                        {"lMiscText", 2500.5},
                        {"lPenaltyText", 300}};
    for (const Key& key : keys)
        EXPECT_EQ(settings->ReadFloat("Refinance", key.Name, -1), key.Value) << key.Name;
    EXPECT_EQ(settings->ReadString("Refinance", "lAssetText", "?"), "House");
    EXPECT_EQ(settings->ReadString("Refinance", "lCurrentLenderText", "?"), "First Bank");
    EXPECT_EQ(settings->ReadString("Refinance", "lPossibleLenderText", "?"), "Second Bank");

    // The reopened buffer must get back both lenders, the chosen rows with their texts (row 7
    // reads "Quarterly") and the float and extended values exactly.
    settings.Reopen();
    TbufRefinance reopened(*settings);
    reopened.LoadLastEntered();
    TAdvRefinTransferClass shown;
    reopened.GetTransfer(shown);
    EXPECT_EQ(shown.PossibleLender, "Second Bank");
    EXPECT_EQ(shown.PossiblePeriod.Index, 3);
    EXPECT_EQ(reopened.Transfer().CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(shown.ClosingCosts, 2500.5L);
    EXPECT_EQ(shown.Points, 1.5f);
}

// The second save of row 0 must replace the stored 1, so a first row is written as 0 rather than
// left out.
TEST(BufRefinanceSettings, FirstRowsAreWrittenToo) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    TAdvRefinTransferClass values = ValidValues();
    SelectChoice(values.Deductible, 1);
    SelectChoice(values.PointsAre, 1);
    buffer.SetTransfer(values);
    buffer.SaveLastEntered();
    SelectChoice(values.Deductible, 0);
    SelectChoice(values.PointsAre, 0);
    buffer.SetTransfer(values);
    buffer.SaveLastEntered();
    EXPECT_EQ(settings->ReadInteger("Refinance", "lDeductText", -1), 0);
    EXPECT_EQ(settings->ReadInteger("Refinance", "lPntsAreText", -1), 0);
}

// 32768 is one above the largest accepted count, 32767. The load throws EConvertError before it
// commits anything, so the "Changed" asset name written alongside never reaches the transfer.
TEST(BufRefinanceSettings, CountsAbove32767AreRefusedAndChangeNothing) {
    const char* keys[] = {"lSldAfterText", "lPmtsRemText", "lNumPmtsText"};
    for (const char* key : keys) {
        TBufferSettings settings;
        settings->WriteString("Refinance", "lAssetText", "Changed");
        settings->WriteInteger("Refinance", key, 32768);
        TbufRefinance buffer(*settings);
        try {
            buffer.LoadLastEntered();
            ADD_FAILURE() << key << " was taken";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "Value is not within required range") << key;
        }
        EXPECT_EQ(buffer.Transfer().AssetName, "") << key;
    }
}

// Option keys carry the "Default" prefix, and the four source switches are stored as booleans. Row
// 9 of the period list comes back as "Semiannually".
TEST(BufRefinanceSettings, OptionsComeBackKeyByKey) {
    TBufferSettings settings;
    {
        TbufRefinance buffer(*settings);
        TAdvRefinOptionsTransferClass options = InitialRefinanceOptions();
        options.LastEntered = false;
        options.Defaults = true;
        options.Local = true;
        options.Publishers = false;
        SelectChoice(options.DefaultPeriod, 9);
        options.DefaultRate = 6.5f;
        options.DefaultPoints = 2;
        SelectChoice(options.DefaultDeductible, 1);
        SelectChoice(options.DefaultPointsAre, 1);
        options.DefaultDiscountRate = 4;
        SelectChoice(options.DefaultInvestDifference, 1);
        buffer.SetOptions(options);
        buffer.SaveOptions();
    }
    struct Key {
        const char* Name;
        Extended Value;
    };
    const Key keys[] = {
        {"DefaultlDefaultDeductText", 1},          {"DefaultlDefaultDiscRateText", 4},
        {"DefaultlDefaultAnnualRateText", 6.5},    {"DefaultlDefaultCurrentPYRText", 9},
        {"DefaultlDefaultPointsText", 2},          {"DefaultlDefaultPntsAreText", 1},
        {"DefaultlDefaultInvestDifferenceText", 1}};
    for (const Key& key : keys)
        EXPECT_EQ(settings->ReadFloat("Refinance", key.Name, -1), key.Value) << key.Name;
    EXPECT_FALSE(settings->ReadBool("Refinance", "DefaultLastenteredcalculation", true));
    EXPECT_TRUE(settings->ReadBool("Refinance", "DefaultDefaults", false));
    EXPECT_TRUE(settings->ReadBool("Refinance", "DefaultLocal", false));
    EXPECT_FALSE(settings->ReadBool("Refinance", "DefaultPublishers", true));

    settings.Reopen();
    TbufRefinance reopened(*settings);
    reopened.LoadOptions();
    EXPECT_TRUE(reopened.Options().Local);
    EXPECT_EQ(reopened.Options().DefaultPeriod.Text, "Semiannually");
    EXPECT_EQ(reopened.Options().DefaultRate, 6.5f);
}

// ---- defaults -------------------------------------------------------------

TEST(BufRefinanceDefaults, LocalDefaultsReachBothLoansPeriods) {
    // The local defaults set the period on both loans but the rate only on the current loan, so
    // NewRate must stay at its value from before the call.
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    TAdvRefinOptionsTransferClass options = InitialRefinanceOptions();
    SelectChoice(options.DefaultPeriod, 7);
    options.DefaultRate = 7;
    options.DefaultPoints = 1;
    options.DefaultDiscountRate = 3;
    SelectChoice(options.DefaultDeductible, 1);
    SelectChoice(options.DefaultPointsAre, 1);
    SelectChoice(options.DefaultInvestDifference, 1);
    buffer.SetOptions(options);
    TAdvRefinTransferClass before = buffer.Transfer();
    buffer.ApplyLocalDefaults();
    const TAdvRefinTransferClass& rec = buffer.Transfer();
    EXPECT_EQ(rec.CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(rec.PossiblePeriod.Text, "Quarterly");
    EXPECT_EQ(rec.CurrentRate, 7.0f);
    EXPECT_EQ(rec.NewRate, before.NewRate); // the possible loan's rate is the user's
    EXPECT_EQ(rec.Points, 1.0f);
    EXPECT_EQ(rec.DiscountRate, 3.0f);
    EXPECT_EQ(rec.Deductible.Text, "Not Deductible");
    EXPECT_EQ(rec.PointsAre.Text, "Amortized");
    EXPECT_EQ(rec.InvestDifference.Text, "Yes");
}

TEST(BufRefinanceDefaults, GlobalPointsAreMapsByMeaning) {
    // The common setting is a row of "With Origination", "With First", "Amortized".
    struct Case {
        std::int32_t Stored;
        const char* Expected;
    };
    // Stored values 1 and below map to "With First" and 2 and above to "Amortized", so -3 and 40
    // also land on the two ends. Common row 0, "With Origination", has no row of its own here and
    // also becomes "With First".
    const Case cases[] = {{-3, "With First"}, {0, "With First"}, {1, "With First"},
                          {2, "Amortized"},   {3, "Amortized"},  {40, "Amortized"}};
    for (const Case& c : cases) {
        TBufferSettings settings;
        settings->Set(appkeys::AmortPointsAreText, c.Stored);
        TbufRefinance buffer(*settings);
        buffer.ApplyGlobalDefaults();
        EXPECT_EQ(buffer.Transfer().PointsAre.Text, c.Expected) << c.Stored;
    }
}

// The common period row 9 reaches both loans as "Semiannually", and DeductText 1 gives "Not
// Deductible". The common rate fills only the current loan, so NewRate stays 0.
TEST(BufRefinanceDefaults, GlobalDefaultsTakeTheCommonValues) {
    TBufferSettings settings;
    settings->Set(appkeys::PYRText, 9);
    settings->Set(appkeys::RateText, 6.75L);
    settings->Set(appkeys::PointsText, 1.25L);
    settings->Set(appkeys::DiscRateText, 4.5L);
    settings->Set(appkeys::DeductText, 1);
    TbufRefinance buffer(*settings);
    buffer.ApplyGlobalDefaults();
    const TAdvRefinTransferClass& rec = buffer.Transfer();
    EXPECT_EQ(rec.CurrentPeriod.Text, "Semiannually");
    EXPECT_EQ(rec.PossiblePeriod.Text, "Semiannually");
    EXPECT_EQ(rec.CurrentRate, 6.75f);
    EXPECT_EQ(rec.NewRate, 0.0f);
    EXPECT_EQ(rec.Points, 1.25f);
    EXPECT_EQ(rec.DiscountRate, 4.5f);
    EXPECT_EQ(rec.Deductible.Text, "Not Deductible");
}

// ---- recent files ---------------------------------------------------------

TEST(BufRefinanceRecentFiles, StoredNamesAreReadWhenTheBufferIsMade) {
    // The four RecentFileName keys are read by the constructor. AddRecentFile puts the new name
    // first, moves the others down one and drops the fourth, then writes all four keys back at
    // once.
    TBufferSettings settings;
    for (int i = 1; i <= 4; ++i)
        settings->WriteString("Refinance", "RecentFileName" + std::to_string(i),
                              "/data/f" + std::to_string(i) + ".ref");
    TbufRefinance buffer(*settings);
    EXPECT_EQ(buffer.RecentFiles()[0], "/data/f1.ref");
    EXPECT_EQ(buffer.RecentFiles()[3], "/data/f4.ref");

    buffer.AddRecentFile("/data/new.ref");
    const char* expected[] = {"/data/new.ref", "/data/f1.ref", "/data/f2.ref", "/data/f3.ref"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buffer.RecentFiles()[i], expected[i]);
        EXPECT_EQ(settings->ReadString("Refinance", "RecentFileName" + std::to_string(i + 1), ""),
                  expected[i]);
    }
    // A listed name keeps its place; an empty one is not listed.
    buffer.AddRecentFile("/data/f2.ref");
    buffer.AddRecentFile("");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buffer.RecentFiles()[i], expected[i]);
}

// A path over 400 characters must survive a save and reopen whole.
TEST(BufRefinanceRecentFiles, LongPathsAreKeptWhole) {
    TBufferSettings settings;
    const std::string path = "/" + std::string(400, 'd') + "/loan.ref";
    {
        TbufRefinance buffer(*settings);
        buffer.AddRecentFile(path);
    }
    settings.Reopen();
    TbufRefinance reopened(*settings);
    EXPECT_EQ(reopened.RecentFiles()[0], path);
}

// ---- calculation and stale narrative ---------------------------------------

TEST(BufRefinanceCalculate, FailedCalcLeavesTheNarrativeOutOfCopyAndPrint) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    buffer.SetTransfer(ValidValues());
    buffer.Calculate();
    // The valid values give five narrative lines, and the clipboard text includes them.
    ASSERT_EQ(buffer.Transfer().NarrativeLines.size(), 5u);
    const std::string paragraph = buffer.Transfer().NarrativeLines[0];
    EXPECT_THAT(buffer.ClipboardText(), ::testing::HasSubstr(paragraph));

    TAdvRefinTransferClass invalid = ValidValues();
    invalid.NewPayments = 0;
    buffer.SetTransfer(invalid);
    // A failed calculation throws, marks the narrative stale and takes it out of the clipboard
    // text. CopyToClipboard recalculates first, so with invalid values it throws before anything
    // reaches the clipboard.
    EXPECT_THROW(buffer.Calculate(), EAdvisorException);
    EXPECT_TRUE(buffer.NarrativeStale());
    EXPECT_THAT(buffer.ClipboardText(), ::testing::Not(::testing::HasSubstr(paragraph)));
    RecordingClipboard clipboard;
    EXPECT_THROW(buffer.CopyToClipboard(clipboard), EAdvisorException);
    EXPECT_EQ(clipboard.Text, "");

    // Valid values again: Copy recalculates before copying.
    buffer.SetTransfer(ValidValues());
    // With valid values again, the recalculation inside the copy clears the stale mark.
    buffer.CopyToClipboard(clipboard);
    EXPECT_FALSE(buffer.NarrativeStale());
    EXPECT_THAT(clipboard.Text, ::testing::HasSubstr(paragraph));
}

TEST(BufRefinanceCalculate, InputsReachTheAnalysisByMeaning) {
    TAdvRefinTransferClass rec = ValidValues();
    SelectChoice(rec.Deductible, 1);
    SelectChoice(rec.PointsAre, 1);
    SelectChoice(rec.CurrentPeriod, 7);
    SelectChoice(rec.PossiblePeriod, 4);
    SelectChoice(rec.InvestDifference, 1);
    // RefinanceInputsOf maps choices by meaning: row 1 of Deductible gives idNotDeductible and row
    // 1 of PointsAre gives ppAmortized. Period row 7 gives frequency 8 and row 4 gives frequency
    // 5, each the row plus one in these two cases.
    const TRefinanceInputs in = RefinanceInputsOf(rec);
    EXPECT_EQ(in.InterestDeductible, idNotDeductible);
    EXPECT_EQ(in.PointsAre, ppAmortized);
    EXPECT_EQ(in.CurrentFrequency, 8); // quarterly
    EXPECT_EQ(in.NewFrequency, 5);     // every 4 weeks
    EXPECT_TRUE(in.InvestDifference);
}

// ---- clipboard and report ---------------------------------------------------

TAdvRefinTransferClass PrintedValues() {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = "House";
    SelectChoice(rec.Deductible, 1);
    SelectChoice(rec.PointsAre, 1);
    rec.YearsUntilSale = 5;
    rec.TaxBracket = 28;
    // A discount rate with four decimals shows the two rounding rules: four decimals on the
    // clipboard and two in the report.
    rec.DiscountRate = 5.1234f;
    rec.CurrentLender = "First Bank";
    rec.CurrentBalance = 100000;
    rec.PeriodsRemaining = 300;
    rec.CurrentRate = 7.5f;
    rec.PossibleLender = "Second Bank";
    rec.NewLoanAmount = 105000;
    rec.NewPayments = 360;
    rec.NewRate = 6.25f;
    SelectChoice(rec.PossiblePeriod, 7);
    rec.Points = 1.5f;
    rec.ClosingCosts = 2500.5L;
    // The empty middle line checks how a blank narrative line is written between paragraphs.
    rec.NarrativeLines = {"Para one.", "", "Para two."};
    return rec;
}

// The clipboard text uses CRLF line ends, and each section heading ends with a space. Each value
// is padded so that it ends in the same column as the other values. Amounts get '$', thousands
// commas and two decimals: 2500.5 gives $2,500.50 and the unset penalty gives $0.00. Rates get
// four decimals and '%', and the tax bracket gets two decimals. The narrative lines end in a space
// each and are separated by a blank line, with no line end after the last.
TEST(BufRefinanceOutput, ClipboardTextToTheCharacter) {
    // Lines made with Python's printf formatting of the same patterns.
    const std::string expected =
        "Refinance Adviser\r\n\r\n"
        "General Information: \r\n\r\n"
        "Asset being financed?:                                   House\r\n"
        "Interest & Points are?:                         Not Deductible\r\n"
        "Points are?:                                         Amortized\r\n"
        "Property Sold After? (Yrs):                                  5\r\n"
        "Projected Tax Bracket?:                                  28.00\r\n"
        "Discount Rate?:                                        5.1234%\r\n\r\n"
        "Current Financing: \r\n\r\n"
        "Current lender?:                                    First Bank\r\n"
        "Current loan balance?:                             $100,000.00\r\n"
        "Periods remaining until paid off?:                         300\r\n"
        "Annual Rate?:                                          7.5000%\r\n"
        "Current Payment Period?:                               Monthly\r\n\r\n"
        "Possible Financing: \r\n\r\n"
        "Possible lender?:                                  Second Bank\r\n"
        "New Loan Amount?:                                  $105,000.00\r\n"
        "Number of payments due?:                                   360\r\n"
        "Anticipated Annual Rate?:                              6.2500%\r\n"
        "Possible Payment Period?:                            Quarterly\r\n"
        "Points?:                                               1.5000%\r\n"
        "Misc. Closing Costs?:                                $2,500.50\r\n"
        "Prepayment Penalty?:                                     $0.00\r\n\r\n"
        "Para one. \r\n\r\nPara two. ";
    EXPECT_EQ(RefinanceClipboardText(PrintedValues(), "Refinance Adviser", TCalcOutputStyle{}),
              expected);
}

TEST(BufRefinanceOutput, ReportTextsToTheCharacter) {
    // The report uses the same value lines as the clipboard, except that Discount Rate and Points
    // are rounded to two decimals (5.12%, 1.50%). Headings sit left at X 1.65, value lines are
    // centred at 4.25 and narrative pieces start at 0.5 without a trailing space. The empty
    // narrative line prints no text.
    const std::vector<TReportPage> pages =
        RefinanceReportPages(PrintedValues(), "Refinance Adviser", TCalcOutputStyle{});
    ASSERT_EQ(pages.size(), 1u);
    struct Expected {
        double X;
        TReportAlign Align;
        const char* Text;
    };
    // Value lines made with Python's printf formatting of the report's patterns.
    const Expected texts[] = {
        {4.25, TReportAlign::Center, "Refinance Adviser"},
        {1.65, TReportAlign::Left, "General Information: "},
        {4.25, TReportAlign::Center,
         "Asset being financed?:                                   House"},
        {4.25, TReportAlign::Center,
         "Interest & Points are?:                         Not Deductible"},
        {4.25, TReportAlign::Center,
         "Points are?:                                         Amortized"},
        {4.25, TReportAlign::Center,
         "Property Sold After? (Yrs):                                  5"},
        {4.25, TReportAlign::Center,
         "Projected Tax Bracket?:                                  28.00"},
        {4.25, TReportAlign::Center,
         "Discount Rate?:                                          5.12%"},
        {1.65, TReportAlign::Left, "Current Financing: "},
        {4.25, TReportAlign::Center,
         "Current lender?:                                    First Bank"},
        {4.25, TReportAlign::Center,
         "Current loan balance?:                             $100,000.00"},
        {4.25, TReportAlign::Center,
         "Periods remaining until paid off?:                         300"},
        {4.25, TReportAlign::Center,
         "Annual Rate?:                                          7.5000%"},
        {4.25, TReportAlign::Center,
         "Current Payment Period?:                               Monthly"},
        {1.65, TReportAlign::Left, "Possible Financing: "},
        {4.25, TReportAlign::Center,
         "Possible lender?:                                  Second Bank"},
        {4.25, TReportAlign::Center,
         "New Loan Amount?:                                  $105,000.00"},
        {4.25, TReportAlign::Center,
         "Number of payments due?:                                   360"},
        {4.25, TReportAlign::Center,
         "Anticipated Annual Rate?:                              6.2500%"},
        {4.25, TReportAlign::Center,
         "Possible Payment Period?:                            Quarterly"},
        {4.25, TReportAlign::Center,
         "Points?:                                                 1.50%"},
        {4.25, TReportAlign::Center,
         "Misc. Closing Costs?:                                $2,500.50"},
        {4.25, TReportAlign::Center,
         "Prepayment Penalty?:                                     $0.00"},
        {0.5, TReportAlign::Left, "Para one."},
        {0.5, TReportAlign::Left, "Para two."},
    };
    const std::vector<TReportText>& printed = pages[0].Texts;
    ASSERT_EQ(printed.size(), std::size(texts));
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].Text, texts[i].Text) << i;
        EXPECT_DOUBLE_EQ(printed[i].X, texts[i].X) << i;
        EXPECT_EQ(printed[i].Align, texts[i].Align) << i;
    }
    EXPECT_TRUE(printed[0].Font.Bold);
    // The title is bold at Y 1.5, each new line moves down 1/6, and the heading lies two lines
    // lower and the first value line four lines lower.
    EXPECT_DOUBLE_EQ(printed[0].Y, 1.5);
    EXPECT_FALSE(printed[1].Font.Bold);
    // Title, two new lines, the heading, two new lines, the first value line.
    EXPECT_NEAR(printed[1].Y, 1.5 + 2.0 / 6, 1e-9);
    EXPECT_NEAR(printed[2].Y, 1.5 + 4.0 / 6, 1e-9);
    // After "Para one.": the new line of its piece, the new line of every
    // narrative line, and the new line of the empty line.
    EXPECT_NEAR(printed.back().Y - printed[printed.size() - 2].Y, 3.0 / 6, 1e-9);
}

TEST(BufRefinanceOutput, LongNarrativeBreaksPages) {
    // Each paragraph is 499 'x' plus '.', 500 characters with no blank, so it is cut hard at 85: 5
    // × 85 = 425, leaving a piece of 75.
    TAdvRefinTransferClass rec = PrintedValues();
    // 30 paragraphs of 500 characters: far beyond one page and 2,048 characters.
    rec.NarrativeLines.assign(30, std::string(499, 'x') + ".");
    const std::vector<TReportPage> pages =
        RefinanceReportPages(rec, "Refinance Adviser", TCalcOutputStyle{});
    // The 180 pieces must spread over at least three pages, and no text may go below Y 11.0.
    // Pieces are counted by X 0.5, which only narrative text uses in this report.
    ASSERT_GE(pages.size(), 3u);
    std::size_t pieces = 0;
    for (const TReportPage& page : pages) {
        for (const TReportText& text : page.Texts) {
            EXPECT_LE(text.Y, 11.0);
            if (text.X == 0.5)
                ++pieces;
        }
    }
    // Each 500-character paragraph without blanks: 5 pieces of 85 and one of 75.
    EXPECT_EQ(pieces, 30u * 6u);
}

struct WrapCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Pieces;
};

// A piece holds at most 85 characters. It is cut at the last blank within the first 86, so a blank
// at position 86 still ends an 85-character piece. Trailing blanks of a piece and leading blanks
// of the rest are dropped, and a run without blanks is cut hard at 85. Length is counted in UTF-8
// characters, not bytes.
TEST(BufRefinanceOutput, NarrativeWrapRule) {
    const std::string a85(85, 'a');
    const std::string a80(80, 'a');
    std::string e86;
    for (int i = 0; i < 86; ++i)
        e86 += "\xC3\xA9"; // é, two bytes
    // 170 bytes are the first 85 of the 86 two-byte characters, so the last é is left for the
    // second piece.
    std::string e85 = e86.substr(0, 170);
    const WrapCase cases[] = {
        {"empty", "", {}},
        {"exactly 85", a85, {a85}},
        {"86 without blank cut at 85", a85 + "a", {a85, "a"}},
        {"86th a blank", a85 + " bc", {a85, "bc"}},
        {"last blank within 85", a80 + " " + std::string(10, 'b'), {a80, std::string(10, 'b')}},
        {"trailing blanks dropped",
         a80 + "   " + std::string(10, 'b'),
         {a80, std::string(10, 'b')}},
        {"blanks starting the rest skipped", a85 + "    xy", {a85, "xy"}},
        {"words", std::string(84, 'w') + " two words", {std::string(84, 'w'), "two words"}},
        {"characters, not bytes", e86, {e85, "\xC3\xA9"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(WrapNarrative(c.Text), c.Pieces) << c.Name;
}

// ---- files ------------------------------------------------------------------

TEST(BufRefinanceFiles, FailedSaveChangesNothing) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    buffer.SetTransfer(ValidValues());
    // The path is never created, so the save must fail.
    const auto folder = std::filesystem::temp_directory_path() / "calvora-no-such-folder" / "x";
    // The failed save returns false and leaves a problem text. It changes neither the transfer nor
    // the first recent file entry.
    EXPECT_FALSE(buffer.SaveToFile(folder / "loan.ref"));
    EXPECT_NE(buffer.LastProblem(), "");
    EXPECT_EQ(buffer.Transfer().AssetName, "House");
    EXPECT_EQ(buffer.RecentFiles()[0], "");
}

TEST(BufRefinanceFiles, SaveAndLoadRoundTripAndFailedLoadCommitsNothing) {
    TBufferSettings settings;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("calvora-ref-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    TbufRefinance buffer(*settings);
    TAdvRefinTransferClass values = ValidValues();
    SelectChoice(values.PossiblePeriod, 7);
    SelectChoice(values.CurrentPeriod, 7);
    values.PeriodsRemaining = 120;
    values.NewPayments = 120;
    buffer.SetTransfer(values);
    ASSERT_TRUE(buffer.SaveToFile(folder / "loan.ref")) << buffer.LastProblem();

    TbufRefinance other(*settings);
    ASSERT_TRUE(other.LoadFromFile(folder / "loan.ref"));
    EXPECT_EQ(other.Transfer().CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(other.Transfer().PeriodsRemaining, 120);
    // A saved file carries no narrative; the loaded record has none until Calculate gives the five
    // lines again.
    EXPECT_TRUE(other.Transfer().NarrativeLines.empty());
    other.Calculate();
    EXPECT_EQ(other.Transfer().NarrativeLines.size(), 5u);

    {
        std::ofstream broken(folder / "broken.ref", std::ios::binary);
        // The root element and version attributes are accepted, but the file lacks the Deduct
        // value, so the load throws. Neither the transfer nor its narrative changes, and
        // LastProblem names the failed integer conversion.
        broken << "<?xml version=\"1.0\"?><Refinance Calculator=\"ref\" MajorVersion=\"2\" "
                  "MinorVersion=\"0\"><AssetValue>Other</AssetValue></Refinance>";
    }
    const TAdvRefinTransferClass before = other.Transfer();
    EXPECT_THROW(other.LoadFromFile(folder / "broken.ref"), EAdvisorException);
    EXPECT_EQ(other.Transfer().AssetName, before.AssetName);
    EXPECT_EQ(other.Transfer().NarrativeLines, before.NarrativeLines);
    EXPECT_THAT(other.LastProblem(),
                ::testing::HasSubstr("DeductXfer: '' is not a valid integer value"));
}

TEST(BufRefinanceSettings, EveryOpenedWindowIsCounted) {
    TBufferSettings settings;
    settings->WriteInteger("Refinance", "RunTimes", 41);
    TbufRefinance buffer(*settings);
    // CountRun adds one to the stored RunTimes, so 41 becomes 42.
    buffer.CountRun();
    EXPECT_EQ(settings->ReadInteger("Refinance", "RunTimes", 0), 42);
}

TEST(BufRefinanceFiles, OlderBinaryFilesAreReadAfterTheXmlReaderDeclines) {
    TBufferSettings settings;
    const TSettingsFolder temporary;
    const auto good = temporary.Path / "old.ref";
    const auto mismatch = temporary.Path / "newer.ref";
    {
        // Each temporary stream is flushed and closed at the end of its statement, before either
        // file is loaded. The second file differs only in the byte at offset 18, set to 2.
        std::ofstream(good, std::ios::binary) << testing::FilledFile().Bytes();
        std::ofstream(mismatch, std::ios::binary) << testing::FilledFile().Byte(18, 2).Bytes();
    }
    TbufRefinance buffer(*settings);
    ASSERT_TRUE(buffer.LoadFromFile(good));
    EXPECT_EQ(buffer.Transfer().CurrentBalance, 123456.78);
    EXPECT_EQ(buffer.Transfer().PossiblePeriod.Text, "Annually");

    // InitTransfer clears the balance first, so the 0 at the end shows that the refused file
    // committed nothing.
    buffer.InitTransfer();
    try {
        buffer.LoadFromFile(mismatch);
        ADD_FAILURE() << "a 1.2 file was read";
    } catch (const EAdvisorException& error) {
        EXPECT_STREQ(error.what(), "Version Mismatch");
    }
    EXPECT_EQ(buffer.Transfer().CurrentBalance, 0);
}

// ---- opening values -----------------------------------------------------------

TEST(BufRefinanceOpening, LatestCalculationOfAnotherWindowComesFirst) {
    TBufferSettings settings;
    TbufRefinance first(*settings);
    first.SetTransfer(ValidValues());
    first.Calculate();
    TLastRefinanceCalculation latest;
    // TLastRefinanceCalculation holds the latest calculated record. OpenRefinanceValues copies it
    // into the second window before anything else is tried.
    latest.Set(first.Transfer());

    TbufRefinance second(*settings);
    OpenRefinanceValues(second, latest);
    EXPECT_EQ(second.Transfer().AssetName, "House");
    EXPECT_EQ(second.Transfer().NewPayments, 360);
    // When the first window releases its record, Get returns null, but the second window keeps its
    // own copy.
    latest.Release(first.Transfer());
    EXPECT_EQ(latest.Get(), nullptr);
    EXPECT_EQ(second.Transfer().AssetName, "House");
}

TEST(BufRefinanceOpening, UnreadableLastEnteredValuesChooseTheLocalDefaults) {
    TBufferSettings settings;
    // 99999 is above the count limit, so the last-entered values cannot be read. The local default
    // period is stored as the text "7" and read back as row 7.
    settings->WriteInteger("Refinance", "lNumPmtsText", 99999);
    settings->WriteString("Refinance", "DefaultlDefaultCurrentPYRText", "7");
    TbufRefinance buffer(*settings);
    buffer.LoadOptions();
    // When the last-entered values fail, the options switch to local defaults with LastEntered
    // off. Row 7, "Quarterly", reaches both loans, and NewPayments stays 0.
    OpenRefinanceValues(buffer, TLastRefinanceCalculation{});
    EXPECT_TRUE(buffer.Options().Defaults);
    EXPECT_TRUE(buffer.Options().Local);
    EXPECT_FALSE(buffer.Options().LastEntered);
    EXPECT_EQ(buffer.Transfer().NewPayments, 0);
    EXPECT_EQ(buffer.Transfer().CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(buffer.Transfer().PossiblePeriod.Text, "Quarterly");
}

TEST(BufRefinanceOpening, QuickFileIsOpenedAndCalculated) {
    TBufferSettings settings;
    const TSettingsFolder temporary;
    const std::filesystem::path folder = temporary.Path;
    {
        TbufRefinance writer(*settings);
        writer.SetTransfer(ValidValues());
        ASSERT_TRUE(writer.SaveToFile(folder / "Last.ref"));
    }
    TbufRefinance buffer(*settings);
    buffer.LoadOptions();
    // Given a quick file, the opening loads it and calculates at once, leaving five fresh
    // narrative lines. The LastEntered option stays on.
    OpenRefinanceValues(buffer, TLastRefinanceCalculation{}, folder / "Last.ref");
    EXPECT_EQ(buffer.Transfer().AssetName, "House");
    EXPECT_EQ(buffer.Transfer().NarrativeLines.size(), 5u);
    EXPECT_FALSE(buffer.NarrativeStale());
    EXPECT_TRUE(buffer.Options().LastEntered);
}

} // namespace
} // namespace calvora

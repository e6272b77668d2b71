// The amortization tool's shown texts follow the interface language: the copied and the
// printed schedule, the extra payments' descriptions and messages. Its data file and its
// CSV export stay the same bytes whatever the language.
#include "amortization/amort_extra_payments.h"
#include "amortization/amort_report_values.h"
#include "amortization/amort_schedule_csv.h"
#include "amortization/amort_schedule_report.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/amort_texts.h"
#include "amortization/standard_amort_loan.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "persistence/settings_test_folder.h"
#include "support/expect_throw_msg.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace calvora {
namespace {

// German texts of the tool's catalogue, written here as a translator would.
const std::map<std::string, std::string>& GermanTexts() {
    // Built once, on the first call; the keys are the English catalogue texts with their %1 and %2
    // placeholders, which each German text keeps.
    static const std::map<std::string, std::string> texts = {
        {"&Amount of Loan?:", "&Darlehensbetrag?:"},
        {"Date", "Datum"},
        {"Payment", "Zahlung"},
        {"Annual Total:", "Jahressumme:"},
        {"Running Total:", "Laufende Summe:"},
        {"Page:", "Seite:"},
        {"Prepared On: %1", "Erstellt am: %1"},
        {"Extra Payments:", "Sondertilgungen:"},
        {"Once on %1", "Einmalig am %1"},
        {"%1 from %2 until paid off", "%1 ab %2 bis zur Tilgung"},
        {"%1 years", "%1 Jahre"},
        {"%1 month", "%1 Monat"},
        {"Extra payment %1: the amount must be at least 0.01.",
         "Sondertilgung %1: Der Betrag muss mindestens 0,01 sein."},
    };
    return texts;
}

std::string ReadBytes(const std::filesystem::path& file) {
    // Binary mode returns the bytes exactly as written, with no line-ending translation, so the
    // two files can be compared byte for byte.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class AmortTextsTest : public ::testing::Test {
protected:
    // Resetting the translator after every test stops the German or marked texts from reaching
    // later tests in the same process.
    void TearDown() override { SetTextTranslator({}); }

    static void UseGerman() {
        SetTextTranslator([](const char* context, const char* english) -> std::string {
            const auto found = GermanTexts().find(english);
            // Any other context, or a text missing from the map, comes back in English, so only
            // the amortization tool's catalogued texts change.
            if (std::string(context) != kAmortTextContext || found == GermanTexts().end())
                return english;
            return found->second;
        });
    }
    // Every text of every context changed, so that any text of a data file that passed
    // through the catalogue would show.
    static void UseMarkedTexts() {
        // The context is ignored, so every text from every context is wrapped in "<<" and ">>".
        SetTextTranslator(
            [](const char*, const char* english) { return std::string("<<") + english + ">>"; });
    }

    void CalculateWithExtras() {
        testing::EnterStandardLoan(buffer);
        buffer.SetExtraPayments({{EncodeDate(2027, 1, 1), 5000, false, fqMonthly, 0},
                                 {EncodeDate(2026, 2, 1), 100, true, fqMonthly, 0}});
        // Calculate has to run before the schedule can be copied, reported or exported; the
        // one-off 5000 and the recurring 100 give the extra-payments section something to list.
        buffer.Calculate();
    }

    TAccountInfo account;
    TbufSimpleAmort buffer{account};
};

TEST(AmortPlaceholdersTest, PrintedCaptionsDropTheMarks) {
    // By default both the "&" and the "?" right before the colon are dropped; passing false keeps
    // the question mark.
    EXPECT_EQ(PrintedCaption("&Darlehensbetrag?:"), "Darlehensbetrag:");
    EXPECT_EQ(PrintedCaption("&Darlehensbetrag?:", false), "Darlehensbetrag?:");
    // The "&" between the words goes but its spaces stay, giving two spaces, and only the "?"
    // before the colon is removed; the one after it stays.
    EXPECT_EQ(PrintedCaption("Tage & Jahr?:?"), "Tage  Jahr:?");
}

TEST_F(AmortTextsTest, ClipboardTextFollowsTheLanguage) {
    CalculateWithExtras();
    const std::string english = buffer.ClipboardText();
    UseGerman();
    const std::string german = buffer.ClipboardText();
    EXPECT_TRUE(Contains(german, "Darlehensbetrag?:")) << german.substr(0, 200);
    EXPECT_FALSE(Contains(german, "Amount of Loan"));
    EXPECT_TRUE(Contains(german, "Datum"));
    EXPECT_TRUE(Contains(german, "\r\nSondertilgungen:\r\n"));
    EXPECT_TRUE(Contains(german, "Einmalig am 01/01/2027"));
    // The figures stay as they are: the first schedule row reads the same.
    const std::string firstRow = english.substr(english.find("\r\nInit/1"), 40);
    EXPECT_TRUE(Contains(german, firstRow));
    SetTextTranslator({});
    // With the translator cleared the text is English again, so translating changed no state of
    // the buffer.
    EXPECT_EQ(buffer.ClipboardText(), english);
}

TEST_F(AmortTextsTest, PrintedScheduleFollowsTheLanguage) {
    CalculateWithExtras();
    UseGerman();
    TReportAmortization report;
    // The date passed here is the one printed after "Prepared On:" (translated), as the "Erstellt
    // am" check shows.
    FillAmortizationReport(buffer, {"", EncodeDate(2026, 1, 1), false}, report);
    const std::string printed = AmortizationScheduleText(
        BuildAmortizationSchedulePages(report, false, AmortizationReportAdditions(buffer)));
    for (const char* part :
         {"Jahressumme:", "Laufende Summe:", "Seite: 1", "Erstellt am: 01/01/2026",
          "Darlehensbetrag:", "Sondertilgungen:", "Einmalig am 01/01/2027"})
        EXPECT_TRUE(Contains(printed, part)) << part;
    for (const char* part : {"Annual Total:", "Running Total:", "Prepared On:"})
        EXPECT_FALSE(Contains(printed, part)) << part;
}

TEST_F(AmortTextsTest, DescriptionsAndMessagesFollowTheLanguage) {
    UseGerman();
    const TAmortExtraPayment once{EncodeDate(2027, 1, 1), 5000, false, fqMonthly, 0};
    // The date pattern is passed in, so the date layout does not depend on the language.
    EXPECT_EQ(DescribeExtraPayment(once, "dd.MM.yyyy"), "Einmalig am 01.01.2027");
    // No catalogue entry for the list's row here: the period stays as the list has it.
    const TAmortExtraPayment monthly{EncodeDate(2026, 2, 1), 100, true, fqMonthly, 0};
    EXPECT_EQ(DescribeExtraPayment(monthly, "dd.MM.yyyy"), "Monthly ab 01.02.2026 bis zur Tilgung");
    // 25 months are 2 years and 1 month; the plural and singular catalogue entries give "2 Jahre 1
    // Monat".
    EXPECT_EQ(MonthsText(25), "2 Jahre 1 Monat");
    const TAmortExtraPayment nothing{EncodeDate(2027, 1, 1), 0, false, fqMonthly, 0};
    // An amount of 0 falls below the 0.01 minimum; the extra payment's number, 2, is placed in the
    // translated message.
    EXPECT_THROW_MSG(CheckExtraPayment(nothing, 2, EncodeDate(2026, 1, 1)), ECashScheduleException,
                     "Sondertilgung 2: Der Betrag muss mindestens 0,01 sein.");
}

TEST_F(AmortTextsTest, DataFileAndCsvKeepTheirBytesInAnyLanguage) {
    testing::TSettingsFolder folder;
    CalculateWithExtras();
    ASSERT_TRUE(buffer.SaveFile(folder.Path / "english.bam")) << buffer.FileProblem();
    std::ostringstream englishCsv;
    WriteScheduleCsv(englishCsv, buffer);

    UseMarkedTexts();
    ASSERT_TRUE(buffer.SaveFile(folder.Path / "marked.bam")) << buffer.FileProblem();
    std::ostringstream markedCsv;
    WriteScheduleCsv(markedCsv, buffer);
    // The copied text does change, so the translator was in use.
    EXPECT_TRUE(Contains(buffer.ClipboardText(), "<<"));

    const std::string englishFile = ReadBytes(folder.Path / "english.bam");
    ASSERT_FALSE(englishFile.empty());
    EXPECT_EQ(ReadBytes(folder.Path / "marked.bam"), englishFile);
    EXPECT_EQ(markedCsv.str(), englishCsv.str());
    EXPECT_EQ(englishCsv.str().substr(0, englishCsv.str().find('\n')),
              "period,label,date,payment,principal,interest,balance,cumulative_payments,"
              "cumulative_principal,cumulative_interest");

    // A file saved in the other language loads back to the same loan.
    TAccountInfo otherAccount;
    TbufSimpleAmort loader(otherAccount);
    // Reading the file saved under marked texts gives the same row count and extras, so loading
    // does not depend on the language either.
    ASSERT_TRUE(loader.LoadFile(folder.Path / "marked.bam")) << loader.FileProblem();
    EXPECT_EQ(loader.RowCount(), buffer.RowCount());
    EXPECT_EQ(loader.ExtraPayments(), buffer.ExtraPayments());
}

} // namespace
} // namespace calvora

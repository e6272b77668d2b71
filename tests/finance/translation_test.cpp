/*
 * Checks that raised finance and cash-schedule errors keep their code and the detail as given, and
 * carry a message looked up through the installed translator. It also checks that the English
 * lookups and the file lists never call the translator, that shown lists translate row by row
 * under a context, and that FillPlaceholders fills values in a single pass. Each fixture first
 * runs the base SetUp, which installs the translator, and then fills the German table. This order
 * works because the translator reads the table through this at every call, not when it is
 * installed.
 */
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"
#include "finance/financial_types.h"
#include "finance/german_translator.h"
#include "finance/translation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace calvora {
namespace {

class CatalogueTranslationTest : public testing::GermanTranslatorTest {
protected:
    void SetUp() override {
        GermanTranslatorTest::SetUp();
        // Assigning replaces the whole table, which the base left empty; "Beispiel: ..." stands
        // for the example paragraph that the two-paragraph test expects.
        German = {
            {{"Catalogue", "Rate can't be zero."}, "Der Zinssatz darf nicht null sein."},
            {{"Catalogue", "Too many unknowns. Enter only one zero value."},
             "Zu viele Unbekannte. Geben Sie nur einen Nullwert ein."},
            {{"Catalogue", "Period number is either beyond\r\nterm of loan or it is negative."},
             "Die Periodennummer liegt entweder nach\r\nder Laufzeit des Darlehens oder ist "
             "negativ."},
            {{"Catalogue", "Unknown equation error."}, "Unbekannter Fehler in der Berechnung."},
            {{"Catalogue", "Example: If the cash flow frequency\r\nis quarterly and the time "
                           "until the \r\nnext event is two years, you'll get\r\nthis message if "
                           "the program calculates\r\n9 or more periods."},
             "Beispiel: ..."},
        };
    }
};

// Calls raise with the code and a fixed detail and expects an Error; an exception of any other
// type is not caught here, so gtest reports it as a failure of the test.
template <class Error, class Raise>
void ExpectRaised(Raise raise, unsigned code, const std::string& text) {
    try {
        raise(code, "the detail");
        // Non-fatal, so the loops go on and report every code that failed, not just the first.
        ADD_FAILURE() << code << " raised nothing";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), text) << code;
        EXPECT_EQ(error.Code(), code);
        EXPECT_EQ(error.Detail(), "the detail") << "the detail is for logs and stays as given";
    }
}

TEST_F(CatalogueTranslationTest, RaisedErrorsCarryTheTranslationAndTheirCode) {
    struct Case {
        unsigned code;
        const char* shown;
    };
    // 407 and 1027 share one English text and so one translation; 409 and 1045 share the
    // unknowns text; 1033 keeps its line break.
    const Case finance[] = {
        {407, "Der Zinssatz darf nicht null sein."},
        {409, "Zu viele Unbekannte. Geben Sie nur einen Nullwert ein."},
    };
    // Each finance code goes through RaiseFinanceError and must be caught as EFinanceException.
    for (const Case& c : finance)
        ExpectRaised<EFinanceException>(
            [](unsigned code, const char* detail) { RaiseFinanceError(code, detail); }, c.code,
            c.shown);
    const Case cashSchedule[] = {
        {1027, "Der Zinssatz darf nicht null sein."},
        {1045, "Zu viele Unbekannte. Geben Sie nur einen Nullwert ein."},
        {1033, "Die Periodennummer liegt entweder nach\r\nder Laufzeit des Darlehens oder ist "
               "negativ."},
        // A code outside the catalogue: the default text, translated, and still the code.
        {1999, "Unbekannter Fehler in der Berechnung."},
    };
    // The same checks for RaiseCashScheduleError, caught as ECashScheduleException.
    for (const Case& c : cashSchedule)
        ExpectRaised<ECashScheduleException>(
            [](unsigned code, const char* detail) { RaiseCashScheduleError(code, detail); }, c.code,
            c.shown);
}

TEST_F(CatalogueTranslationTest, TextsTheTranslatorLacksStayEnglish) {
    // The English for 405 has no entry in the table, so the translator hands it back unchanged.
    ExpectRaised<EFinanceException>(
        [](unsigned code, const char* detail) { RaiseFinanceError(code, detail); }, 405,
        "PV or Amount can't be zero.");
    // The finance default is not in this translator, the cash-schedule one is.
    ExpectRaised<EFinanceException>(
        [](unsigned code, const char* detail) { RaiseFinanceError(code, detail); }, 999,
        "Unknown schedule error.");
}

TEST_F(CatalogueTranslationTest, TwoParagraphMessagesAreTranslatedParagraphByParagraph) {
    // 1059: the unknowns text (translated), a blank line, the balloon hint (not in this
    // translator, so English). 1060: its example paragraph translated, its first not.
    EXPECT_EQ(ShownCashScheduleErrorText(1059),
              "Zu viele Unbekannte. Geben Sie nur einen Nullwert ein.\r\n\r\nIs "
              "{Adjustments}{Balloon Details...} set to -1.00?\r\n\r\nIs so, that's an unknown "
              "value too.\r\n\r\nIf this is not a balloon loan,\r\n\r\nset 'Balloon Payment "
              "Amount' to 0.00");
    // Only the example paragraph has an entry, so the key must be one paragraph and not the whole
    // message; the paragraphs are joined again with "\r\n\r\n".
    EXPECT_EQ(ShownCashScheduleErrorText(1060),
              "Cannot solve for term.\r\n\r\nMore periods would be required,\r\nat the selected "
              "frequency, than\r\nwhat there is time for, before\r\nthe next scheduled "
              "event\r\n\r\nBeispiel: ...");
}

// Lookups counts every call of the translator, so zero shows that neither lookup went through it,
// even for texts the table holds.
TEST_F(CatalogueTranslationTest, TheEnglishLookupsNeverTranslate) {
    EXPECT_EQ(FinanceErrorText(407), "Rate can't be zero.");
    EXPECT_EQ(CashScheduleErrorText(1079), "Unknown equation error.");
    EXPECT_EQ(Lookups, 0);
}

TEST_F(CatalogueTranslationTest, WithoutATranslatorRaisedTextsAreEnglish) {
    // Removes the translator for the rest of this test; TearDown removes it again, which does no
    // harm.
    SetTextTranslator({});
    ExpectRaised<ECashScheduleException>(
        [](unsigned code, const char* detail) { RaiseCashScheduleError(code, detail); }, 1027,
        "Rate can't be zero.");
}

// Uses the "FinancialLists" context, plus one entry under another context to show that the context
// is part of the key.
class ListTranslationTest : public testing::GermanTranslatorTest {
protected:
    void SetUp() override {
        GermanTranslatorTest::SetUp();
        German = {
            {{"FinancialLists", "Monthly"}, "Monatlich"},
            {{"FinancialLists", "Quarterly"}, "Vierteljährlich"},
            {{"FinancialLists", "Arrears"}, "Nachschüssig"},
            {{"FinancialLists", "Advance"}, "Vorschüssig"},
            // The same English text under another context is another text.
            {{"StartDateSettings", "Daily"}, "falscher Kontext"},
        };
    }
};

TEST_F(ListTranslationTest, ShownListsFollowTheTranslatorAndKeepTheirOrder) {
    const std::vector<std::string> shown = ShownList(PaymentFrequencyList());
    // ASSERT rather than EXPECT, so a shorter list stops the test before the indexing below.
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[PaymentFrequencyIndex(fqMonthly)], "Monatlich");
    EXPECT_EQ(shown[PaymentFrequencyIndex(fqQuarterly)], "Vierteljährlich");
    // The table holds "Daily" only under "StartDateSettings", which the default context does not
    // match.
    EXPECT_EQ(shown[PaymentFrequencyIndex(fqDaily)], "Daily") << "not in the translator";
    EXPECT_EQ(ShownList(PaymentTimingList()),
              (std::vector<std::string>{"Nachschüssig", "Vorschüssig"}));
}

// These lists and ListText give the stored English whatever translator is installed; row 1 of the
// timing list is "Advance", as in the shown order.
TEST_F(ListTranslationTest, TheEnglishListsForFilesStayEnglish) {
    EXPECT_EQ(PaymentFrequencyList()[PaymentFrequencyIndex(fqMonthly)], "Monthly");
    EXPECT_EQ(ListText(CompoundingFrequencyList(), CompoundingFrequencyIndex(fqMonthly)),
              "Monthly");
    EXPECT_EQ(ListText(PaymentTimingList(), 1), "Advance");
}

TEST_F(ListTranslationTest, ShownListTextOfOneRow) {
    EXPECT_EQ(ShownListText(CompoundingFrequencyList(), CompoundingFrequencyIndex(fqMonthly)),
              "Monatlich");
    EXPECT_EQ(ShownListText(PaymentTimingList(), 0), "Nachschüssig");
    // Index 2 lies one past the two timing rows; it gives an empty string, as does -1 below.
    EXPECT_EQ(ShownListText(PaymentTimingList(), 2), "");
    EXPECT_EQ(ShownListText(PaymentTimingList(), -1), "");
    EXPECT_EQ(ShownListText(PaymentFrequencyList(), PaymentFrequencyIndex(fqDaily)), "Daily");
    // The third argument picks the context, so "Daily" now finds the entry under
    // "StartDateSettings".
    EXPECT_EQ(
        ShownListText(PaymentFrequencyList(), PaymentFrequencyIndex(fqDaily), "StartDateSettings"),
        "falscher Kontext");
}

// A plain test with no fixture: FillPlaceholders needs no translator.
TEST(FillPlaceholders, ValuesGoInOnePass) {
    EXPECT_EQ(FillPlaceholders("die Datei ist zu kurz: %1 von %2 Bytes", {"10", "8640"}),
              "die Datei ist zu kurz: 10 von 8640 Bytes");
    // German may put the values in another order.
    EXPECT_EQ(FillPlaceholders("%2 vor %1", {"eins", "zwei"}), "zwei vor eins");
    // A placeholder that occurs twice is filled at both places.
    EXPECT_EQ(FillPlaceholders("%1%1", {"ab"}), "abab");
    // A value holding a placeholder is not filled again.
    EXPECT_EQ(FillPlaceholders("%1 und %2", {"%2", "b"}), "%2 und b");
    // A placeholder without a value, a lone percent sign and "%0" stay as they are.
    EXPECT_EQ(FillPlaceholders("%1 %3 100% %0 %", {"x"}), "x %3 100% %0 %");
    // An empty template gives an empty result even when values are given.
    EXPECT_EQ(FillPlaceholders("", {"x"}), "");
}

} // namespace
} // namespace calvora

// The calculators' texts that reach people (clipboard text, printed report, range messages)
// follow the installed translator, looked up under their own contexts, and are the exact
// English texts again once it is removed. The translators here are stand-ins: one marks
// each text it is asked for, one knows a few German captions.
#include "calculators/buf_accelerated_pmt.h"
#include "calculators/buf_automobile_loan.h"
#include "calculators/buf_balloon_pmt.h"
#include "calculators/buf_interest.h"
#include "calculators/buf_loan.h"
#include "calculators/buf_mortgage_loan.h"
#include "calculators/buf_remaining_balance.h"
#include "calculators/value_limits.h"
#include "finance/translation.h"
#include "persistence/number_text.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calvora {
namespace {

// Installs a translator for the test's lifetime; English again afterwards.
class ScopedTranslator {
public:
    explicit ScopedTranslator(TextTranslator translator) {
        SetTextTranslator(std::move(translator));
    }
    ~ScopedTranslator() { SetTextTranslator({}); }
    ScopedTranslator(const ScopedTranslator&) = delete;
    ScopedTranslator& operator=(const ScopedTranslator&) = delete;
};

// Puts "[" and "]" round every text of `context`, so a line shows whether its caption was
// looked up there; other contexts stay English.
TextTranslator Marking(std::string context) {
    return [context](const char* ctx, const char* english) {
        return ctx == context ? "[" + std::string(english) + "]" : std::string(english);
    };
}

std::vector<std::string> LinesOfText(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every value line of a clipboard text (after the title and the blank line) starts with a
// caption marked by the translator, its "&" dropped; the title is the window's and is left.
template <class Buf>
void ExpectEveryCaptionTranslated() {
    const ScopedTranslator marking(Marking(kFieldCaptionContext));
    const typename Buf::TransferRec rec{};
    const std::vector<std::string> lines =
        LinesOfText(CalculatorClipboardText<Buf>(rec, "Title 1"));
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Title 1");
    EXPECT_EQ(lines[1], "");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].front(), '[') << lines[i];
        EXPECT_NE(lines[i].find(']'), std::string::npos) << lines[i];
        // The accelerator's "&" is gone ("&&" prints as "&").
        const std::size_t amp = lines[i].find('&');
        EXPECT_TRUE(amp == std::string::npos || lines[i][amp + 1] == ' ') << lines[i];
    }
    // The report prints the same captions.
    const std::string report = CalculatorReportText<Buf>(rec, "Title 1");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string caption = lines[i].substr(0, lines[i].find(']') + 1);
        EXPECT_NE(report.find(caption), std::string::npos) << caption;
    }
}

TEST(CalcTextTranslation, EveryCalculatorsCaptionsGoThroughTheFieldContext) {
    ExpectEveryCaptionTranslated<TbufLoan>();
    ExpectEveryCaptionTranslated<TbufInterest>();
    ExpectEveryCaptionTranslated<TbufAcceleratedPmt>();
    ExpectEveryCaptionTranslated<TbufBalloonPmt>();
    ExpectEveryCaptionTranslated<TbufRemainingBalance>();
    ExpectEveryCaptionTranslated<TbufAutomobileLoan>();
    ExpectEveryCaptionTranslated<TbufMortgageLoan>();
}

// A German caption replaces the English one in its column; without the translator the
// English caption is back, padded the same way.
TEST(CalcTextTranslation, ClipboardLinesTakeTheTranslatedCaptionInTheSameColumn) {
    struct Case {
        const char* english; // the row's caption
        const char* german;  // the stand-in translation (ASCII, so the padding counts letters)
        const char* printedEnglish;
        const char* printedGerman;
    };
    const Case cases[] = {
        {"&Amount of Loan?:", "&Darlehensbetrag?:", "Amount of Loan?:", "Darlehensbetrag?:"},
        {"Annual &Rate?:", "&Jahreszins?:", "Annual Rate?:", "Jahreszins?:"},
        {"Interest For Term:", "Zinsen fuer Laufzeit:", "Interest For Term:",
         "Zinsen fuer Laufzeit:"},
    };
    const TcalcLoanTransferRec rec{};
    const auto padded = [](const std::string& caption) {
        return "\r\n" + caption + std::string(24 - caption.size(), ' ') + " ";
    };
    {
        const ScopedTranslator german([&cases](const char* context, const char* english) {
            if (std::string(context) == kFieldCaptionContext)
                for (const Case& c : cases)
                    if (std::string(english) == c.english)
                        return std::string(c.german);
            return std::string(english);
        });
        const std::string text = CalculatorClipboardText<TbufLoan>(rec, "Darlehensrechner 1");
        for (const Case& c : cases) {
            EXPECT_NE(text.find(padded(c.printedGerman)), std::string::npos) << c.german;
            EXPECT_EQ(text.find(c.printedEnglish), std::string::npos) << c.english;
        }
    }
    const std::string text = CalculatorClipboardText<TbufLoan>(rec, "Loan Calculator 1");
    for (const Case& c : cases)
        EXPECT_NE(text.find(padded(c.printedEnglish)), std::string::npos) << c.english;
}

// The range message, the value's name and the rule are each looked up; English without a
// translator.
TEST(CalcTextTranslation, RangeMessagesFollowTheTranslator) {
    const auto message = [] {
        try {
            RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount of loan"), 1e10L}});
        } catch (const EConvertError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(), "Value is not within required range\r\n"
                         "Amount of loan: at most 999,999,999.99 either way.");
    {
        const ScopedTranslator marking(Marking("ValueLimits"));
        EXPECT_EQ(message(), "[Value is not within required range]\r\n"
                             "[Amount of loan]: [at most 999,999,999.99 either way.]");
        EXPECT_EQ(OutOfRangeMessage(), "[Value is not within required range]");
    }
    EXPECT_EQ(OutOfRangeMessage(), "Value is not within required range");
}

} // namespace
} // namespace calvora

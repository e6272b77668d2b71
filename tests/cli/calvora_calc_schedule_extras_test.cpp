#include "cli/calc_runner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// calvora-calc schedule with extra payments, end to end. The expected figures
// come from a loop in Python with Decimal and half-up cent rounding: 100000 at
// 0.5 % a month, 599.55 a month from February 2026, the payment that would go
// past zero paying what is owed.

namespace {

using calc_runner::Calc;
using calc_runner::Outcome;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> Loan(std::vector<std::string> more) {
    std::vector<std::string> args = {"schedule",   "--amount",        "100000",    "--periods",
                                     "360",        "--rate",          "6",         "--origination",
                                     "2026-01-01", "--first-payment", "2026-02-01"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CalvoraCalcScheduleExtras, JsonGivesWhatAHundredAMonthSaves) {
    const Outcome run = Calc(Loan({"--extra", "100@2026-02-01/monthly", "--json"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Loop: 252 payments, the last in January 2047; interest 75938.04 against
    // 115838.45 without the extras.
    EXPECT_TRUE(Contains(run.Out, "\"payment\": 599.55")) << run.Out.substr(0, 2000);
    EXPECT_TRUE(Contains(run.Out, "\"payments\": 252"));
    EXPECT_TRUE(Contains(run.Out, "\"payments_without_extras\": 360"));
    EXPECT_TRUE(Contains(run.Out, "\"payoff_date\": \"2047-01-01\""));
    EXPECT_TRUE(Contains(run.Out, "\"payoff_date_without_extras\": \"2056-01-01\""));
    EXPECT_TRUE(Contains(run.Out, "\"total_interest_without_extras\": 115838.45"));
    EXPECT_TRUE(Contains(run.Out, "\"total_interest\": 75938.04"));
    EXPECT_TRUE(Contains(run.Out, "\"interest_saved\": 39900.41"));
    EXPECT_TRUE(Contains(run.Out, "\"months_saved\": 108"));
}

TEST(CalvoraCalcScheduleExtras, OneOffAndCountedExtrasAddUp) {
    // Loop: 10000 with the 12th payment ends the loan after 283 payments,
    // saving 36563.55 of interest.
    const Outcome once = Calc(Loan({"--extra", "10000@2027-01-01", "--json"}));
    ASSERT_EQ(once.Status, 0) << once.Err;
    EXPECT_TRUE(Contains(once.Out, "\"payments\": 283"));
    EXPECT_TRUE(Contains(once.Out, "\"interest_saved\": 36563.55"));
    // Repeating the option adds the extras together: the same 10000 in two halves.
    const Outcome halves = Calc(
        Loan({"--extra", "5000@2027-01-01", "--extra", "5000@2027-01-01/monthlyx1", "--json"}));
    ASSERT_EQ(halves.Status, 0) << halves.Err;
    EXPECT_TRUE(Contains(halves.Out, "\"interest_saved\": 36563.55"));
}

TEST(CalvoraCalcScheduleExtras, ClipboardAndReportEndWithTheSavings) {
    for (const char* view : {"--clipboard", "--report"}) {
        const Outcome run = Calc(Loan({"--extra", "100@2026-02-01/monthly", view}));
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_TRUE(Contains(run.Out, "Monthly from 02/01/2026 until paid off")) << view;
        EXPECT_TRUE(Contains(run.Out, "Interest Saved:")) << view;
        EXPECT_TRUE(Contains(run.Out, "$39,900.41")) << view;
        EXPECT_TRUE(Contains(run.Out, "9 years")) << view;
    }
}

TEST(CalvoraCalcScheduleExtras, BadExtrasAreRefusedWithTheirReason) {
    const struct {
        const char* Extra;
        const char* Says;
    } cases[] = {
        {"100", "is not AMOUNT@YYYY-MM-DD"},
        {"abc@2026-02-01", "extra"},
        {"0@2026-02-01", "is not at least 0.01"},
        {"-5@2026-02-01", "is not at least 0.01"},
        {"100@2026-02-30", "not a date"},
        {"100@2025-12-01", "on or before the origination date"},
        {"100@2026-02-01/fortnightly", "fortnightly"},
        {"100@2026-02-01/daily", "weekly to annually"},
        {"100@2026-02-01/monthlyx0", "from 1 to 32767"},
        {"100@2026-02-01/monthlyxten", "extra"},
    };
    for (const auto& c : cases) {
        const Outcome run = Calc(Loan({"--extra", c.Extra}));
        EXPECT_EQ(run.Status, 2) << c.Extra << ": " << run.Err;
        EXPECT_TRUE(Contains(run.Err, c.Says)) << c.Extra << ": " << run.Err;
        EXPECT_TRUE(run.Out.empty()) << c.Extra;
    }
}

TEST(CalvoraCalcScheduleExtras, ExtrasTravelInTheDataFile) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("calvora-extras-" + std::to_string(::getpid()) + ".bam"))
                                 .string();
    const Outcome saved = Calc(Loan({"--extra", "100@2026-02-01/monthly", "--save", file}));
    ASSERT_EQ(saved.Status, 0) << saved.Err;
    const Outcome loaded = Calc({"schedule", "--load", file, "--json"});
    ASSERT_EQ(loaded.Status, 0) << loaded.Err;
    EXPECT_TRUE(Contains(loaded.Out, "\"interest_saved\": 39900.41")) << loaded.Out.substr(0, 1500);
    const Outcome mixed = Calc({"schedule", "--load", file, "--extra", "5@2026-03-01"});
    EXPECT_EQ(mixed.Status, 2);
    std::filesystem::remove(file);
}

} // namespace

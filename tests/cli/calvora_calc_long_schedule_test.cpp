/*
 * Runs calvora-calc schedule --csv for four loans of 100,000 and walks the output line by line,
 * keeping its own running date, balance and sums in whole cents. The header and the period-0 loan
 * line come first, then every row up to the one that starts with ",Total," is checked against what
 * has been summed so far, so one wrong cent stops the case at that row. After the rows, the
 * balance and principal are checked, and the total line must repeat the sums with nothing after
 * it.
 */
#include "cli/calc_runner.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// calvora-calc schedule --csv of schedules short and long (the long ones are
// calculated in memory set up for large blocks), checked row by row against
// the bookkeeping every schedule obeys: each payment is its principal plus its
// interest, each balance the one before less the principal, the running totals
// the sums of the columns, the last balance zero, the principal the loan.

namespace {

using calc_runner::Calc;
using calc_runner::Outcome;

// Splits at every comma, with no quoting; getline yields no piece after a final comma, so one
// empty field is added then, e.g. "a,b," gives {"a", "b", ""} instead of two fields.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

// Money of two decimals as whole cents, so that sums are exact.
std::int64_t Cents(const std::string& text) {
    // Requires exactly two digits after the point; the sign is stripped before stoll and put back
    // on the whole amount, so "-0.05" gives -5, which negating only the whole part would lose.
    const std::size_t point = text.find('.');
    EXPECT_TRUE(point != std::string::npos && text.size() == point + 3) << text;
    const bool negative = !text.empty() && text[0] == '-';
    const std::int64_t whole = std::stoll(text.substr(negative ? 1 : 0, point));
    const std::int64_t cents = whole * 100 + std::stoll(text.substr(point + 1));
    return negative ? -cents : cents;
}

// Reads YYYY-MM-DD by fixed positions, so "2026-01-02" is 2026, month 1, day 2; as sys_days two
// row dates can be subtracted in days.
std::chrono::sys_days Day(const std::string& iso) {
    return std::chrono::year{std::stoi(iso.substr(0, 4))} /
           std::chrono::month{static_cast<unsigned>(std::stoi(iso.substr(5, 2)))} /
           std::chrono::day{static_cast<unsigned>(std::stoi(iso.substr(8, 2)))};
}

// One schedule: the strings given as --periods and --rate, and the word given both as --frequency
// and --compounding.
struct Case {
    const char* Periods;
    const char* Rate;
    const char* Frequency;
};

TEST(CalvoraCalcLongSchedule, EveryRowKeepsTheBooks) {
    const Case cases[] = {
        {"360", "6", "monthly"},
        {"5000", "6", "daily"},
        {"10950", "6", "daily"},
        {"32767", "2", "daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Periods) + " " + c.Frequency);
        // The first payment falls one day after the 2026-01-01 origination for daily loans and one
        // month after for monthly ones.
        const Outcome run =
            Calc({"schedule", "--amount", "100000", "--periods", c.Periods, "--rate", c.Rate,
                  "--frequency", c.Frequency, "--compounding", c.Frequency, "--origination",
                  "2026-01-01", "--first-payment",
                  std::string(c.Frequency) == "daily" ? "2026-01-02" : "2026-02-01", "--csv"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        std::istringstream lines(run.Out);
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_EQ(line, "period,label,date,payment,principal,interest,balance,"
                        "cumulative_payments,cumulative_principal,cumulative_interest");
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<std::string> loan = Fields(line);
        ASSERT_EQ(loan.size(), 10u) << line;
        EXPECT_EQ(loan[0], "0");
        EXPECT_EQ(loan[2], "2026-01-01");
        // Period 0 is the loan itself: its 10000000 cents seed the running balance and its
        // origination date the running date.
        std::int64_t balance = Cents(loan[6]);
        EXPECT_EQ(balance, 10000000);
        std::chrono::sys_days date = Day(loan[2]);
        std::int64_t payments = 0;
        std::int64_t principal = 0;
        std::int64_t interest = 0;
        long period = 0;
        // rfind at position 0 tests for the total line's prefix; if the output ends first, the
        // size check on the total line below fails.
        while (std::getline(lines, line) && line.rfind(",Total,", 0) != 0) {
            const std::vector<std::string> row = Fields(line);
            ASSERT_EQ(row.size(), 10u) << line;
            ++period;
            ASSERT_EQ(row[0], std::to_string(period)) << line;
            const std::chrono::sys_days rowDate = Day(row[2]);
            // Daily rows must be exactly one calendar day apart; monthly dates only have to
            // increase, since months differ in length.
            if (std::string(c.Frequency) == "daily") {
                ASSERT_EQ((rowDate - date).count(), 1) << line;
            } else {
                ASSERT_GT(rowDate, date) << line;
            }
            date = rowDate;
            const std::int64_t rowPrincipal = Cents(row[4]);
            const std::int64_t rowInterest = Cents(row[5]);
            // In cents a row paying 599.55 as 99.55 principal and 500.00 interest passes because
            // 59955 = 9955 + 50000.
            ASSERT_EQ(Cents(row[3]), rowPrincipal + rowInterest) << line;
            balance -= rowPrincipal;
            ASSERT_EQ(Cents(row[6]), balance) << line;
            payments += Cents(row[3]);
            principal += rowPrincipal;
            interest += rowInterest;
            // The cumulative columns are compared with sums kept here, so a drift shows at the
            // first row it enters.
            ASSERT_EQ(Cents(row[7]), payments) << line;
            ASSERT_EQ(Cents(row[8]), principal) << line;
            ASSERT_EQ(Cents(row[9]), interest) << line;
        }
        EXPECT_EQ(balance, 0);
        EXPECT_EQ(principal, 10000000);
        // The total line sums the columns too.
        const std::vector<std::string> total = Fields(line);
        ASSERT_EQ(total.size(), 10u) << line;
        EXPECT_EQ(Cents(total[3]), payments);
        EXPECT_EQ(Cents(total[4]), principal);
        EXPECT_EQ(Cents(total[5]), interest);
        EXPECT_FALSE(std::getline(lines, line)) << line;
    }
}

} // namespace

#include "amortization/amort_simple_buffer.h"
#include "finance/date_math.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace calvora {
namespace {

// Expected lines are put together with the C library's printf from money texts
// written out by hand, so they do not share the program's formatter.
template <class... Args>
std::string Printf(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// 1,000.00 at 12 % for three months, first payment a month after origination:
// payment 1000 x 0.01 / (1 - 1.01^-3) = 340.0221 -> 340.02; interest 10.00,
// 6.6998 -> 6.70 and 3.3666 -> 3.37; the last payment takes the remaining
// 336.66 + 3.37 = 340.03. Points of 2 % are 20.00 paid at origination.
struct ClipboardCase {
    float points;
    const char* originationPayment;
    const char* pointsMoney; // none: no points line
    // The annual percentage rate after the loan record; none without points. From a
    // bisection in Python: 980 received for 340.02, 340.02 and 340.03 a month later each.
    const char* apr;
};

class AmortClipboardTest : public ::testing::TestWithParam<ClipboardCase> {
protected:
    AmortClipboardTest()
        : buffer(account) {
        account.FirstName = "Ann";
        account.LastName = "Carter";
        account.City = "Springfield";
        account.State = "IL";
        account.Phone1 = "217-555-0100";
        buffer.LoanRec().Collateral = "House";
        buffer.LoanRec().LotNo = "12";
        buffer.SetTitle("Basic Amortization Schedule 1");
        TcalcAmortSimpleTransferRec values = buffer.Transfer();
        values.Amount = 1000;
        values.Periods = 3;
        values.AnnualRate = 12;
        values.OriginationDate = EncodeDate(2026, 1, 1);
        values.FirstPaymentDate = EncodeDate(2026, 2, 1);
        values.Points = GetParam().points;
        buffer.SetTransfer(values);
        buffer.Calculate();
    }

    TAccountInfo account;
    TbufSimpleAmort buffer;
};

TEST_P(AmortClipboardTest, TextMatchesTheLayoutToTheCharacter) {
    const ClipboardCase& c = GetParam();
    std::string expected = "Basic Amortization Schedule 1\r\n\r\n";
    // The loan block: captions without their "&", two values to a line.
    expected += Printf("%-28s %16s\t\t", "Amount of Loan?:", "$1,000.00");
    expected += Printf("%-28s %16d\r\n", "Initial Periods? (#):", 3);
    expected += Printf("%-28s %16s\t\t", "Annual Rate?:", "12.0000");
    expected += Printf("%-28s %16s\r\n", "Periodic Payment?:", "$340.02");
    expected += Printf("%-28s %16s \t\t", "Origination Date?:", "01/01/2026");
    expected += Printf("%-28s %16s \r\n", "1st Payment Date?:", "02/01/2026");
    expected += Printf("%-28s %16s\t\t", "Payment Period?:", "Monthly");
    expected += Printf("%-28s %16s\r\n", "Compounding Period?:", "Monthly");
    expected += Printf("%-28s %16s\t\t", "Points?:", c.points > 0 ? "2.00" : "0.00");
    expected += Printf("%-28s %16s\r\n\r\n", "Amortizing Method?:", "Normal");
    // Column heads, then every row with its "#/Yr" label.
    expected += Printf("%-5s\t%10s\t%20s\t%20s\t%20s\t%20s\r\n\r\n", "#/Yr", "Date", "Payment",
                       "Principal", "Interest", "Balance");
    const char* const rows[][6] = {
        {"Init/1", "01/01/2026", c.originationPayment, "$0.00", c.originationPayment, "$1,000.00"},
        {"1/01", "02/01/2026", "$340.02", "$330.02", "$10.00", "$669.98"},
        {"2/01", "03/01/2026", "$340.02", "$333.32", "$6.70", "$336.66"},
        {"3/01", "04/01/2026", "$340.03", "$336.66", "$3.37", "$0.00"},
    };
    for (const auto& row : rows)
        expected += Printf("%-5s\t%10s\t%20s\t%20s\t%20s\t%20s\r\n", row[0], row[1], row[2], row[3],
                           row[4], row[5]);
    // The settings block: captions without "&" and "?".
    expected += Printf("\r\n\r\n%-31s %16s\t", "Days In Year:", "360");
    expected += Printf("%-31s %16s\r\n", "Loan Acceleration Method:", "No Acceleration");
    expected += Printf("%-31s %16s\t", "Points Paid How:", "With Origination");
    expected += Printf("%-31s %16s\r\n", "Weekend Adjustment Method:", "No Adjustment");
    expected += Printf("%-31s %16s\t", "Rounding Method:", "Last Payment");
    expected += Printf("%-31s %16s\r\n", "Apply US Rule:", "False");
    expected += Printf("%-31s %16s\t", "Last Day of Month Adjustment:", "Ignore");
    expected += Printf("%-31s %16s\r\n", "Odd Days Interest Paid When:", "With Origination");
    expected += Printf("%-31s %16s\t", "Short Period Interest Paid How:", "Reduce First");
    expected += c.pointsMoney != nullptr
                    ? Printf("\t%-31s %16s\r\n\r\n", "Amount Due to Points:", c.pointsMoney)
                    : "\r\n\r\n";
    // The borrower, then the collateral.
    expected += Printf("%-12s %32s\t", "First Name:", "Ann");
    expected += Printf("%-15s %32s\r\n", "Last Name:", "Carter");
    expected += Printf("%-10s %34s\r\n", "Business:", "");
    expected += Printf("%-12s %32s\t", "Address:", "");
    expected += Printf("%-15s %32s\r\n", "Address:", "");
    expected += Printf("%-12s %32s\t", "City:", "Springfield");
    expected += Printf("%-15s %32s\r\n", "State:", "IL");
    expected += Printf("%-12s %32s\t", "Zip:", "");
    expected += Printf("%-15s %32s\r\n", "Country:", "");
    expected += Printf("%-10s %34s\t", "Phone:", "217-555-0100");
    expected += Printf("%-13s %34s\r\n\r\n", "Phone:", "");
    expected += Printf("%-14s %30s\t", "Collateral:", "House");
    expected += Printf("%-27s %20s\r\n", "Additional Collateral:", "");
    expected += Printf("%-24s %20s\t", "Block No:", "");
    expected += Printf("%-27s %20s\r\n", "Lot No:", "12");
    expected += Printf("%-18s %26s\r\n", "Property Address:", "");
    expected += Printf("%-10s %34s\t", "City:", "");
    expected += Printf("%-13s %34s\r\n", "State:", "");
    expected += Printf("%-10s %34s\t", "Zip:", "");
    expected += Printf("%-13s %34s\r\n", "Country:", "");
    if (c.apr != nullptr)
        expected += Printf("\r\n%-28s %16s\r\n", "Annual Percentage Rate:", c.apr);

    EXPECT_EQ(buffer.ClipboardText(), expected);
}

// The points line reads the points money of the calculation just made: before
// any save the loan record holds none.
INSTANTIATE_TEST_SUITE_P(PointsOrNone, AmortClipboardTest,
                         ::testing::Values(ClipboardCase{0, "$0.00", nullptr, nullptr},
                                           ClipboardCase{2, "$20.00", "$20.00", "24.3692"}),
                         [](const auto& info) {
                             return info.param.points > 0 ? "WithPoints" : "WithoutPoints";
                         });

TEST(AmortClipboard, CopyToClipboardReplacesTheClipboardText) {
    struct TRecordingClipboard : ICalcClipboard {
        void SetText(const std::string& text) override { Text = text; }
        std::string Text = "old";
    } clipboard;
    TAccountInfo account;
    TbufSimpleAmort buffer(account);
    buffer.CopyToClipboard(clipboard);
    EXPECT_EQ(clipboard.Text, buffer.ClipboardText());
}

} // namespace
} // namespace calvora

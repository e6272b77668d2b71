#include "calculators/buf_accelerated_pmt.h"
#include "calculators/buf_automobile_loan.h"
#include "calculators/buf_balloon_pmt.h"
#include "calculators/buf_interest.h"
#include "calculators/buf_loan.h"
#include "calculators/buf_mortgage_loan.h"
#include "calculators/buf_remaining_balance.h"
#include "calculators/calc_field_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace calvora {
namespace {

// Every calculator's rows agree with one another: captions at positions 0.. once each,
// no member, key, control or solved value twice, kinds that fit their members.
template <class Buf>
std::vector<std::string> Disagreements() {
    return RowDisagreements(Buf::BufferShape().Rows);
}

TEST(CalcFieldRowsTest, EveryCalculatorsRowsAgree) {
    const struct {
        const char* calculator;
        std::vector<std::string> faults;
    } cases[] = {
        {"loan", Disagreements<TbufLoan>()},
        {"interest", Disagreements<TbufInterest>()},
        {"accelerated payment", Disagreements<TbufAcceleratedPmt>()},
        {"balloon payment", Disagreements<TbufBalloonPmt>()},
        {"remaining balance", Disagreements<TbufRemainingBalance>()},
        {"automobile loan", Disagreements<TbufAutomobileLoan>()},
        {"mortgage loan", Disagreements<TbufMortgageLoan>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calculator);
        EXPECT_EQ(c.faults, std::vector<std::string>{});
    }
}

struct Sample : TCalcTransferBase {
    Extended Amount = 0;
    Extended Payment = 0;
    std::int16_t Periods = 0;
    ChoiceField Compounding;
};

TEST(CalcFieldRowsTest, DisagreeingRowsAreNamed) {
    using Rows = std::vector<TFieldRow<Sample>>;
    const struct {
        const char* what;
        Rows rows;
        std::string fault;
    } cases[] = {
        {"a caption position left out",
         {FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "Amount:", "a"),
          FieldRow("oedPmt", TFieldKind::Money, &Sample::Payment, 2, "Payment:", "b")},
         "label positions are not 0..1 once each"},
        {"two rows at one caption position",
         {FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "Amount:", "a"),
          FieldRow("oedPmt", TFieldKind::Money, &Sample::Payment, 0, "Payment:", "b")},
         "label positions are not 0..1 once each"},
        {"one member shown twice",
         {FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "Amount:", "a"),
          FieldRow("oedPmt", TFieldKind::Money, &Sample::Amount, 1, "Payment:", "b")},
         "oedPmt: member twice"},
        {"one settings key twice",
         {FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "Amount:", "a"),
          FieldRow("oedPmt", TFieldKind::Money, &Sample::Payment, 1, "Payment:", "a")},
         "oedPmt: settings key a twice"},
        {"a count shown as money",
         {FieldRow("oedN", TFieldKind::Money, &Sample::Periods, 0, "Periods:", "n")},
         "oedN: member type does not fit its kind"},
        {"a list row shown as a number",
         {FieldRow("cbxCmpPYR", TFieldKind::Count, &Sample::Compounding, 0, "Compounding:", "c")},
         "cbxCmpPYR: member type does not fit its kind"},
        {"a solved value on a field that may not be left 0",
         {FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "Amount:", "a", 6,
                   SolvedFor::Amount)},
         "oedPV: marks a solved value but may not be left 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RowDisagreements(c.rows), std::vector<std::string>{c.fault});
    }
}

// The captions, kept values and lines come from the rows: a row's caption sits at its
// position, a caption-only row keeps no value and prints no line.
TEST(CalcFieldRowsTest, CaptionsValuesAndLinesFollowTheRows) {
    const std::vector<TFieldRow<Sample>> rows{
        FieldRow("oedPmt", TFieldKind::Money, &Sample::Payment, 1, "Pay&ment:", "p"),
        FieldRow("oedPV", TFieldKind::Money, &Sample::Amount, 0, "&Amount:", "a"),
        CaptionRow<Sample>(2, "The assumed loan date is:"),
    };
    EXPECT_EQ(LabelsOf(rows),
              (std::vector<std::string>{"&Amount:", "Pay&ment:", "The assumed loan date is:"}));
    const std::vector<TRecField<Sample>> fields = FieldsOf(rows);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Key, "p");
    EXPECT_EQ(fields[1].Key, "a");
    Sample rec;
    rec.Amount = 1234.5;
    rec.Payment = 10;
    const std::string text = BuildClipboardText(LinesOf(rows), LabelsOf(rows), "T", rec, {});
    EXPECT_EQ(text, "T\r\n\r\n"
                    "Payment:                           $10.00\r\n"
                    "Amount:                         $1,234.50\r\n");
}

} // namespace
} // namespace calvora

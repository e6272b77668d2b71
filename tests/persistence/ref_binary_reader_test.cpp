/*
 * These tests check ReadRefBinary, which fills a TAdvRefinTransferClass from an older binary
 * refinance file: a 19-byte header followed by a packed body. Each test starts from FilledFile,
 * which writes every field at its body offset with a value that differs from the initial record,
 * and then patches single bytes or values to break one field. A damaged body must throw
 * ERefinanceFileError with a message naming the field and its bad value, and a foreign header must
 * throw EAdvisorException with "Version Mismatch". In both cases the record must stay as
 * InitialRefinanceTransfer built it. The file's windows-1252 names must come out as UTF-8.
 */
#include "persistence/ref_binary_reader.h"
#include "persistence/ref_file_builder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace calvora {
namespace {

using testing::FilledFile;

// NarrativeLines is set to "old" first, to show that reading clears it. GeneralLabels keeps the
// initial record's 11 entries because the file's captions are skipped.
TEST(RefBinaryReader, ReadsEveryFieldFromItsOffset) {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.NarrativeLines = {"old"};
    ReadRefBinary(FilledFile().Bytes(), rec);
    EXPECT_EQ(rec.AssetName, "Caf\xC3\xA9 on the corner");
    EXPECT_EQ(rec.Deductible.Text, "Not Deductible");
    EXPECT_EQ(rec.PointsAre.Text, "Amortized");
    EXPECT_EQ(rec.YearsUntilSale, 6);
    EXPECT_EQ(rec.TaxBracket, 31.5f);
    EXPECT_EQ(rec.DiscountRate, 4.75f);
    EXPECT_EQ(rec.InvestDifference.Text, "Yes");
    EXPECT_EQ(rec.CurrentLender, std::string(30, 'L'));
    EXPECT_EQ(rec.CurrentBalance, 123456.78);
    EXPECT_EQ(rec.PeriodsRemaining, 287);
    EXPECT_EQ(rec.CurrentRate, 8.125f);
    EXPECT_EQ(rec.CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(rec.PossibleLender, "Second \xE2\x82\xAC Bank");
    EXPECT_EQ(rec.NewLoanAmount, static_cast<Extended>(130000.5));
    EXPECT_EQ(rec.NewPayments, 180);
    EXPECT_EQ(rec.NewRate, 5.5f);
    EXPECT_EQ(rec.PossiblePeriod.Text, "Annually");
    EXPECT_EQ(rec.Points, 2.25f);
    EXPECT_EQ(rec.ClosingCosts, static_cast<Extended>(3100.25));
    EXPECT_EQ(rec.PrepaymentPenalty, static_cast<Extended>(750.75));
    EXPECT_TRUE(rec.NarrativeLines.empty());
    EXPECT_EQ(rec.GeneralLabels.size(), 11u); // the file's captions are not taken
}

// Message is compared exactly with what(), so any change to a message's wording fails the test.
struct RefusedCase {
    const char* Name;
    std::string Bytes;
    const char* Message;
};

// Names are one line: control characters in them become spaces, so the record saves and
// reloads to the same text.
TEST(RefBinaryReader, ControlCharactersInNamesBecomeSpaces) {
    // Offsets 2816, 5441 and 8310 are the asset name, current lender and possible lender fields.
    // Every control character, including \x7F, becomes one space, and \xE9 is still converted to
    // UTF-8.
    auto file = FilledFile();
    file.String(2816, "Caf\xE9 \r").String(5441, "A\tB\x01\x7F").String(8310, "\nBank\r\n");
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    ReadRefBinary(file.Bytes(), rec);
    EXPECT_EQ(rec.AssetName, "Caf\xC3\xA9  ");
    EXPECT_EQ(rec.CurrentLender, "A B  ");
    EXPECT_EQ(rec.PossibleLender, " Bank  ");
}

TEST(RefBinaryReader, DamagedFilesAreRefusedWithTheirReason) {
    // A correct file is 8662 bytes, 19 of header and 8643 of body. Byte takes a file offset and so
    // adds 19 itself, while Put and String take body offsets. The deductible and points-are lists
    // hold rows 0 to 1 and the period list rows 0 to 10.
    const std::string good = FilledFile().Bytes();
    const RefusedCase cases[] = {
        {"header only", good.substr(0, 19), "the file is short: 19 bytes of 8662"},
        {"body cut by one", good.substr(0, good.size() - 1),
         "the file is short: 8661 bytes of 8662"},
        {"header cut", good.substr(0, 10), "the file is short: 10 bytes of the 19-byte header"},
        {"asset length beyond 30", FilledFile().Byte(19 + 2816, 31).Bytes(),
         "the length byte of the asset name (31) is beyond its field of 30 characters"},
        {"lender length 255", FilledFile().Byte(19 + 8310, 255).Bytes(),
         "the length byte of the possible lender (255) is beyond its field of 30 characters"},
        {"deductible row 2", FilledFile().Put<std::int32_t>(2847, 2).Bytes(),
         "the deductible row 2 is not in its list of 2"},
        {"points-are row -1", FilledFile().Put<std::int32_t>(3111, -1).Bytes(),
         "the points-are row -1 is not in its list of 2"},
        {"period row 11", FilledFile().Put<std::int32_t>(5486, 11).Bytes(),
         "the current period row 11 is not in its list of 11"},
        {"NaN rate", FilledFile().Put<float>(5482, std::numeric_limits<float>::quiet_NaN()).Bytes(),
         "the current rate is not a finite number"},
        {"infinite amount",
         FilledFile().Put<double>(8341, std::numeric_limits<double>::infinity()).Bytes(),
         "the new loan amount is not a finite number"},
        {"NaN penalty",
         FilledFile().Put<double>(8631, std::numeric_limits<double>::quiet_NaN()).Bytes(),
         "the prepayment penalty is not a finite number"},
    };
    // The three fields checked after each refusal are still at their initial values, so the test
    // requires that the reader stores nothing before it rejects a file.
    for (const RefusedCase& c : cases) {
        TAdvRefinTransferClass rec = InitialRefinanceTransfer();
        try {
            ReadRefBinary(c.Bytes, rec);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const ERefinanceFileError& error) {
            EXPECT_STREQ(error.what(), c.Message) << c.Name;
        }
        EXPECT_EQ(rec.AssetName, "") << c.Name;
        EXPECT_EQ(rec.Deductible.Index, 0) << c.Name;
        EXPECT_EQ(rec.CurrentBalance, 0) << c.Name;
    }
}

// The builder's header is a length byte of 3, the text "ref", a 1 at byte 17 and a 0 at byte 18. A
// change to any of these, empty input, or XML gives "Version Mismatch", not the short-file
// message.
TEST(RefBinaryReader, OtherHeadersAreAVersionMismatch) {
    const RefusedCase cases[] = {
        {"version 1.2", FilledFile().Byte(18, 2).Bytes(), "Version Mismatch"},
        {"version 2.0", FilledFile().Byte(17, 2).Bytes(), "Version Mismatch"},
        {"other text", FilledFile().Byte(1, 'R').Bytes(), "Version Mismatch"},
        {"XML text", "<?xml version=\"1.0\"?><Refinance/>", "Version Mismatch"},
        {"empty", "", "Version Mismatch"},
    };
    for (const RefusedCase& c : cases) {
        TAdvRefinTransferClass rec = InitialRefinanceTransfer();
        try {
            ReadRefBinary(c.Bytes, rec);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const ERefinanceFileError&) {
            ADD_FAILURE() << c.Name << " was taken for a damaged file";
        } catch (const EAdvisorException& error) {
            EXPECT_STREQ(error.what(), c.Message) << c.Name;
        }
        EXPECT_EQ(rec.AssetName, "") << c.Name;
    }
}

// Bytes past the 8662 the layout needs are ignored rather than refused.
TEST(RefBinaryReader, LongerFilesAreReadUpToTheBody) {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    ReadRefBinary(FilledFile().Bytes() + "trailing bytes", rec);
    EXPECT_EQ(rec.NewPayments, 180);
}

} // namespace
} // namespace calvora

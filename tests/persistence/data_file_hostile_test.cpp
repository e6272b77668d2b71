/*
 * Tests for how the TOstrandFileReadWrite readers and writers and ReadRefBinaryFile handle hostile
 * input: things that are not files, oversized or deeply nested files, control characters, UTF-16
 * text, symbolic links and read-only targets. The XML readers return false and leave the reason in
 * LastProblem(). The binary reader reports the same refusals as ERefinanceFileError with Reason(),
 * and a readable file with a bad header as EAdvisorException. The helpers build a complete
 * refinance document around a chosen asset text, or write raw bytes.
 */
#include "calculators/calc_buffer_fields.h"
#include "persistence/ostrand_xml_classes.h"
#include "persistence/ref_binary_reader.h"
#include "settings_test_folder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The data-file readers and writers given files that are no data files, texts
// that XML cannot hold and targets that may not be replaced.

namespace calvora {
namespace {

using testing::TSettingsFolder;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The asset text is inserted without escaping, so callers can place markup or character references
// inside AssetValue.
std::string RefinanceText(const std::string& asset) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Refinance Calculator=\"ref\" MajorVersion=\"2\" MinorVersion=\"0\">"
           "<AssetValue>" +
           asset +
           "</AssetValue><DeductXfer>0</DeductXfer><PointsAreXfer>0</PointsAreXfer>"
           "<SoldAfterValue>5</SoldAfterValue><ProTaxBracketValue>28</ProTaxBracketValue>"
           "<DiscountRateValue>5</DiscountRateValue><InvestDifferenceXfer>0</InvestDifferenceXfer>"
           "<CurrentLenderValue>First</CurrentLenderValue>"
           "<CurrentloanbalanceValue>100000</CurrentloanbalanceValue>"
           "<PmtsRemainingValue>300</PmtsRemainingValue><CurrentRateValue>7</CurrentRateValue>"
           "<CurrentPYRXfer>5</CurrentPYRXfer><PossibleLenderValue>Second</PossibleLenderValue>"
           "<NewPVValue>100000</NewPVValue><NumPmtsValue>360</NumPmtsValue>"
           "<PossibleRateValue>5</PossibleRateValue><PossiblePYRXfer>5</PossiblePYRXfer>"
           "<PointsValue>1</PointsValue><MiscValue>0</MiscValue><PenaltyValue>0</PenaltyValue>"
           "</Refinance>\n";
}

// Nested(2) gives "<a><a></a></a>", which is levels opening tags followed by the same number of
// closing tags.
std::string Nested(int levels) {
    std::string deep;
    for (int i = 0; i < levels; ++i)
        deep += "<a>";
    for (int i = 0; i < levels; ++i)
        deep += "</a>";
    return deep;
}

// Binary mode and string insertion write every byte unchanged, including the NULs of UTF-16 text.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each reader refuses what is no regular file of a sensible size, at once and
// with the reason; nothing here may block or read on without end.
TEST(DataFileHostile, ReadersRefuseWhatIsNoDataFile) {
    TSettingsFolder folder;
    const std::filesystem::path base = folder.Path;
    struct Case {
        const char* Name;
        std::function<std::filesystem::path()> Make;
        const char* Problem;
    } const cases[] = {
        {"folder",
         [&] {
             std::filesystem::create_directory(base / "folder.ref");
             return base / "folder.ref";
         },
         "it is a folder, not a file"},
        {"named pipe",
         [&] {
             // Opening a pipe for reading would wait for a writer, so the refusal has to come
             // before any attempt to read.
             EXPECT_EQ(::mkfifo((base / "pipe.ref").c_str(), 0600), 0);
             return base / "pipe.ref";
         },
         "it is a named pipe, not a file"},
        {"link to /dev/zero",
         [&] {
             // /dev/zero never runs out of bytes, so reading it through the link would never end.
             std::filesystem::create_symlink("/dev/zero", base / "zero.ref");
             return base / "zero.ref";
         },
         "it is a device, not a file"},
        {"100 MB",
         [&] {
             // This creates an empty file and then truncate extends it to 100,000,000 bytes, which
             // is more than 64 MiB (67,108,864 bytes).
             std::ofstream(base / "big.ref").flush();
             EXPECT_EQ(::truncate((base / "big.ref").c_str(), 100'000'000), 0);
             return base / "big.ref";
         },
         "it is larger than 64 MiB"},
        {"elements nested 1000 deep",
         [&] {
             // The 1000 levels sit inside AssetValue, which is far past the limit of 32 given in
             // the message.
             WriteBytes(base / "deep.ref", RefinanceText(Nested(1000)));
             return base / "deep.ref";
         },
         "nest deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path file = c.Make();
        // A fresh reader for each case means LastProblem() reflects only this case.
        TOstrandFileReadWrite files;
        TAdvRefinTransferClass rec = InitialRefinanceTransfer();
        EXPECT_FALSE(files.ReadRefinance(file, rec));
        EXPECT_TRUE(Contains(files.LastProblem(), c.Problem)) << files.LastProblem();
        TTransactionsList rows;
        TAccountInfo account;
        TLoanRec loan;
        TcalcAmortSimpleTransferRec values;
        // The simple amortization reader is given the same file and must refuse it for the same
        // reason.
        EXPECT_FALSE(files.ReadSimpleAmort(file, rows, account, loan, values));
        EXPECT_TRUE(Contains(files.LastProblem(), c.Problem)) << files.LastProblem();
        // The older binary reader refuses the same things; a file it can read is
        // refused by its header.
        const bool opens = std::string(c.Name) == "elements nested 1000 deep";
        try {
            ReadRefBinaryFile(file, rec);
            // This is reached only if the reader threw nothing.
            ADD_FAILURE() << "the binary reader took it";
        } catch (const ERefinanceFileError& error) {
            EXPECT_FALSE(opens);
            EXPECT_TRUE(Contains(error.Reason(), c.Problem)) << error.Reason();
        } catch (const EAdvisorException& error) {
            EXPECT_TRUE(opens);
            EXPECT_STREQ(error.what(), "Version Mismatch");
        }
    }
}

// A character XML 1.0 cannot hold is dropped when a name is written and when it
// is read, so that every saved file opens again.
TEST(DataFileHostile, ControlCharactersNeverReachTheFile) {
    TSettingsFolder folder;
    const auto file = folder.Path / "control.ref";
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    // Both \x01 and \x0b are outside what XML 1.0 allows, so "root" is what should remain.
    rec.AssetName = "ro\x01\x0bot";
    // The length argument keeps the embedded NUL, which a plain "A\0B" literal would cut off.
    rec.CurrentLender = std::string("A\0B", 3);
    TOstrandFileReadWrite files;
    ASSERT_TRUE(files.WriteRefinance(file, rec)) << files.LastProblem();
    const std::string text = TSettingsFolder::ReadText(file);
    pugi::xml_document xml;
    // A successful parse shows that the saved file is well-formed XML.
    EXPECT_TRUE(xml.load_string(text.c_str())) << text;
    // No character references appear either, so the characters were dropped rather than escaped.
    EXPECT_FALSE(Contains(text, "&#")) << text;
    TAdvRefinTransferClass read = InitialRefinanceTransfer();
    ASSERT_TRUE(files.ReadRefinance(file, read)) << files.LastProblem();
    EXPECT_EQ(read.AssetName, "root");
    EXPECT_EQ(read.CurrentLender, "AB");

    // A file with them as references, as an older writer left them.
    WriteBytes(file, RefinanceText("ro&#01;&#11;ot"));
    ASSERT_TRUE(files.ReadRefinance(file, read)) << files.LastProblem();
    EXPECT_EQ(read.AssetName, "root");
}

TEST(DataFileHostile, Utf16FileIsRead) {
    TSettingsFolder folder;
    const auto file = folder.Path / "wide.ref";
    const std::string utf8 = RefinanceText("Jürgen's house");
    // The same text as UTF-16, little-endian with its mark; ASCII and "ü" only.
    std::string wide = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // In UTF-8, "ü" is two bytes, and it becomes the single UTF-16LE unit FC 00, so the second
        // byte is skipped.
        if (utf8.compare(i, 2, "ü") == 0) {
            wide += std::string("\xFC\x00", 2);
            ++i;
        } else {
            // For ASCII, the UTF-16LE unit is the byte itself followed by a zero byte.
            wide += utf8[i];
            wide += '\0';
        }
    }
    WriteBytes(file, wide);
    TOstrandFileReadWrite files;
    TAdvRefinTransferClass read = InitialRefinanceTransfer();
    ASSERT_TRUE(files.ReadRefinance(file, read)) << files.LastProblem();
    EXPECT_EQ(read.AssetName, "Jürgen's house");
    // NumPmtsValue is 360 in the document, so this checks that fields beyond the name were decoded
    // too.
    EXPECT_EQ(read.NewPayments, 360);
}

// Saving onto a link writes the file behind it; a read-only file is refused and
// kept as it was.
TEST(DataFileHostile, SavesFollowLinksAndRespectReadOnlyFiles) {
    TSettingsFolder folder;
    TOstrandFileReadWrite files;
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = "Linked";
    const auto real = folder.Path / "Data" / "real.ref";
    WriteBytes(real, "old");
    const auto link = folder.Path / "link.ref";
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(files.WriteRefinance(link, rec)) << files.LastProblem();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The asset name is found in the real file, so the write went through the link.
    EXPECT_TRUE(Contains(TSettingsFolder::ReadText(real), "<AssetValue>Linked</AssetValue>"));

    const auto locked = folder.Path / "locked.ref";
    WriteBytes(locked, "kept");
    // Owner read only, with no write bit, so the save must be refused.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_FALSE(files.WriteRefinance(locked, rec));
    EXPECT_TRUE(Contains(files.LastProblem(), "is read-only")) << files.LastProblem();
    EXPECT_EQ(TSettingsFolder::ReadText(locked), "kept");
}

} // namespace
} // namespace calvora

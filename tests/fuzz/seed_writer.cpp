// Writes the seed corpus of the fuzz targets from the program's own writers, in
// the current form and in the older forms readers still take (decimal comma,
// day-first dates, windows-1252). Usage: fuzz_seed_writer <corpus folder>; each
// target's seeds go to <corpus folder>/<target>/.

#include "amortization/amort_simple_buffer.h"
#include "calculators/calc_buffer_fields.h"
#include "fuzz_support.h"
#include "persistence/app_info_xml.h"
#include "persistence/ostrand_xml_classes.h"
#include "persistence/ref_file_builder.h"
#include "refinance/buf_refinance_records.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace calvora;

// Root folder of the corpus. main sets it from the command line before any seed function runs, and
// every target folder is made under it.
std::filesystem::path g_corpus;

// Writes one seed as <corpus>/<target>/<name>. The target folder is created first and a file of
// the same name is replaced, so running the writer again gives the same corpus.
void Seed(std::string_view target, std::string_view name, std::string_view bytes) {
    const std::filesystem::path folder = g_corpus / target;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces every occurrence of from with to. The next search starts just after the inserted text,
// so text that a replacement brings in is never searched again.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The older form of a file the writer wrote: declared windows-1252 with its
// characters in that encoding, comma decimals and dd.MM.yyyy dates in the values.
std::string OlderForm(std::string text) {
    // The declaration is changed first; the loop below then recodes the bytes to match what it now
    // says.
    Replace(text, "encoding=\"UTF-8\"", "encoding=\"windows-1252\"");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Worked number: the pair C3 AB gives ((0xC3 & 0x03) << 6) | (0xAB & 0x3F) = 0xC0 | 0x2B =
        // 0xEB.
        if (c == 0xC2 || c == 0xC3) {
            // Two-byte UTF-8 of U+0080..U+00FF: the same code as one byte.
            const auto next = static_cast<unsigned char>(text[++i]);
            result += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
            continue;
        }
        result += text[i];
    }
    std::string old;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // A value is the text that follows a '>' already copied, up to the next '<'. Attribute
        // values are therefore never touched, and whitespace between tags passes through unchanged
        // because it starts with no digit.
        const bool inValue = result[i] != '<' && !old.empty() && old.back() == '>';
        if (inValue) {
            const std::size_t end = result.find('<', i);
            std::string value = result.substr(i, end - i);
            // Ten characters with '-' at positions 4 and 7 are taken as yyyy-MM-dd and rebuilt
            // from their day, month and year parts as dd.MM.yyyy.
            const bool iso = value.size() == 10 && value[4] == '-' && value[7] == '-';
            if (iso) {
                value = value.substr(8, 2) + "." + value.substr(5, 2) + "." + value.substr(0, 4);
            } else if (!value.empty() &&
                       (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-')) {
                Replace(value, ".", ",");
            }
            old += value;
            // After the loop's increment, i sits on the next '<'. When no '<' follows, end is
            // npos, so i becomes npos and the loop ends.
            i = end - 1;
            continue;
        }
        old += result[i];
    }
    return old;
}

// Settings seeds: the file the settings writer makes, its older form, an empty file, and a
// hand-written file in an older layout.
void SettingsSeeds() {
    fuzz::TScratchFolder folder;
    TAppInfoEnvironment environment;
    environment.AppFolder = folder.Path();
    // This is the same fixed day number the settings target uses, so the seeds do not depend on
    // the clock.
    environment.Today = 46000;
    {
        // The settings object lives only inside this block, so it is destroyed before the written
        // file is read back.
        TAppInfoXML settings(environment);
        settings.WriteString("CommonProperties", "DataPath", "/home/zoe/Calvora/Data/");
        settings.WriteString("CommonProperties", "UserName", "Zo\xC3\xAB M\xC3\xBCller");
        settings.WriteFloat("CommonProperties", "DiscRateText", 7.25);
        settings.WriteInteger("CommonProperties", "PYRText", 12);
        settings.WriteBounds("AmortSimple", {10, 20, 640, 480});
        settings.WriteString("AmortSimple", "RecentFile1", "/home/zoe/loan.bam");
        settings.WriteRunTimesAtExit();
    }
    const std::string written = fuzz::ReadBytes(folder.Path() / kSettingsFileName);
    Seed("settings", "written.xml", written);
    Seed("settings", "older-windows-1252.xml", OlderForm(written));
    Seed("settings", "empty.xml", "");
    // The hand-written file has MajorVersion 1, a UserCompany key, a switch stored as 0, a
    // month-first date and a byte above 0x7F with no declared encoding.
    Seed("settings", "old-organization.xml",
         "<?xml version=\"1.0\"?>\n<Calvora MajorVersion=\"1\" MinorVersion=\"0\">"
         "<ProgramVersion>2.1</ProgramVersion><RunTimes>41</RunTimes><CommonProperties>"
         "<UserCompany>Caf\xE9 &amp; Co</UserCompany><ShowHints>0</ShowHints>"
         "<AssumedStartDateDefaultText>03/15/2024</AssumedStartDateDefaultText>"
         "</CommonProperties></Calvora>\n");
}

void AmortizationSeeds() {
    fuzz::TScratchFolder folder;
    TAccountInfo account;
    account.FirstName = "Zo\xC3\xAB";
    account.LastName = "\xC3\x85ngstr\xC3\xB6m";
    TbufSimpleAmort buffer(account);
    buffer.InitTransfer();
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = 12345.67;
    values.Periods = 6;
    values.AnnualRate = 7.1f;
    values.OriginationDate = 46000;
    values.FirstPaymentDate = 46031;
    buffer.SetTransfer(values);
    buffer.LoanRec().City = "Z\xC3\xBCrich";
    buffer.Calculate();
    const std::filesystem::path file = folder.Path() / "loan.bam";
    // A failed save is only reported on stderr, and the seeds are still made from whatever
    // ReadBytes returns for the file.
    if (!buffer.SaveFile(file))
        std::fprintf(stderr, "bam: %s\n", buffer.FileProblem().c_str());
    const std::string written = fuzz::ReadBytes(file);
    Seed("bam", "written.bam", written);
    Seed("bam", "older-comma-windows-1252.bam", OlderForm(written));
}

void RefinanceSeeds() {
    fuzz::TScratchFolder folder;
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = "Maison \xC3\xA9t\xC3\xA9";
    SelectChoice(rec.Deductible, 1);
    rec.YearsUntilSale = 7;
    rec.TaxBracket = 33.5f;
    rec.CurrentBalance = 98765.43;
    rec.PeriodsRemaining = 301;
    rec.CurrentRate = 7.875f;
    SelectChoice(rec.CurrentPeriod, 5);
    rec.NewLoanAmount = 101234.56L;
    rec.NewPayments = 240;
    rec.NewRate = 5.95f;
    rec.ClosingCosts = 2345.67L;
    const std::filesystem::path file = folder.Path() / "loan.ref";
    TOstrandFileReadWrite files;
    if (!files.WriteRefinance(file, rec))
        std::fprintf(stderr, "ref: %s\n", files.LastProblem().c_str());
    const std::string written = fuzz::ReadBytes(file);
    Seed("ref", "written.ref", written);
    Seed("ref", "older-comma-windows-1252.ref", OlderForm(written));
    // A binary refinance file goes both to the XML target "ref" and to the binary target
    // "ref_binary". The binary target also gets the builder's default file.
    const std::string binary = testing::FilledFile().Bytes();
    Seed("ref", "binary.ref", binary);
    Seed("ref_binary", "filled.ref", binary);
    Seed("ref_binary", "initial.ref", testing::TRefFileBuilder().Bytes());
}

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2 before anything is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <corpus folder>\n");
        return 2;
    }
    g_corpus = argv[1];
    SettingsSeeds();
    AmortizationSeeds();
    RefinanceSeeds();
    return 0;
}

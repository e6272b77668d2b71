/*
 * Runs calvora-calc refinance with a full set of typed inputs and compares that with runs that
 * load the same inputs from a data file, either one the program saved itself or an older binary
 * one built from FilledFile. A loaded run must print byte for byte what the typed run printed in
 * the same output format. Other tests check that unreadable files, --load mixed with input options
 * and a save into a missing folder end with status 1 or 2 and the expected start of the error
 * output.
 */
#include "cli/calc_runner.h"
#include "persistence/ref_file_builder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// calvora-calc refinance with data files: --save, --load (both kinds),
// --clipboard and --report.

namespace {

using calc_runner::Calc;
using calc_runner::Outcome;

// A folder for the data files of one test, removed afterwards.
class DataFolder {
public:
    // The folder name carries the process id, so separate test processes do not share files; tests
    // in one process reuse the same path one after another, each removing it at the end.
    DataFolder()
        : Path(std::filesystem::temp_directory_path() /
               ("calvora-refinance-cli-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path);
    }
    ~DataFolder() {
        // Removal errors are swallowed, since a destructor that throws while the stack is
        // unwinding ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    std::filesystem::path Path;
};

// Takes args by value and returns it extended, so calls nest: With(With({"refinance"}, kInputs),
// {"--json"}) gives the command, then the inputs, then the extra options.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Every input given, none at its default.
const std::vector<std::string> kInputs{"--asset-name",
                                       "Caf\xC3\xA9 on the corner",
                                       "--interest",
                                       "not-deductible",
                                       "--points-paid",
                                       "amortized",
                                       "--years-until-sale",
                                       "6",
                                       "--tax-bracket",
                                       "31.5",
                                       "--discount-rate",
                                       "4.75",
                                       "--invest-difference",
                                       "yes",
                                       "--current-lender",
                                       std::string(30, 'L'),
                                       "--current-balance",
                                       "123456.78",
                                       "--periods-remaining",
                                       "287",
                                       "--current-rate",
                                       "8.125",
                                       "--current-frequency",
                                       "monthly",
                                       "--possible-lender",
                                       "Second \xE2\x82\xAC Bank",
                                       "--new-loan-amount",
                                       "130000.5",
                                       "--new-payments",
                                       "180",
                                       "--new-rate",
                                       "5.5",
                                       "--new-frequency",
                                       "monthly",
                                       "--points",
                                       "2.25",
                                       "--closing-costs",
                                       "3100.25",
                                       "--prepayment-penalty",
                                       "750.75"};

TEST(CalvoraCalcRefinance, SavedFileLoadsToTheSameAnalysis) {
    DataFolder folder;
    const std::string file = (folder.Path / "loan.ref").string();
    // The same file is saved and loaded again for each format, so each comparison pairs a save and
    // a load made with the same output option.
    for (const char* format : {"--json", "--clipboard", "--report"}) {
        const Outcome typed = Calc(With(With({"refinance"}, kInputs), {"--save", file, format}));
        ASSERT_EQ(typed.Status, 0) << typed.Err;
        const Outcome loaded = Calc({"refinance", "--load", file, format});
        ASSERT_EQ(loaded.Status, 0) << loaded.Err;
        EXPECT_EQ(loaded.Out, typed.Out) << format;
    }
    // Without a format option the loaded file still has to produce the plain analysis, which
    // contains "Bottom line?".
    const Outcome plain = Calc({"refinance", "--load", file});
    EXPECT_EQ(plain.Status, 0);
    EXPECT_NE(plain.Out.find("Bottom line?"), std::string::npos);
}

TEST(CalvoraCalcRefinance, OlderBinaryFileLoadsLikeTheTypedValues) {
    DataFolder folder;
    const auto file = folder.Path / "old.ref";
    {
        // The file's values are those of kInputs, both loans monthly.
        std::ofstream out(file, std::ios::binary);
        // The bytes come from FilledFile with two 32-bit values set by Put before writing; the
        // typed run with kInputs and --json below is the reference the load must match exactly.
        out << calvora::testing::FilledFile()
                   .Put<std::int32_t>(5486, 5)
                   .Put<std::int32_t>(8355, 5)
                   .Bytes();
    }
    const Outcome typed = Calc(With(With({"refinance"}, kInputs), {"--json"}));
    ASSERT_EQ(typed.Status, 0) << typed.Err;
    const Outcome loaded = Calc({"refinance", "--load", file.string(), "--json"});
    ASSERT_EQ(loaded.Status, 0) << loaded.Err;
    EXPECT_EQ(loaded.Out, typed.Out);
}

TEST(CalvoraCalcRefinance, UnreadableFilesFailWithOneLineNamingFileAndReason) {
    DataFolder folder;
    const auto truncated = folder.Path / "short.ref";
    {
        std::ofstream out(truncated, std::ios::binary);
        // Only the first 100 bytes of the full binary file are kept, which the expected message
        // reports as 100 bytes of 8662.
        out << calvora::testing::FilledFile().Bytes().substr(0, 100);
    }
    const auto text = folder.Path / "notes.ref";
    {
        std::ofstream out(text, std::ios::binary);
        out << "shopping list";
    }
    struct Case {
        std::string File;
        std::string Message;
    };
    // For the text file the expected message is only a prefix, ending before whatever closes the
    // quoted XML reason.
    const Case cases[] = {
        {(folder.Path / "missing.ref").string(),
         (folder.Path / "missing.ref").string() + ": there is no such file\n"},
        {truncated.string(), truncated.string() + ": the file is short: 100 bytes of 8662\n"},
        {text.string(), text.string() + ": Version Mismatch (\"" + text.string() +
                            "\": the file is not a well-formed XML document"},
    };
    for (const Case& c : cases) {
        const Outcome run = Calc({"refinance", "--load", c.File});
        EXPECT_EQ(run.Status, 1) << c.File;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind(c.Message, 0), 0u) << run.Err;
        // The first newline must be the last character, so the whole error is one line.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
}

TEST(CalvoraCalcRefinance, LoadDoesNotTakeInputOptionsAndSaveFailureIsReported) {
    DataFolder folder;
    // Input options are refused with status 2 when --load is given.
    const Outcome mixed =
        Calc({"refinance", "--load", (folder.Path / "a.ref").string(), "--new-rate", "5"});
    EXPECT_EQ(mixed.Status, 2);
    // Saving into a folder that does not exist fails with status 1, and the folder must not be
    // created along the way.
    const Outcome unsaved = Calc(
        With(With({"refinance"}, kInputs), {"--save", (folder.Path / "no" / "a.ref").string()}));
    EXPECT_EQ(unsaved.Status, 1);
    EXPECT_EQ(unsaved.Err.rfind("This file was not saved.", 0), 0u) << unsaved.Err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path / "no"));
}

TEST(CalvoraCalcRefinance, ClipboardAndReportStartWithTheTitle) {
    const Outcome clip = Calc(With(With({"refinance"}, kInputs), {"--clipboard"}));
    ASSERT_EQ(clip.Status, 0) << clip.Err;
    // The clipboard form ends its lines with CRLF and its opening lines are checked as an exact
    // prefix; the report is only searched for the title and the bottom line.
    EXPECT_EQ(clip.Out.rfind("Refinance Adviser\r\n\r\nGeneral Information: \r\n\r\n", 0), 0u);
    const Outcome report = Calc(With(With({"refinance"}, kInputs), {"--report"}));
    ASSERT_EQ(report.Status, 0) << report.Err;
    EXPECT_NE(report.Out.find("Refinance Adviser"), std::string::npos);
    EXPECT_NE(report.Out.find("Bottom line?"), std::string::npos);
}

} // namespace

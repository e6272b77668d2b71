#include "cli/calc_runner.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// calvora-calc given what a hostile or careless user gives it: a broken
// environment, output that cannot be written, absurd values and data files that
// are no data files. Whatever happens, the program ends with a status and a
// message, never with an abort.

namespace {

using calc_runner::Calc;
using calc_runner::Outcome;
using calc_runner::Surroundings;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A folder for the files of one test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : Path(std::filesystem::temp_directory_path() /
               ("calvora-hostile-cli-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = Path / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path Path;
};

const std::vector<std::string> kScheduleLoan = {"schedule", "--amount", "100000", "--periods",
                                                "360",      "--rate",   "6"};

// AddressSanitizer reserves terabytes of address space at start and stops the
// program on an allocation that fails instead of throwing, so a limit on the
// address space cannot be tried under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(CalvoraCalcHostile, BrokenSurroundingsEndWithAMessageAndStatusOne) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        Surroundings How;
        const char* Mentions;
    } const cases[] = {
        {"TMPDIR names no folder",
         {"interest", "--amount", "1000", "--rate", "5", "--days", "30"},
         {"TMPDIR=/nonexistent", ""},
         "\"/nonexistent\" (TMPDIR)"},
        // 20 MB of address space starts the program but cannot hold 32767 rows.
        {"memory runs out",
         {"schedule", "--amount", "100000", "--periods", "32767", "--rate", "6", "--csv"},
         {"ulimit -v 20000;", ">/dev/null"},
         "not enough memory"},
        {"standard output is a full disk", kScheduleLoan, {"", ">/dev/full"}, "No space left"},
        {"standard output is closed", kScheduleLoan, {"", ">&-"}, "standard output is closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (kAddressSanitizer && c.How.Prefix.starts_with("ulimit"))
            continue;
        const Outcome run = Calc(c.Args, c.How);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
        EXPECT_TRUE(Contains(run.Err, c.Mentions)) << run.Err;
    }
}

// Commands that solve for nothing name the value that is missing instead of
// "Too many unknowns".
TEST(CalvoraCalcHostile, MissingValuesAreNamed) {
    struct Case {
        std::vector<std::string> Args;
        const char* Mentions;
    } const cases[] = {
        {{"schedule", "--periods", "360", "--rate", "6"}, "option --amount is required"},
        {{"schedule", "--amount", "100000", "--periods", "360"}, "option --rate is required"},
        {{"schedule", "--amount", "100000", "--periods", "360", "--rate", "0"},
         "option --rate is required"},
        {{"remaining-balance", "--amount", "100000", "--periods", "360", "--rate", "6"},
         "option --balance-after is required"},
        {{"remaining-balance", "--amount", "100000", "--rate", "6", "--balance-after", "3"},
         "option --periods is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mentions);
        const Outcome run = Calc(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_TRUE(Contains(run.Err, c.Mentions)) << run.Err;
        EXPECT_FALSE(Contains(run.Err, "Too many unknowns")) << run.Err;
    }
    // Without interest no rate is needed: 100000 / 360 = 277.78.
    const Outcome free = Calc({"schedule", "--amount", "100000", "--periods", "360", "--method",
                               "no-interest", "--json"});
    EXPECT_EQ(free.Status, 0) << free.Err;
    EXPECT_TRUE(Contains(free.Out, "\"payment\": 277.78")) << free.Out.substr(0, 400);
}

// A number of 10^63 or more is refused where it is typed, with the range message
// of the field it was typed into.
TEST(CalvoraCalcHostile, HugeNumbersAreRefusedAtInput) {
    const std::string huge = "1" + std::string(63, '0');
    const std::string money = ": at most 999,999,999.99 either way.\n";
    struct Case {
        std::vector<std::string> Args;
        std::string Detail;
    } const cases[] = {
        {{"loan", "--amount", huge, "--periods", "360", "--rate", "6"}, "Amount of loan" + money},
        {{"apr", "--advance", huge, "--date", "2026-01-01", "--payments",
          "12x1000@2026-02-01/monthly"},
         "Amount financed" + money},
        {{"apr", "--advance", "12000", "--date", "2026-01-01", "--payments",
          "12x" + huge + "@2026-02-01/monthly"},
         "Payment amount" + money},
        {{"interest", "--amount", huge, "--rate", "5", "--days", "30"}, "Amount" + money},
        {{"balloon", "--amount", "1000", "--rate", "5", "--payment", "100", "--balloon-period",
          "12", "--balloon", huge},
         "Balloon payment" + money},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Detail);
        const Outcome run = Calc(c.Args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_EQ(run.Err, "Value is not within required range\n" + c.Detail);
    }
    // A whole number that long does not even fit the parser.
    const Outcome periods = Calc({"loan", "--amount", "1000", "--periods", huge});
    EXPECT_EQ(periods.Status, 2);
    EXPECT_TRUE(Contains(periods.Err, "is out of range")) << periods.Err;
}

// A value typed wrong is repeated in the message, but only its first 60
// characters, and never its control characters.
TEST(CalvoraCalcHostile, EchoedValuesAreCut) {
    const std::string longWord(100000, 'x');
    const std::string shown = std::string(60, 'x') + "\u2026";
    struct Case {
        std::vector<std::string> Args;
        std::string Expected;
    } const cases[] = {
        {{"loan", "--amount", longWord},
         "calvora-calc: option --amount: '" + shown + "' is not a number\n"},
        {{"loan", "--" + longWord, "1"}, "calvora-calc: unknown option --" + shown + " for loan\n"},
        {{"loan", longWord},
         "calvora-calc: unexpected argument '" + shown + "' (options start with --)\n"},
        {{"schedule", "--amount", "1000", "--periods", "12", "--rate", "5", "--fiscal-year",
          longWord},
         "calvora-calc: option --fiscal-year: '" + shown + "' is not a whole number\n"},
        // Sixty characters, counted as characters, not bytes; the escape is shown as "?".
        {{"loan", "--amount", std::string(59, 'a') + "\u00fc\u00fc"},
         "calvora-calc: option --amount: '" + std::string(59, 'a') +
             "\u00fc\u2026' is not a "
             "number\n"},
        {{"loan", "--amount", "1\x1b[2J"},
         "calvora-calc: option --amount: '1?[2J' is not a number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        const Outcome run = Calc(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err.substr(0, 300), c.Expected.substr(0, 300));
    }
}

// Data files that are no data files: each is refused with one line and status 1.
// A file that blocks or never ends would hang the program, so each run is bounded
// by `timeout`, which turns a hang into a failure instead of a stuck test.
TEST(CalvoraCalcHostile, LoadRefusesWhatIsNoDataFile) {
    ScratchFolder folder;
    // A complete file of each kind, written by the program itself, to cut short.
    const std::filesystem::path bam = folder.Path / "whole.bam";
    const std::filesystem::path ref = folder.Path / "whole.ref";
    ASSERT_EQ(Calc({"schedule", "--amount", "100000", "--periods", "12", "--rate", "6", "--save",
                    bam.string()})
                  .Status,
              0);
    ASSERT_EQ(Calc({"refinance", "--years-until-sale", "5",      "--tax-bracket",
                    "28",        "--discount-rate",    "5",      "--new-loan-amount",
                    "100000",    "--new-payments",     "360",    "--new-rate",
                    "5",         "--current-balance",  "100000", "--periods-remaining",
                    "300",       "--current-rate",     "7",      "--save",
                    ref.string()})
                  .Status,
              0);
    struct Kind {
        const char* Command;
        const char* Extension;
        const char* Root;
        std::filesystem::path Whole;
    } const kinds[] = {
        {"schedule", ".bam",
         "<SimpleAmort Calculator=\"Simple Amort\" MajorVersion=\"1\" "
         "MinorVersion=\"0\"><oedPVValue>&secret;</oedPVValue></SimpleAmort>",
         bam},
        {"refinance", ".ref",
         "<Refinance Calculator=\"ref\" MajorVersion=\"2\" "
         "MinorVersion=\"0\"><AssetValue>&secret;</AssetValue></Refinance>",
         ref},
    };
    for (const Kind& kind : kinds) {
        const std::string ext = kind.Extension;
        const std::filesystem::path dir = folder.Path / ("folder" + ext);
        std::filesystem::create_directory(dir);
        const std::filesystem::path pipe = folder.Path / ("pipe" + ext);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const std::filesystem::path zero = folder.Path / ("zero" + ext);
        std::filesystem::create_symlink("/dev/zero", zero);
        // 100 MB that take no disk space.
        const std::filesystem::path big = folder.Path / ("big" + ext);
        {
            std::ofstream(big).flush();
            ASSERT_EQ(::truncate(big.c_str(), 100'000'000), 0);
        }
        const std::filesystem::path entity =
            folder.Write("entity" + ext, "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY secret "
                                         "SYSTEM \"file:///etc/passwd\">]>\n" +
                                             std::string(kind.Root));
        const std::string whole = calc_runner::Slurp(kind.Whole);
        const std::filesystem::path truncated =
            folder.Write("truncated" + ext, whole.substr(0, whole.size() / 2));

        // The refinance tool tries the older binary form after the XML form fails,
        // so a file that opens but does not read is a "Version Mismatch" there.
        const bool refinance = ext == ".ref";
        struct Case {
            std::filesystem::path File;
            std::string Mentions;
        } const cases[] = {
            {dir, "it is a folder, not a file"},
            {pipe, "it is a named pipe, not a file"},
            {zero, "it is a device, not a file"},
            {big, "it is larger than 64 MiB"},
            {entity, refinance ? "Version Mismatch" : "'&secret;' is not a valid"},
            {truncated, refinance ? "Version Mismatch" : "not a well-formed XML document"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.Command) + " --load " + c.File.filename().string());
            const Outcome run = Calc({kind.Command, "--load", c.File.string()}, {"timeout 20", ""});
            EXPECT_EQ(run.Status, 1);
            EXPECT_TRUE(run.Out.empty()) << run.Out;
            EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
            EXPECT_TRUE(Contains(run.Err, c.Mentions)) << run.Err;
            EXPECT_FALSE(Contains(run.Err, "root:")) << run.Err; // nothing of /etc/passwd
        }
    }
}

// The longest schedule there is (32767 daily payments, 26 MB as a file) is saved
// and read again: the size limit of data files leaves room for every real file.
TEST(CalvoraCalcHostile, LongestScheduleFileIsReadAgain) {
    ScratchFolder folder;
    const std::string file = (folder.Path / "longest.bam").string();
    const Outcome saved = Calc({"schedule", "--amount", "999999999", "--periods", "32767", "--rate",
                                "6", "--frequency", "daily", "--save", file},
                               {"", ">/dev/null"});
    ASSERT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_GT(std::filesystem::file_size(file), 20'000'000u);
    const Outcome loaded = Calc({"schedule", "--load", file}, {"", ">/dev/null"});
    EXPECT_EQ(loaded.Status, 0) << loaded.Err;
    EXPECT_EQ(loaded.Err, "");
}

} // namespace

#pragma once

#include "calculators/loan_equation_base.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/command_context.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace calvora::cli {

/// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalculationError = 1;
inline constexpr int kExitUsageError = 2;

/// The codes and dates shared by the loan commands: the equations' terms.
using LoanSettings = TLoanTerms;

/// Days per year when --days-per-year is not given, as the windows default it.
inline constexpr std::int32_t kDefaultDaysPerYear = 360;

/// Option declarations of the loan settings (--frequency --compounding --timing
/// --loan-date --days-per-year, and --method unless withMethod is false),
/// followed by --json.
std::vector<OptionSpec> LoanSettingOptions(bool withMethod = true);
/// Reads the loan settings; missing ones take the windows' defaults (monthly,
/// monthly, arrears, normal, the 1st of the month after the context's today,
/// 360 days).
LoanSettings ReadLoanSettings(const OptionSet& options, const CommandContext& context,
                              bool withMethod = true);
/// Adds the loan settings to the report's inputs.
void ReportLoanSettings(ResultReport& report, const LoanSettings& settings, bool withMethod = true);

/// A count option: a whole number 0..32767, 0 when omitted.
std::int32_t CountOption(const OptionSet& options, const std::string& name);
/// The first day of the month after `today`: the windows' assumed loan date.
TDateTime DefaultLoanDate(TDateTime today);
/// Key of a solved value ("amount", "periods", "rate", "payment",
/// "balloon_period", "balloon"; "none" for none).
std::string SolvedForKey(SolvedFor solved);

/// For a command that solves for nothing: each named option must be given and
/// not 0, else EUsageError names the first one that is missing.
void RequireGivenValues(const OptionSet& options, const std::string& command,
                        const std::vector<std::string>& names);

/// Parses args, answers --help, runs body and prints what it wrote only when
/// it succeeded. A usage error goes to err with status 2, a calculation error
/// (the catalogue message) with status 1, and so does any other failure (no
/// memory left, a file system error), with a line that says what it was.
int RunCommand(OptionSet& options, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err, const std::function<void(std::ostream&)>& body);
/// The same, with prepare run after parsing and before anything is allocated
/// for the result (a long schedule sets up its memory there).
int RunCommand(OptionSet& options, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err, const std::function<void()>& prepare,
               const std::function<void(std::ostream&)>& body);

} // namespace calvora::cli

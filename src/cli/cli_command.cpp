#include "cli/cli_command.h"

#include "calculators/loan_equation_base.h"
#include "cli/cli_names.h"
#include "finance/finance_errors.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>
#include <string_view>
#include <utility>

namespace calvora::cli {

namespace {

// Catalogue messages carry Windows line ends; a terminal wants plain ones.
std::string PlainLines(const std::string& message) {
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r') {
            if (i + 1 < message.size() && message[i + 1] == '\n')
                continue;
            text += '\n';
        } else {
            text += message[i];
        }
    }
    return text;
}

} // namespace

std::vector<OptionSpec> LoanSettingOptions(bool withMethod) {
    std::vector<OptionSpec> decls{
        {"frequency", "NAME", "payment period (default monthly)"},
        {"compounding", "NAME", "compounding period, also continuous or exact (default monthly)"},
        {"timing", "NAME", "arrears or advance (default arrears)"},
    };
    if (withMethod)
        decls.push_back({"method", "NAME",
                         "normal canadian fixed-principal interest-only no-interest rule-of-78"});
    decls.push_back({"loan-date", "YYYY-MM-DD", "loan date (default the 1st of next month)"});
    decls.push_back({"days-per-year", "DAYS", "360, 364, 365 or 366 (default 360)"});
    decls.push_back({"json", "", "print one JSON object instead of labelled lines"});
    return decls;
}

LoanSettings ReadLoanSettings(const OptionSet& options, const CommandContext& context,
                              bool withMethod) {
    LoanSettings settings;
    // The name tables give the codes; they become typed values here.
    settings.PaymentFrequency = static_cast<TPaymentFrequency>(
        options.Choice("frequency", PaymentFrequencyNames(), Code(settings.PaymentFrequency)));
    settings.Compounding = static_cast<TCompounding>(
        options.Choice("compounding", CompoundingNames(), Code(settings.Compounding)));
    settings.Timing = static_cast<TPaymentTiming>(
        options.Choice("timing", PaymentTimingNames(), Code(settings.Timing)));
    if (withMethod)
        settings.Method = static_cast<TAmortMethod>(
            options.Choice("method", AmortizationMethodNames(), Code(settings.Method)));
    settings.LoanDate = options.Date("loan-date", DefaultLoanDate(context.Today()));
    const long long days = options.Integer("days-per-year", kDefaultDaysPerYear);
    if (days != 360 && days != 364 && days != 365 && days != 366)
        throw EUsageError("option --days-per-year: " + std::to_string(days) +
                          " is not one of 360, 364, 365, 366");
    settings.DaysPerYear = static_cast<std::int32_t>(days);
    return settings;
}

void ReportLoanSettings(ResultReport& report, const LoanSettings& settings, bool withMethod) {
    report.AddSetting(
        "frequency", "Payment Period",
        WordValue(ChoiceName(Code(settings.PaymentFrequency), PaymentFrequencyNames())));
    report.AddSetting("compounding", "Compounding Period",
                      WordValue(ChoiceName(Code(settings.Compounding), CompoundingNames())));
    report.AddSetting("timing", "Payment Method",
                      WordValue(ChoiceName(Code(settings.Timing), PaymentTimingNames())));
    if (withMethod)
        report.AddSetting("method", "Amortizing Method",
                          WordValue(ChoiceName(Code(settings.Method), AmortizationMethodNames())));
    report.AddSetting("loan_date", "Loan Date", DateValue(settings.LoanDate));
    report.AddSetting("days_per_year", "Days Per Year", CountValue(settings.DaysPerYear));
}

std::int32_t CountOption(const OptionSet& options, const std::string& name) {
    const long long count = options.Integer(name, 0);
    if (count < 0 || count > 32767)
        throw EUsageError("option --" + name + ": " + std::to_string(count) +
                          " is not a whole number from 0 to 32767");
    return static_cast<std::int32_t>(count);
}

TDateTime DefaultLoanDate(TDateTime today) {
    return TcalcDateMathEx::FirstOfNextMonth(today);
}

std::string SolvedForKey(SolvedFor solved) {
    static const std::pair<SolvedFor, const char*> keys[] = {
        {SolvedFor::Amount, "amount"},
        {SolvedFor::Periods, "periods"},
        {SolvedFor::Rate, "rate"},
        {SolvedFor::Payment, "payment"},
        {SolvedFor::BalloonPeriod, "balloon_period"},
        {SolvedFor::Balloon, "balloon"},
    };
    for (const auto& [value, key] : keys) {
        if (value == solved)
            return key;
    }
    return "none";
}

void RequireGivenValues(const OptionSet& options, const std::string& command,
                        const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!options.Text(name) || options.Number(name) == 0)
            throw EUsageError("option --" + name + " is required and may not be 0 (" + command +
                              " solves for nothing, so every value must be given)");
    }
}

namespace {
constexpr std::size_t kOutputRoom = std::size_t{1} << 20;
} // namespace

int RunCommand(OptionSet& options, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err, const std::function<void(std::ostream&)>& body) {
    return RunCommand(options, args, out, err, {}, body);
}

int RunCommand(OptionSet& options, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err, const std::function<void()>& prepare,
               const std::function<void(std::ostream&)>& body) {
    try {
        options.Parse(args);
        if (options.Flag("help")) {
            out << options.HelpText();
            return kExitOk;
        }
        if (prepare)
            prepare();
        // Room for a long schedule from the start: the stream would otherwise grow by
        // doubling, copying the text each time (pages not written are never touched).
        std::string room;
        room.reserve(kOutputRoom);
        std::ostringstream result(std::move(room));
        body(result);
        // A result that does not reach its reader (a full disk, a closed pipe) is a failure;
        // the reason is in errno only right after the write that failed.
        errno = 0;
        const std::string_view text = result.view();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            const int error = errno;
            err << "calvora-calc: the output could not be written"
                << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
            return kExitCalculationError;
        }
        return kExitOk;
    } catch (const EUsageError& e) {
        err << "calvora-calc: " << e.what() << "\n";
        return kExitUsageError;
    } catch (const ECalvoraError& e) {
        err << PlainLines(e.what()) << "\n";
        return kExitCalculationError;
    } catch (const std::bad_alloc&) {
        err << "calvora-calc: there is not enough memory for this calculation\n";
        return kExitCalculationError;
    } catch (const std::exception& e) {
        err << "calvora-calc: " << e.what() << "\n";
        return kExitCalculationError;
    }
}

} // namespace calvora::cli

#include "amortization/amort_schedule_report.h"
#include "amortization/amort_simple_buffer.h"
#include "calculators/value_limits.h"
#include "cli/cli_command.h"
#include "cli/cli_names.h"
#include "cli/commands.h"
#include "cli/large_heap.h"
#include "cli/schedule_output.h"
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"

#include <algorithm>
#include <cstdio>

namespace calvora::cli {

namespace {

OptionSet ScheduleOptions() {
    return OptionSet(
        "schedule",
        "The amortization schedule of a loan: the periodic payment and every payment\n"
        "with its date, principal, interest and balance. Amount, number of payments\n"
        "and rate (unless the method is no-interest) must be given.",
        {{"amount", "MONEY", "amount of the loan"},
         {"periods", "COUNT", "number of payments"},
         {"rate", "PERCENT", "annual rate in percent"},
         {"origination", "YYYY-MM-DD", "loan date (default today)"},
         {"first-payment", "YYYY-MM-DD",
          "first payment date (default the 1st of the month "
          "after next, or of next month on the 1st)"},
         {"frequency", "NAME", "payment period (default monthly)"},
         {"compounding", "NAME", "compounding period, also continuous or exact (default monthly)"},
         {"method", "NAME", "normal canadian fixed-principal interest-only no-interest rule-of-78"},
         {"points", "PERCENT", "points in percent of the loan amount (default 0)"},
         {"points-paid", "NAME",
          "with-origination with-first amortized (default with-origination)"},
         {"odd-days-paid", "NAME",
          "none with-origination with-first amortized (default "
          "with-origination)"},
         {"short-period-paid", "NAME",
          "no-reduction reduce-first reduce-all (default "
          "reduce-first)"},
         {"extra", "AMOUNT@YYYY-MM-DD[/PERIOD[xCOUNT]]",
          "an extra principal payment: once, or every PERIOD COUNT times (without xCOUNT "
          "until paid off); repeat for more"},
         {"fiscal-year-end", "MONTH", "month 1..12 that ends the fiscal year (default 12)"},
         {"fiscal-year", "YY", "add the annual and running totals of this fiscal year"},
         {"load", "FILE.bam", "read the loan and its schedule from a data file instead"},
         {"save", "FILE.bam", "write the loan and its schedule to a data file"},
         {"csv", "", "print the rows as CSV"},
         {"json", "", "print one JSON object with every row"},
         {"clipboard", "", "print the text Copy puts on the clipboard"},
         {"report", "", "print the paged schedule as it is printed, as plain text"}});
}

void ReadInputs(const OptionSet& options, TbufSimpleAmort& buffer) {
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = static_cast<double>(options.Number("amount"));
    values.Periods = CountOption(options, "periods");
    values.AnnualRate = static_cast<float>(options.Number("rate"));
    values.Points = static_cast<float>(options.Number("points"));
    // The amortization window's fields hold no more than the calculators' do.
    RequireMoneyInputs({{"Amount of loan", values.Amount}});
    RequirePercentInputs({{"Annual rate", values.AnnualRate}, {"Points", values.Points}});
    values.OriginationDate = options.Date("origination", values.OriginationDate);
    values.FirstPaymentDate = options.Date("first-payment", values.FirstPaymentDate);
    values.PaymentPeriod.Index =
        PaymentFrequencyIndex(options.Choice("frequency", PaymentFrequencyNames(), fqMonthly));
    values.PaymentPeriod.Text = ListText(PaymentFrequencyList(), values.PaymentPeriod.Index);
    values.Compounding.Index = options.Choice("compounding", CompoundingNames(), fqMonthly);
    values.Compounding.Text = ListText(CompoundingFrequencyList(), values.Compounding.Index);
    buffer.SetTransfer(values);

    buffer.SetAmortMethod(static_cast<std::uint8_t>(
        options.Choice("method", AmortizationMethodNames(), buffer.AmortMethod())));
    buffer.SetPointsPaid(static_cast<std::uint8_t>(
        options.Choice("points-paid", PointsPaidNames(), buffer.PointsPaid())));
    buffer.SetOddDaysPaid(static_cast<std::uint8_t>(
        options.Choice("odd-days-paid", OddDaysPaidNames(), buffer.OddDaysPaid())));
    buffer.SetShortPeriodPaid(static_cast<std::uint8_t>(
        options.Choice("short-period-paid", ShortPeriodPaidNames(), buffer.ShortPeriodPaid())));
    // A schedule solves for nothing, so a value left at 0 is a value missing.
    RequireGivenValues(options, "schedule",
                       buffer.AmortMethod() == amNoInterest
                           ? std::vector<std::string>{"amount", "periods"}
                           : std::vector<std::string>{"amount", "periods", "rate"});
}

// "100@2026-02-01/monthly": 100 every month from 1 February 2026 until the loan
// is paid off; "10000@2027-01-01": once; "500@2026-12-15/annually x5" five times.
TAmortExtraPayment ParseExtra(const std::string& text) {
    constexpr const char* kForm = "AMOUNT@YYYY-MM-DD[/PERIOD[xCOUNT]]";
    const std::size_t at = text.find('@');
    if (at == std::string::npos)
        throw EUsageError("option --extra: " + EchoedValue(text) + " is not " + kForm);
    TAmortExtraPayment extra;
    const Extended amount = ParseNumber(text.substr(0, at), "extra");
    if (!(amount >= 0.01L))
        throw EUsageError("option --extra: the amount of " + EchoedValue(text) +
                          " is not at least 0.01");
    RequireMoneyInputs({{"Extra payment", amount}});
    extra.Amount = static_cast<double>(amount);
    const std::string rest = text.substr(at + 1);
    const std::size_t slash = rest.find('/');
    extra.Date = ParseIsoDate(rest.substr(0, slash), "extra");
    if (slash == std::string::npos)
        return extra;
    extra.Recurring = true;
    std::string period = rest.substr(slash + 1);
    const std::size_t times = period.find('x');
    if (times != std::string::npos) {
        const long long count = ParseInteger(period.substr(times + 1), "extra");
        if (count < 1 || count > 32767)
            throw EUsageError("option --extra: the count of " + EchoedValue(text) +
                              " is not a whole number from 1 to 32767");
        extra.Count = static_cast<std::int32_t>(count);
        period.erase(times);
    }
    const int frequency = ParseChoice(period, PaymentFrequencyNames(), "extra");
    if (frequency < fqWeekly || frequency > fqAnnually)
        throw EUsageError("option --extra: an extra payment recurs weekly to annually, not " +
                          EchoedValue(period));
    extra.Frequency = static_cast<std::uint8_t>(frequency);
    return extra;
}

void ReadExtras(const OptionSet& options, TbufSimpleAmort& buffer) {
    std::vector<TAmortExtraPayment> extras;
    for (const std::string& text : options.All("extra")) {
        extras.push_back(ParseExtra(text));
        if (extras.back().Date <= buffer.Transfer().OriginationDate)
            throw EUsageError("option --extra: " + EchoedValue(text) +
                              " is dated on or before the origination date");
    }
    buffer.SetExtraPayments(std::move(extras));
}

void ReadFiscalYearEnd(const OptionSet& options, TbufSimpleAmort& buffer) {
    const long long fiscalYearEnd = options.Integer("fiscal-year-end", buffer.FiscalYearEnd());
    if (fiscalYearEnd < 1 || fiscalYearEnd > 12)
        throw EUsageError("option --fiscal-year-end: " + std::to_string(fiscalYearEnd) +
                          " is not a month from 1 to 12");
    buffer.SetFiscalYearEnd(static_cast<int>(fiscalYearEnd));
}

// Selects the fiscal year the user named by its two digits, as a year tab would.
std::optional<FiscalYearTotals> SelectFiscalYear(const OptionSet& options,
                                                 TbufSimpleAmort& buffer) {
    const auto text = options.Text("fiscal-year");
    if (!text)
        return std::nullopt;
    const long long yy = ParseInteger(*text, "fiscal-year");
    if (yy < 0 || yy > 99)
        throw EUsageError("option --fiscal-year: " + EchoedValue(*text) +
                          " is not a two-digit year");
    char label[8];
    std::snprintf(label, sizeof label, "%02lld", yy);
    const std::vector<std::string> labels = buffer.FiscalYearLabels();
    const auto found = std::find(labels.begin(), labels.end(), label);
    if (found == labels.end())
        throw EUsageError("option --fiscal-year: the schedule has no fiscal year " +
                          std::string(label) + " (it runs from " + labels.front() + " to " +
                          labels.back() + ")");
    const int tab = static_cast<int>(found - labels.begin()) + 1;
    buffer.AnnualTotals(FiscalYearStartMonth(buffer.FiscalYearEnd()),
                        buffer.FiscalYearStartOfTab(tab));
    return FiscalYearTotals{label, buffer.Selection()};
}

void ReportExtras(ResultReport& report, const TbufSimpleAmort& buffer) {
    if (const auto apr = buffer.AnnualPercentageRate())
        report.AddOutput("apr", "Annual Percentage Rate", RateValue(*apr));
    if (!buffer.Savings())
        return;
    const TAmortExtraSavings& s = *buffer.Savings();
    report.AddOutput("total_extra", "Extra Payments", MoneyValue(s.With.TotalExtra));
    report.AddOutput("payoff_date_without_extras", "Payoff Date Without Extras",
                     DateValue(s.Without.PayoffDate));
    report.AddOutput("payoff_date", "Payoff Date With Extras", DateValue(s.With.PayoffDate));
    report.AddOutput("payments_without_extras", "Payments Without Extras",
                     CountValue(s.Without.Payments));
    report.AddOutput("payments", "Payments With Extras", CountValue(s.With.Payments));
    report.AddOutput("total_interest_without_extras", "Total Interest Without Extras",
                     MoneyValue(s.Without.TotalInterest));
    report.AddOutput("interest_saved", "Interest Saved", MoneyValue(s.InterestSaved));
    report.AddOutput("payments_saved", "Payments Saved", CountValue(s.PaymentsSaved));
    report.AddOutput("months_saved", "Months Saved", CountValue(s.MonthsSaved));
}

void ReportSchedule(ResultReport& report, const TbufSimpleAmort& buffer) {
    const TcalcAmortSimpleTransferRec& values = buffer.Transfer();
    report.AddInput("amount", MoneyValue(values.Amount));
    report.AddInput("periods", CountValue(values.Periods));
    report.AddInput("rate", RateValue(values.AnnualRate));
    report.AddInput("points", RateValue(values.Points));
    report.AddSetting("origination", "Origination Date", DateValue(values.OriginationDate));
    report.AddSetting("first_payment", "1st Payment Date", DateValue(values.FirstPaymentDate));
    report.AddSetting(
        "frequency", "Payment Period",
        WordValue(ChoiceName(values.PaymentPeriod.Index + 1, PaymentFrequencyNames())));
    report.AddSetting("compounding", "Compounding Period",
                      WordValue(ChoiceName(values.Compounding.Index, CompoundingNames())));
    report.AddSetting("method", "Amortizing Method",
                      WordValue(ChoiceName(buffer.AmortMethod(), AmortizationMethodNames())));
    report.AddSetting("points_paid", "Points Paid How",
                      WordValue(ChoiceName(buffer.PointsPaid(), PointsPaidNames())));
    report.AddSetting("odd_days_paid", "Odd Days Interest Paid When",
                      WordValue(ChoiceName(buffer.OddDaysPaid(), OddDaysPaidNames())));
    report.AddSetting("short_period_paid", "Short Period Interest Paid How",
                      WordValue(ChoiceName(buffer.ShortPeriodPaid(), ShortPeriodPaidNames())));
    report.AddSetting("fiscal_year_end", "Fiscal Year End", CountValue(buffer.FiscalYearEnd()));

    report.AddOutput("payment", "Periodic Payment", MoneyValue(buffer.PeriodicPayment()), true);
    report.AddOutput("points_amount", "Amount Due to Points", MoneyValue(buffer.PointsAmount()));
    report.AddOutput("last_period", "Last Period", CountValue(buffer.LastPeriodNumber()));
    report.AddOutput("total_payments", "Total Payments", MoneyValue(buffer.TotalPayments()));
    report.AddOutput("total_principal", "Total Principal", MoneyValue(buffer.TotalPrincipal()));
    report.AddOutput("total_interest", "Total Interest", MoneyValue(buffer.TotalInterest()));
    ReportExtras(report, buffer);
    report.SetSolvedFor("payment");
}

} // namespace

// The options that state a loan, which a data file states instead.
constexpr const char* kLoanInputs[] = {
    "amount",        "periods",           "rate",   "origination", "first-payment",
    "frequency",     "compounding",       "method", "points",      "points-paid",
    "odd-days-paid", "short-period-paid", "extra"};

// What one row of a schedule takes while it is calculated and printed: the
// row, its expanded event, its measured gap and its line of output.
constexpr std::size_t kBytesPerRow = 768;

// Sets up the memory of a long schedule before anything of it is allocated. A
// count that is not one is left to be reported where the loan is read.
void PrepareScheduleMemory(const OptionSet& options) {
    if (options.Text("load"))
        return;
    try {
        PrepareLargeHeap(kBytesPerRow * static_cast<std::size_t>(CountOption(options, "periods")));
    } catch (const EUsageError&) {
    }
}

// A loan read from a data file (a file that cannot be read fails with its path
// and what was wrong), or the loan the options describe, calculated.
void LoadOrCalculate(const OptionSet& options, TbufSimpleAmort& buffer) {
    ReadFiscalYearEnd(options, buffer);
    const std::optional<std::string> file = options.Text("load");
    if (!file) {
        ReadInputs(options, buffer);
        ReadExtras(options, buffer);
        buffer.Calculate();
        return;
    }
    for (const char* name : kLoanInputs)
        if (options.Text(name))
            throw EUsageError(std::string("--load cannot be combined with --") + name);
    if (!buffer.LoadFile(*file))
        throw ECalvoraError("Data file was created with an unsupported version. Or unrecognized "
                            "file type. " +
                            buffer.FileProblem());
}

void SaveIfAsked(const OptionSet& options, TbufSimpleAmort& buffer) {
    const std::optional<std::string> file = options.Text("save");
    if (file && !buffer.SaveFile(*file))
        throw ECalvoraError("This loan was not saved. " + *file + " (" + buffer.FileProblem() +
                            ")");
}

int RunScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CommandContext& context) {
    OptionSet options = ScheduleOptions();
    const auto prepare = [&] { PrepareScheduleMemory(options); };
    return RunCommand(options, args, out, err, prepare, [&](std::ostream& result) {
        const bool csv = options.Flag("csv");
        const bool json = options.Flag("json");
        const bool clipboard = options.Flag("clipboard");
        const bool printed = options.Flag("report");
        if (csv + json + clipboard + printed > 1)
            throw EUsageError("--csv, --json, --clipboard and --report cannot be combined");
        // The command line keeps no borrower of its own: a loaded file's is shown.
        TAccountInfo account;
        TbufSimpleAmort buffer(account, context.Today);
        buffer.SetTitle("Basic Amortization Schedule");
        LoadOrCalculate(options, buffer);
        SaveIfAsked(options, buffer);
        const std::optional<FiscalYearTotals> year = SelectFiscalYear(options, buffer);

        if (clipboard) {
            result << buffer.ClipboardText();
            return;
        }
        if (printed) {
            TReportAmortization report;
            FillAmortizationReport(buffer, {"", context.Today(), false}, report);
            result << AmortizationScheduleText(
                BuildAmortizationSchedulePages(report, false, AmortizationReportAdditions(buffer)));
            return;
        }
        if (csv) {
            WriteScheduleCsv(result, buffer, year ? &*year : nullptr);
            return;
        }
        ResultReport report("schedule");
        ReportSchedule(report, buffer);
        if (json) {
            report.AddJsonMember("rows", ScheduleRowsJson(buffer));
            if (year)
                report.AddJsonMember("fiscal_year", FiscalYearJson(*year));
        } else {
            report.AddTextBlock(ScheduleRowsText(buffer, year));
        }
        report.Write(result, json);
    });
}

} // namespace calvora::cli

// calvora-calc apr: the annual percentage rate of one advance and its payments.
#include "calculators/value_limits.h"
#include "cli/cli_command.h"
#include "cli/cli_names.h"
#include "cli/commands.h"
#include "finance/annual_percentage_rate.h"

#include <string>

namespace calvora::cli {

namespace {

constexpr const char* kStreamForm = "COUNTxAMOUNT@YYYY-MM-DD[/PERIOD]";

std::string PeriodName(int frequency) {
    for (const NamedCode& name : PaymentFrequencyNames()) {
        if (name.Code == frequency) {
            return name.Name;
        }
    }
    return "term";
}

// "24x230@1978-02-10/monthly": 24 payments of 230.00 from 10 February 1978,
// one month apart; a single payment needs no period.
TAprPaymentStream ParseStream(const std::string& text) {
    const std::size_t times = text.find('x');
    const std::size_t at = text.find('@', times == std::string::npos ? 0 : times);
    if (times == std::string::npos || at == std::string::npos) {
        throw EUsageError("option --payments: " + EchoedValue(text) + " is not " + kStreamForm);
    }
    TAprPaymentStream stream;
    const Extended count = ParseNumber(text.substr(0, times), "payments");
    if (count < 1 || count > 32767 || count != static_cast<int>(count)) {
        throw EUsageError("option --payments: the count of " + EchoedValue(text) +
                          " is not a whole number from 1 to 32767");
    }
    stream.Count = static_cast<int>(count);
    stream.Amount = ParseNumber(text.substr(times + 1, at - times - 1), "payments");
    const std::string rest = text.substr(at + 1);
    const std::size_t slash = rest.find('/');
    stream.FirstDate = ParseIsoDate(rest.substr(0, slash), "payments");
    if (slash != std::string::npos) {
        const std::string period = rest.substr(slash + 1);
        stream.Frequency = -1;
        for (const NamedCode& name : PaymentFrequencyNames()) {
            if (period == name.Name) {
                stream.Frequency = name.Code;
            }
        }
        if (stream.Frequency < 0) {
            throw EUsageError("option --payments: unknown payment period " + EchoedValue(period));
        }
    } else if (stream.Count > 1) {
        throw EUsageError("option --payments: " + EchoedValue(text) +
                          " has several payments and no /PERIOD");
    }
    return stream;
}

} // namespace

int RunAprCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const CommandContext&) {
    OptionSet options(
        "apr",
        "Annual percentage rate of one advance and its payments, by the actuarial\n"
        "method of Regulation Z, Appendix J (US).",
        {{"advance", "MONEY", "amount financed: the loan less points and prepaid charges"},
         {"date", "YYYY-MM-DD", "date of the advance"},
         {"payments", kStreamForm,
          "payments: a count, an amount, the first date and the period; repeat for more"},
         {"json", "", "print one JSON object instead of labelled lines"}});
    return RunCommand(options, args, out, err, [&](std::ostream& result) {
        if (!options.Flag("date")) {
            throw EUsageError("option --date is required");
        }
        TAprInputs inputs;
        inputs.AmountFinanced = options.Number("advance");
        inputs.AdvanceDate = options.Date("date", 0);
        for (const std::string& text : options.All("payments")) {
            inputs.Payments.push_back(ParseStream(text));
        }
        // The amounts no money field could hold are refused as the calculators refuse them.
        RequireMoneyInputs({{"Amount financed", inputs.AmountFinanced}});
        for (const TAprPaymentStream& stream : inputs.Payments)
            RequireMoneyInputs({{"Payment amount", stream.Amount}});
        const TAprResult apr = AnnualPercentageRate(inputs);

        ResultReport report("apr");
        report.AddInput("advance", MoneyValue(inputs.AmountFinanced));
        report.AddSetting("date", "Date of Advance", DateValue(inputs.AdvanceDate));
        report.AddOutput("apr", "Annual Percentage Rate", RateValue(apr.Rate * 100), true);
        report.AddOutput("unit_period", "Unit Period", WordValue(PeriodName(apr.UnitPeriod)));
        report.AddOutput("unit_period_rate", "Rate per Unit Period",
                         RateValue(apr.UnitPeriodRate * 100));
        report.SetSolvedFor("apr");
        report.Write(result, options.Flag("json"));
    });
}

} // namespace calvora::cli

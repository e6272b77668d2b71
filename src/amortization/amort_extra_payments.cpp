#include "amortization/amort_extra_payments.h"

#include "amortization/amort_texts.h"
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace calvora {

namespace {

std::string Which(int number) {
    return "extra payment " + DetailValue(number) + ": ";
}

int MonthIndex(TDateTime date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    return year * 12 + month - 1;
}

} // namespace

void CheckExtraPayment(const TAmortExtraPayment& extra, int number, TDateTime origination) {
    const std::string which = std::to_string(number);
    // The message is shown, in the interface language; the detail stays for the log.
    const auto refuse = [&](const std::string& message, const std::string& detail) {
        throw ECashScheduleException(FillPlaceholders(message, {which}), 1046,
                                     Which(number) + detail);
    };
    if (!(extra.Amount >= 0.01) || !std::isfinite(extra.Amount))
        refuse(
            TranslateText("TbufSimpleAmort", "Extra payment %1: the amount must be at least 0.01."),
            "amount " + DetailValue(extra.Amount));
    if (!(DayNumber(extra.Date) > DayNumber(origination)))
        refuse(TranslateText("TbufSimpleAmort",
                             "Extra payment %1 is dated on or before the origination date."),
               "date " + DetailValue(extra.Date) + " not after the origination date " +
                   DetailValue(origination));
    if (!extra.Recurring)
        return;
    if (extra.Frequency < fqWeekly || extra.Frequency > fqAnnually)
        refuse(TranslateText("TbufSimpleAmort", "Extra payment %1 must recur weekly to annually."),
               "frequency " + DetailValue(static_cast<int>(extra.Frequency)));
    if (extra.Count < 0 || extra.Count > INT16_MAX)
        refuse(TranslateText("TbufSimpleAmort", "Extra payment %1: the number of payments must "
                                                "be from 0 (until paid off) to 32767."),
               "count " + DetailValue(extra.Count));
}

std::vector<TDateTime> ExtraPaymentDates(const TAmortExtraPayment& extra, TDateTime lastDate) {
    const TDateTime last = DayNumber(lastDate);
    TDateTime date = DayNumber(extra.Date);
    std::vector<TDateTime> dates;
    if (!extra.Recurring) {
        if (date <= last)
            dates.push_back(date);
        return dates;
    }
    TcalcDateMathEx steps;
    steps.SetAnchorDate(date);
    const std::int32_t count = extra.Count == 0 ? INT16_MAX : extra.Count;
    while (date <= last && static_cast<std::int32_t>(dates.size()) < count) {
        dates.push_back(date);
        date = steps.NextDate(extra.Frequency, date);
    }
    return dates;
}

void AddPaymentEventsWithExtras(TCashInputsList& events, const TTransactionsList& scheduled,
                                double payment, const std::vector<TAmortExtraPayment>& extras,
                                const TCashInputClass& pattern) {
    struct TFlow {
        TDateTime Date;
        bool Extra;
        double Amount;
    };
    std::vector<TFlow> flows;
    for (std::size_t i = 1; i < scheduled.Count(); ++i)
        flows.push_back({static_cast<TDateTime>(DayNumber(scheduled[i].Date)), false, payment});
    if (flows.empty())
        return;
    const TDateTime last = flows.back().Date;
    for (const TAmortExtraPayment& extra : extras)
        for (const TDateTime date : ExtraPaymentDates(extra, last))
            flows.push_back({date, true, extra.Amount});
    std::stable_sort(flows.begin(), flows.end(), [](const TFlow& a, const TFlow& b) {
        return a.Date != b.Date ? a.Date < b.Date : !a.Extra && b.Extra;
    });
    for (const TFlow& flow : flows) {
        TCashInputClass event(pattern);
        event.Kind = ekPayment;
        event.Count = 1;
        event.Amount = flow.Amount;
        event.AmountUnknown = false;
        event.ExtraPayment = flow.Extra;
        event.Date = flow.Date;
        events.Add(std::move(event));
    }
}

std::vector<Extended> MergeRowsByDate(TTransactionsList& rows, const TTransactionsList& scheduled) {
    std::map<int, Extended> scheduledByDay;
    for (std::size_t i = 1; i < scheduled.Count(); ++i)
        scheduledByDay[DayNumber(scheduled[i].Date)] += scheduled[i].Payment;

    TTransactionsList merged;
    merged.Reserve(rows.Count());
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        const TTransactionClass& row = rows[i];
        const bool sameDay =
            i > 1 && !merged.Empty() && DayNumber(merged.Last().Date) == DayNumber(row.Date);
        if (!sameDay) {
            merged.Add(row);
            continue;
        }
        TTransactionClass& into = merged.Last();
        into.Payment += row.Payment;
        into.Principal += row.Principal;
        into.Interest += row.Interest;
        into.LoanAdvance += row.LoanAdvance;
        into.NetChange += row.NetChange;
        into.Balance = row.Balance;
        into.CumulativePayments = row.CumulativePayments;
        into.CumulativePrincipal = row.CumulativePrincipal;
        into.CumulativeInterest = row.CumulativeInterest;
        into.CumulativeLoanAdvances = row.CumulativeLoanAdvances;
    }

    std::vector<Extended> extras(merged.Count(), 0);
    for (std::size_t i = 0; i < merged.Count(); ++i) {
        TTransactionClass& row = merged[i];
        row.PeriodNumber = static_cast<std::int32_t>(i);
        if (i == 0)
            continue;
        const auto found = scheduledByDay.find(DayNumber(row.Date));
        const Extended due = found == scheduledByDay.end() ? 0 : found->second;
        // Cents only: the rows are money already rounded.
        const Extended extra = std::round((row.Payment - due) * 100) / 100;
        extras[i] = extra > 0 ? extra : 0;
        row.ExtraPayment = extras[i] > 0;
    }
    rows = std::move(merged);
    return extras;
}

TAmortPayoff PayoffOf(const TTransactionsList& rows, const std::vector<Extended>& rowExtras) {
    TAmortPayoff payoff;
    if (rows.Empty())
        return payoff;
    for (std::size_t i = 1; i < rows.Count(); ++i) {
        const Extended extra = i < rowExtras.size() ? rowExtras[i] : 0;
        payoff.TotalExtra += extra;
        if (rows[i].Payment - extra >= 0.005L)
            ++payoff.Payments;
    }
    const TTransactionClass& last = rows.Last();
    payoff.PayoffDate = last.Date;
    payoff.TotalPayments = last.CumulativePayments;
    payoff.TotalInterest = last.CumulativeInterest;
    return payoff;
}

TAmortExtraSavings CompareSchedules(const TAmortPayoff& without, const TAmortPayoff& with) {
    TAmortExtraSavings savings;
    savings.Without = without;
    savings.With = with;
    savings.InterestSaved = without.TotalInterest - with.TotalInterest;
    savings.PaymentsSaved = without.Payments - with.Payments;
    savings.MonthsSaved = MonthIndex(without.PayoffDate) - MonthIndex(with.PayoffDate);
    return savings;
}

std::string DescribeExtraPayment(const TAmortExtraPayment& extra, std::string_view dateMask) {
    const std::string date = FormatDateText(extra.Date, dateMask);
    if (!extra.Recurring)
        return FillPlaceholders(TranslateText("TbufSimpleAmort", "Once on %1"), {date});
    const std::string period = ShownListText(PaymentFrequencyList(), extra.Frequency - 1);
    if (extra.Count == 0)
        return FillPlaceholders(TranslateText("TbufSimpleAmort", "%1 from %2 until paid off"),
                                {period, date});
    const std::string count = std::to_string(extra.Count);
    return FillPlaceholders(extra.Count == 1
                                ? TranslateText("TbufSimpleAmort", "%1 from %2, %3 time")
                                : TranslateText("TbufSimpleAmort", "%1 from %2, %3 times"),
                            {period, date, count});
}

std::string MonthsText(std::int32_t months) {
    if (months <= 0)
        return TranslateText("TbufSimpleAmort", "none");
    const std::int32_t years = months / 12;
    const std::int32_t rest = months % 12;
    const std::string y = std::to_string(years);
    const std::string m = std::to_string(rest);
    const std::string yearsText =
        FillPlaceholders(years == 1 ? TranslateText("TbufSimpleAmort", "%1 year")
                                    : TranslateText("TbufSimpleAmort", "%1 years"),
                         {y});
    const std::string monthsText =
        FillPlaceholders(rest == 1 ? TranslateText("TbufSimpleAmort", "%1 month")
                                   : TranslateText("TbufSimpleAmort", "%1 months"),
                         {m});
    if (years == 0)
        return monthsText;
    if (rest == 0)
        return yearsText;
    return yearsText + " " + monthsText;
}

} // namespace calvora

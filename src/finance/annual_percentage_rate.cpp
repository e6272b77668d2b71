#include "finance/annual_percentage_rate.h"

#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "finance/root_search.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace calvora {

namespace {

// A payment's place in time: whole unit periods and a fraction of one.
struct Flow {
    Extended Amount = 0;
    int Whole = 0;
    Extended Fraction = 0;
};

TDateTime WholeDays(TDateTime date) {
    return std::trunc(date);
}

// Calendar months in one period of the monthly family (monthly to annually); 0
// for the others.
int MonthsOf(int frequency) {
    return frequency >= fqMonthly && frequency <= fqAnnually ? 12 / PeriodsPerYear(frequency) : 0;
}

// Days in one period of the fixed-length frequencies; 0 for the calendar ones.
int DaysOf(int frequency) {
    const bool fixed = frequency == fqDaily || frequency == fqWeekly || frequency == fqBiWeekly ||
                       frequency == fqEvery4Weeks;
    return fixed ? DaysPerPeriodTable[static_cast<std::size_t>(frequency - 1)] : 0;
}

int DayOfMonth(TDateTime date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    return day;
}

// The date `months` months after `date` (before, for a negative count) on the
// anchor day, or on the month's last day where the month is shorter.
TDateTime MonthsAfter(TDateTime date, int months, int anchorDay) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    const int index = year * 12 + (month - 1) + months;
    const int newYear = index / 12;
    const int newMonth = index % 12 + 1;
    return EncodeDate(newYear, newMonth, std::min(anchorDay, DaysInMonth(newYear, newMonth)));
}

// Half a month earlier: the 16th goes to the 1st, the 1st to the 16th before.
TDateTime HalfMonthBefore(TDateTime date) {
    const int day = DayOfMonth(date);
    if (day > 15) {
        return date - 15;
    }
    return MonthsAfter(date, -1, day + 15);
}

TDateTime PaymentDate(const TAprPaymentStream& stream, int k) {
    const int anchor = DayOfMonth(stream.FirstDate);
    if (const int months = MonthsOf(stream.Frequency); months > 0) {
        return MonthsAfter(stream.FirstDate, k * months, anchor);
    }
    if (const int days = DaysOf(stream.Frequency); days > 0) {
        return stream.FirstDate + static_cast<TDateTime>(k) * days;
    }
    // Twice a month: the first day and the day half a month later.
    const TDateTime month = MonthsAfter(stream.FirstDate, k / 2, anchor);
    if (k % 2 == 0) {
        return month;
    }
    int year = 0;
    int monthNumber = 0;
    int day = 0;
    DecodeDate(month, year, monthNumber, day);
    return EncodeDate(year, monthNumber, std::min(anchor + 15, DaysInMonth(year, monthNumber)));
}

Flow Measure(TDateTime advance, TDateTime date, int unit, int unitDays) {
    Flow flow;
    if (unit == fqExact || DaysOf(unit) > 0) {
        const int length = unit == fqExact ? unitDays : DaysOf(unit);
        const int days = static_cast<int>(date - advance);
        flow.Whole = days / length;
        flow.Fraction = static_cast<Extended>(days % length) / length;
        return flow;
    }
    if (const int months = MonthsOf(unit); months > 0) {
        const int anchor = DayOfMonth(date);
        while (MonthsAfter(date, -(flow.Whole + 1) * months, anchor) >= advance) {
            ++flow.Whole;
        }
        int spareMonths = 0;
        while (MonthsAfter(date, -(flow.Whole * months + spareMonths + 1), anchor) >= advance) {
            ++spareMonths;
        }
        const TDateTime rest = MonthsAfter(date, -(flow.Whole * months + spareMonths), anchor);
        flow.Fraction = (spareMonths + static_cast<Extended>(rest - advance) / 30) / months;
        return flow;
    }
    TDateTime rest = date;
    while (HalfMonthBefore(rest) >= advance) {
        rest = HalfMonthBefore(rest);
        ++flow.Whole;
    }
    flow.Fraction = static_cast<Extended>(rest - advance) / 15;
    return flow;
}

// The payment period of the most payments, the shorter on a tie; 0 when no
// stream repeats.
int CommonPeriod(const std::vector<TAprPaymentStream>& streams) {
    std::map<int, long> payments;
    for (const TAprPaymentStream& stream : streams) {
        if (stream.Count > 1) {
            payments[stream.Frequency] += stream.Count;
        }
    }
    int unit = 0;
    long most = 0;
    for (const auto& [frequency, count] : payments) {
        if (count > most) {
            unit = frequency;
            most = count;
        }
    }
    return unit;
}

void Validate(const TAprInputs& inputs) {
    bool paid = false;
    for (const TAprPaymentStream& stream : inputs.Payments) {
        if (stream.Count < 1 || stream.Count > 32767 || !std::isfinite(stream.Amount) ||
            WholeDays(stream.FirstDate) <= WholeDays(inputs.AdvanceDate) ||
            (stream.Count > 1 && (stream.Frequency < fqDaily || stream.Frequency > fqAnnually))) {
            RaiseCashScheduleError(1077);
        }
        paid = paid || stream.Amount > 0;
    }
    if (!paid || !(inputs.AmountFinanced > 0)) {
        RaiseCashScheduleError(1077);
    }
}

} // namespace

TAprResult AnnualPercentageRate(const TAprInputs& inputs) {
    Validate(inputs);
    TAprResult result;
    int unitDays = 0;
    int totalPayments = 0;
    for (const TAprPaymentStream& stream : inputs.Payments) {
        totalPayments += stream.Count;
    }
    result.UnitPeriod = CommonPeriod(inputs.Payments);
    if (result.UnitPeriod == 0 && totalPayments == 1) {
        // A single payment: its term is the unit period, up to a year.
        const int term = static_cast<int>(WholeDays(inputs.Payments.front().FirstDate) -
                                          WholeDays(inputs.AdvanceDate));
        result.UnitPeriod = term <= 365 ? fqExact : fqAnnually;
        unitDays = term;
    } else if (result.UnitPeriod == 0) {
        result.UnitPeriod = fqMonthly;
    }
    result.UnitPeriodsPerYear = result.UnitPeriod == fqExact
                                    ? Extended{365} / unitDays
                                    : static_cast<Extended>(PeriodsPerYear(result.UnitPeriod));

    std::vector<Flow> flows;
    const TDateTime advance = WholeDays(inputs.AdvanceDate);
    for (const TAprPaymentStream& stream : inputs.Payments) {
        for (int k = 0; k < stream.Count; ++k) {
            Flow flow =
                Measure(advance, WholeDays(PaymentDate(stream, k)), result.UnitPeriod, unitDays);
            flow.Amount = stream.Amount;
            flows.push_back(flow);
        }
    }
    const auto worth = [&](Extended i) {
        Extended sum = 0;
        for (const Flow& flow : flows) {
            sum += flow.Amount / ((1 + flow.Fraction * i) * std::pow(1 + i, flow.Whole));
        }
        return sum - inputs.AmountFinanced;
    };
    RootSearchLimits limits;
    limits.Lower = -0.99L;
    limits.Upper = 100;
    limits.XAccuracy = 0;
    limits.FAccuracy = 1e-9L;
    limits.MaxEvaluations = 200;
    const RootSearchResult found = FindRoot(worth, 0.01L, 0.001L, limits);
    if (!found.Converged) {
        RaiseCashScheduleError(1078);
    }
    result.UnitPeriodRate = found.Root;
    result.Rate = found.Root * result.UnitPeriodsPerYear;
    return result;
}

} // namespace calvora

/*
 * Lays out the interest calculator's fields and computes the interest an amount earns between two
 * dates. The constructor and InitTransfer both put the two dates on the clock's today through
 * StartOnToday. Every method that moves a date then calls NameDays, so the weekday-name fields
 * follow the dates. Calculate checks the inputs and dates and makes the day count agree with the
 * dates. It then picks daily or periodic compounding and writes results only after every range
 * check has passed.
 */
#include "calculators/buf_interest.h"

#include "calculators/value_limits.h"
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"

#include <cmath>
#include <utility>

namespace calvora {

namespace {

using Rec = TcalcInterestTransferClass;
using Opt = TcalcInterestOptionsTransferClass;

// Each format pairs a fixed-width pattern with a tab-separated one; the rate formats keep a
// one-character field after the number.
inline constexpr TLineFormat kMoney{"%-34s %16.2m", "\t%-34s\t%16.2m"};
inline constexpr TLineFormat kRate{"%-34s %15.4n%1s", "\t%-34s\t%15.4n%1s"};
inline constexpr TLineFormat kChoice{"%-34s %16s", "\t%-34s\t%s"};
inline constexpr TLineFormat kDate{"%-24s %15s %10s", "\t%-25s %10s\t%10s"};

/// A date picker's row, printed as the weekday of the date, then the date in the style's mask.
TFieldRow<Rec> DateRow(std::string_view control, std::string_view dayBox, TDateTime Rec::*date,
                       int label, std::string_view caption, std::string_view key, int helpTopic) {
    // The plain date row is built first, with no entry flags and the day box passed to the entry,
    // then its format and print values are replaced.
    TFieldRow<Rec> row = FieldRow(control, TFieldKind::Date, date, label, caption, key, helpTopic,
                                  SolvedFor::None, Entry(efNone, 0, dayBox));
    row.Format = kDate;
    // The lambda captures the member pointer, so one function serves either date; it takes the
    // weekday from the date at print time through ShownWeekdayName instead of reading StartDayName
    // or EndDayName.
    row.Values = [date](const Rec& rec, const TCalcOutputStyle& style) {
        return std::vector<FormatArg>{FormatArg(ShownWeekdayName(rec.*date)),
                                      FormatArg(FormatDateText(rec.*date, style.DateMask))};
    };
    return row;
}

} // namespace

// The weekday-name rows have no control, no caption and label -1; each carries StartDayName or
// EndDayName under its key and sits just before its date row.
TbufInterest::Shape TbufInterest::MakeShape() {
    TBufferShape<Rec, Opt> shape;
    // Number of Days is held in 32 bits and may be typed negative (days back from the end).
    std::vector<TFieldRow<Rec>> rows{
        PrintedAs(FieldRow("oedPV", TFieldKind::Money, &Rec::Amount, 1,
                           CV_TR_NOOP("CalculatorFields", "&Amount?:"), "lPVText", 6),
                  kMoney),
        PrintedAs(FieldRow("oedNumDays", TFieldKind::Count, &Rec::Days, 2,
                           CV_TR_NOOP("CalculatorFields", "&Number of Days? (#):"), "lNumdaysText",
                           39, SolvedFor::None, Entry(efNone, 6)),
                  {"%-34s %16d", "\t%-34s\t%16d"}),
        PrintedAs(FieldRow("oedRate", TFieldKind::Rate, &Rec::AnnualRate, 3,
                           CV_TR_NOOP("CalculatorFields", "Annual &Rate?:"), "lRateText", 81),
                  kRate),
        FieldRow<Rec>({}, TFieldKind::Text, &Rec::StartDayName, -1, {}, "StartDayValue"),
        DateRow("oedStartDate", "StartDay", &Rec::StartDate, 4,
                CV_TR_NOOP("CalculatorFields", "&Start Date?:"), "lStartDateText", 41),
        FieldRow<Rec>({}, TFieldKind::Text, &Rec::EndDayName, -1, {}, "EndDayValue"),
        DateRow("oedEndDate", "EndDay", &Rec::EndDate, 5,
                CV_TR_NOOP("CalculatorFields", "End Da&te?:"), "lEndDateText", 42),
        PrintedAs(FieldRow("cbxCmpPYR", TFieldKind::Choice, &Rec::Compounding, 6,
                           CV_TR_NOOP("CalculatorFields", "Compounding Perio&d?:"), "lCmpPYRText",
                           13),
                  kChoice),
        PrintedAs(FieldRow("cbxDaysPerYear", TFieldKind::Choice, &Rec::YearLength, 0,
                           CV_TR_NOOP("CalculatorFields", "Days In Year?:"), "lDaysPerYear", 6070),
                  kChoice),
        PrintedAs(ResultRow("oedInterest", TFieldKind::Money, &Rec::TermInterest, 7,
                            CV_TR_NOOP("CalculatorFields", "Interest For Term:")),
                  kMoney),
        PrintedAs(ResultRow("oedFV", TFieldKind::Money, &Rec::EndValue, 8,
                            CV_TR_NOOP("CalculatorFields", "Future Value:")),
                  kMoney),
        PrintedAs(ResultRow("oedAPY", TFieldKind::Rate, &Rec::Apy, 9,
                            CV_TR_NOOP("CalculatorFields", "Annual Percentage Yield (APY):")),
                  kRate),
        PrintedAs(ResultRow("oedDailyRate", TFieldKind::Rate, &Rec::DailyRate, 10,
                            CV_TR_NOOP("CalculatorFields", "Daily Periodic Rate:")),
                  {"%-34s %15.6n%1S", "\t%-34s\t%15.6n%1s"}),
    };
    TakeRows(shape, std::move(rows));
    shape.OptionLabels = {CV_TR_NOOP("CalculatorFields", "Compounding Perio&d?:"),
                          CV_TR_NOOP("CalculatorFields", "Days In Year?:"),
                          CV_TR_NOOP("CalculatorFields", "Annual &Rate?:")};
    // Each choice ties the record field to its default on the options page, a settings key and the
    // matching text field of TAppInfoFields.
    shape.Choices = {
        {&Rec::Compounding, &Opt::DefaultCompounding, "DefaultlDefaultCmpPYRText",
         &TAppInfoFields::CmpPYRText},
        {&Rec::YearLength, &Opt::DefaultYearLength, "DefaultlDefaultlDaysPerYearText",
         &TAppInfoFields::YearLengthText},
    };
    shape.Rate = &Rec::AnnualRate;
    shape.SetTransferTakesResults = false;
    shape.CentreOnPaperWidth = true;
    return shape;
}

// m_today is set in the initializer list before the body runs, because StartOnToday calls it.
TbufInterest::TbufInterest(TAppInfoXML& settings, TClock today)
    : TCalcBufferOf(settings)
    , m_today(std::move(today)) {
    StartOnToday();
}

void TbufInterest::InitTransfer() {
    TCalcBufferOf::InitTransfer();
    // The base reset comes first and the clock is read afterwards, so each call gets the current
    // day rather than what the reset left.
    StartOnToday();
}

void TbufInterest::StartOnToday() {
    Rec& values = Values();
    values.StartDate = m_today();
    values.EndDate = values.StartDate;
    NameDays();
}

void TbufInterest::NameDays() {
    Rec& values = Values();
    values.StartDayName = TcalcDateMathEx::WeekdayName(values.StartDate);
    values.EndDayName = TcalcDateMathEx::WeekdayName(values.EndDate);
}

// Day arithmetic on TDateTime keeps the start's time of day: StartDate 45000.5 and Days 30 give
// EndDate 45030.5.
TDateTime TbufInterest::EndFromDays() {
    Rec& values = Values();
    values.EndDate = values.StartDate + values.Days;
    NameDays();
    return values.EndDate;
}

// Days is added, so a negative count moves back: EndDate 45030 and Days -30 give StartDate 45000.
TDateTime TbufInterest::StartFromDays() {
    Rec& values = Values();
    values.StartDate = values.EndDate + values.Days;
    NameDays();
    return values.StartDate;
}

std::int32_t TbufInterest::DaysFromDates() {
    Rec& values = Values();
    // Truncation toward zero drops part days either way: 45030.75 - 45000.25 = 30.5 gives 30, and
    // -0.5 gives 0.
    values.Days = static_cast<std::int32_t>(std::trunc(values.EndDate - values.StartDate));
    return values.Days;
}

void TbufInterest::Calculate() {
    Rec& values = Values();
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount"), values.Amount}});
    RequirePercentInputs({{CV_TR_NOOP("ValueLimits", "Annual rate"), values.AnnualRate}});
    // Dates past 31 December 9999 would be counted on clamped dates.
    for (const TDateTime date : {values.StartDate, values.EndDate}) {
        // The test is written as a negation, so a NaN date, for which both comparisons are false,
        // is rejected too; the bound MaxDayNumber + 1 lets any time on the last day pass.
        if (!(date >= MinDayNumber && date < MaxDayNumber + 1.0))
            RaiseCashScheduleError(1046, "interest: date " + DetailValue(date) +
                                             " outside 1 January 0001 .. 31 December 9999");
    }
    // The dates win over a day count that does not match them.
    if (values.Days != values.EndDate - values.StartDate) {
        // Each date is truncated before subtracting, so times of day are ignored: start 45000.9
        // and end 45001.1 differ by 0.2, and a stored 0 becomes 1.
        values.Days =
            static_cast<std::int32_t>(std::trunc(values.EndDate) - std::trunc(values.StartDate));
    }
    const int daysInYear = DaysInYear(values.YearLength.Index);
    const int compounding = values.Compounding.Index;
    Extended dailyRate = 0;
    // The annual percent becomes a fraction (6 gives 0.06); the call returns the rate per
    // compounding period, and dailyRate, passed last, is what the by-the-day branch and the odd
    // days use below.
    const Extended periodicRate = m_rates.PeriodicRateSimple(
        compounding, daysInYear, static_cast<Extended>(values.AnnualRate) / 100, dailyRate);

    // No days earn no interest: the amount is its own future value.
    Extended interest = 0;
    if (CompoundsByTheDay(compounding)) {
        interest = m_formulas.Interest(values.Days, compounding, values.Amount, dailyRate);
    } else {
        // Whole periods counted back from the end date; the days left over at the
        // start earn simple interest on the grown amount.
        const int periods = m_dates.PeriodsBetween(compounding, values.EndDate, values.StartDate);
        interest = m_formulas.Interest(periods, compounding, values.Amount, periodicRate);
        // OddDays is read from m_dates right after PeriodsBetween counted the periods; the extra
        // interest runs at exact frequency on the amount plus the periodic interest.
        if (m_dates.OddDays > 0) {
            interest +=
                m_formulas.Interest(m_dates.OddDays, fqExact, values.Amount + interest, dailyRate);
        }
    }
    // Interest is rounded to cents before the yield and the future value use it, so EndValue is
    // exactly Amount plus the shown interest.
    const Extended termInterest = RoundMoney(interest, 2);
    // The yield is found only for a positive term on a positive amount; otherwise it is 0.
    const Extended apy =
        values.Days > 0 && values.Amount > 0
            ? m_formulas.EffectiveAnnualYield(values.Days, termInterest, values.Amount)
            : 0;
    // All three results are checked before any is stored, so a failing check leaves the previous
    // results in the record.
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Interest for term"), termInterest},
                         {CV_TR_NOOP("ValueLimits", "Future value"), values.Amount + termInterest},
                         {CV_TR_NOOP("ValueLimits", "Annual percentage yield"), apy}});
    values.TermInterest = termInterest;
    values.EndValue = values.Amount + termInterest;
    // The daily rate is stored as a percent: 0.000164 becomes 0.0164.
    values.DailyRate = static_cast<float>(dailyRate * 100);
    values.Apy = static_cast<float>(apy);
    NameDays();
}

} // namespace calvora

#pragma once

#include "amortization/amort_simple_records.h"
#include "schedule/cash_inputs.h"
#include "schedule/transactions.h"

#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// Checks one extra payment against the loan: an amount of at least 0.01, a
/// date after the origination date and, for a recurring one, a frequency from
/// weekly to annually and a count from 0 (until paid off) to 32767. Raises
/// ECashScheduleException 1046 with a message naming the payment (1-based
/// `number`) and what is wrong with it.
void CheckExtraPayment(const TAmortExtraPayment& extra, int number, TDateTime origination);

/// The dates on which an extra payment is made, up to and including lastDate
/// (the last scheduled payment): its own date when one-off, else Count dates
/// (as many as fall up to lastDate when Count is 0) stepped by its frequency
/// from its first date.
std::vector<TDateTime> ExtraPaymentDates(const TAmortExtraPayment& extra, TDateTime lastDate);

/// Appends the payment events of a loan with extras, in date order: one event
/// of `payment` on the date of each payment row of `scheduled` (the schedule
/// solved without extras) and one per extra payment date up to the last of
/// them, after the scheduled payment of the same date. Each is a copy of
/// `pattern` (frequencies, series type) with count 1; extras have ExtraPayment
/// set. The engine then needs no sorting of its own.
void AddPaymentEventsWithExtras(TCashInputsList& events, const TTransactionsList& scheduled,
                                double payment, const std::vector<TAmortExtraPayment>& extras,
                                const TCashInputClass& pattern);

/// Folds rows that share a date into one (payments, principal and interest
/// added, balance and running totals of the last), numbers the rows again and
/// returns per row the extra part of its payment: what it pays beyond the
/// scheduled payment of that date in `scheduled` (none on a date without one).
/// A row paying less than its scheduled payment has no extra part.
std::vector<Extended> MergeRowsByDate(TTransactionsList& rows, const TTransactionsList& scheduled);

/// The payoff of a schedule: its last row's date, the rows carrying a scheduled
/// payment (more than their extra part), the running totals and the extras.
TAmortPayoff PayoffOf(const TTransactionsList& rows, const std::vector<Extended>& rowExtras);

/// The schedule with extras against the one without.
TAmortExtraSavings CompareSchedules(const TAmortPayoff& without, const TAmortPayoff& with);

/// How an extra payment recurs, in words: "Once on 03/01/2027", "Monthly from
/// 02/01/2026 until paid off", "Annually from 12/15/2026, 5 times" (dates in
/// the date mask).
std::string DescribeExtraPayment(const TAmortExtraPayment& extra, std::string_view dateMask);

/// A span of months in words: "2 years 3 months", "1 year", "5 months", "none".
std::string MonthsText(std::int32_t months);

} // namespace calvora

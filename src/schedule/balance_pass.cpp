// A trial run of the rate search that follows only the balance: row by row the
// arithmetic of BuildRows and AmortizeRows, without a row list.
#include "schedule/amortize_row.h"

#include <cstdint>
#include <limits>

namespace calvora {

namespace {

// The fields of a row that its interest, principal and balance depend on,
// named as in TTransactionClass so that AmortizeRow serves both.
struct TBalanceRow {
    Extended Payment = 0;
    Extended LoanAdvance = 0;
    Extended Principal = 0;
    Extended Interest = 0;
    Extended Balance = 0;
    Extended PeriodicRate = 0;
    Extended DailyRate = 0;
    double WholePeriods = 0;
    std::int32_t OddDays = 0;
    std::uint8_t CompoundingFrequency = fqMonthly;
    std::uint8_t SeriesType = stLevel;
    bool ExactInterest = false;
    bool RateUnknown = false;
    bool SolvedAmount = false;
};

// The common stretch of a trial run: level payments one after another, each
// over the same whole periods at the same unrounded periodic rate as the row
// before. Takes such events from index e on (growth is (1 + rate)^periods - 1
// as Interest works it out, payment the payments' rounded amount) and returns
// the index of the first event it leaves. No calls inside, so the balance
// stays in a register.
std::size_t RunLevelPayments(const TCashInputsList& events, std::size_t e, Extended rate,
                             std::int32_t periods, Extended growth, double amount, Extended payment,
                             Extended& balance) {
    const Extended noAdvance = 0;
    Extended carried = balance;
    for (; e < events.Count(); ++e) {
        const TCashInputClass& s = events[e];
        const TCashInputClass& q = events[e - 1];
        if (s.Count != 1 || s.Kind != ekPayment || s.SeriesType != stLevel || s.OddDays != 0 ||
            s.WholePeriods != periods || s.Amount != amount || q.PeriodicRate != rate ||
            !q.RateUnknown || q.ExactInterest || q.CompoundingFrequency < fqDaily ||
            q.CompoundingFrequency > fqAnnually) {
            break;
        }
        const Extended interest = carried * growth;
        carried = carried + interest - payment + noAdvance;
    }
    balance = carried;
    return e;
}

} // namespace

bool TCash_Schedule_Base::FinalBalanceWithoutRows(Extended& finalBalance) {
    if (!ComputesRowsByAmortizing() || EventCount() == 0) {
        return false;
    }
    TCashInputsList& events = Events();
    for (const TCashInputClass& event : events) {
        // What BuildRows refuses, and a solved amount that the first payment
        // row rewrites, are left to the full run.
        if (event.Count < 1 || (event.Kind != ekLoan && event.Kind != ekPayment) ||
            event.AmountWasUnknown) {
            return false;
        }
    }

    // The balance is carried from row to row; q is the event of the row before.
    const TCashInputClass* q = &events[0];
    Extended balance = CashFlowSign(q->Kind) * static_cast<Extended>(q->Amount);
    std::size_t number = 0;
    std::size_t firstPaymentRow = 0;
    double roundedFrom = std::numeric_limits<double>::quiet_NaN();
    Extended rounded = 0;
    // Growth - 1 over whole periods at a periodic rate, as Interest works it
    // out, kept while the rate and the periods stay the same.
    Extended growthRate = std::numeric_limits<Extended>::quiet_NaN();
    std::int32_t growthPeriods = -1;
    Extended growth = 0;
    for (std::size_t e = 0; e < events.Count(); ++e) {
        if (number > 0 && static_cast<std::int32_t>(e) > m_firstPaymentIndex) {
            const std::size_t end = RunLevelPayments(events, e, growthRate, growthPeriods, growth,
                                                     roundedFrom, rounded, balance);
            if (end > e) {
                number += end - e;
                q = &events[end - 1];
                e = end - 1;
                continue;
            }
        }
        const TCashInputClass& event = events[e];
        if (static_cast<std::int32_t>(e) == m_firstPaymentIndex) {
            firstPaymentRow = number;
        }
        Extended payment = 0;
        if (event.Kind == ekPayment) {
            if (event.Amount != roundedFrom) {
                roundedFrom = event.Amount;
                rounded = RoundMoney(event.Amount, m_decimalPlaces);
            }
            payment = rounded;
        }
        for (int k = 0; k < event.Count; ++k, ++number) {
            if (number == 0) {
                continue; // the loan row only starts the balance
            }
            const bool plain = event.Kind == ekPayment && event.SeriesType == stLevel &&
                               event.OddDays == 0 && !q->ExactInterest &&
                               q->CompoundingFrequency >= fqDaily &&
                               q->CompoundingFrequency <= fqAnnually &&
                               !(number == firstPaymentRow && HasMovedOddDays());
            if (plain) {
                // A level payment over whole periods: AmortizeRow's arithmetic
                // with the balance kept in hand.
                if (q->PeriodicRate != growthRate || event.WholePeriods != growthPeriods) {
                    growthRate = q->PeriodicRate;
                    growthPeriods = event.WholePeriods;
                    growth = TequPower::IntPower(1 + growthRate, growthPeriods) - 1;
                }
                const Extended interest = RoundedInterest(balance * growth, q->RateUnknown);
                const Extended noAdvance = 0;
                balance = balance + interest - payment + noAdvance;
            } else {
                TBalanceRow before;
                before.Balance = balance;
                before.PeriodicRate = q->PeriodicRate;
                before.DailyRate = q->DailyRate;
                before.CompoundingFrequency = q->CompoundingFrequency;
                before.ExactInterest = q->ExactInterest;
                before.RateUnknown = q->RateUnknown;
                TBalanceRow row;
                row.Payment = payment;
                row.LoanAdvance = event.Kind == ekPayment ? 0 : event.Amount;
                row.WholePeriods = event.WholePeriods;
                row.OddDays = event.OddDays;
                row.SeriesType = event.SeriesType;
                AmortizeRow(before, row, number == firstPaymentRow);
                balance = row.Balance;
            }
            q = &event;
        }
    }
    finalBalance = balance;
    return true;
}

} // namespace calvora

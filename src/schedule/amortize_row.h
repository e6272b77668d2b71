#pragma once

// The compound-interest arithmetic of one row, shared by the rows a schedule
// keeps and by the rate search's pass that only follows the balance. Included
// by the schedule's own sources only.
#include "schedule/cash_schedule.h"

namespace calvora {

// Inline: it is called for every row.
inline Extended TCash_Schedule_Base::RoundedInterest(Extended value, bool rateUnknown) const {
    // During the rate search interest stays unrounded so that the final balance
    // moves smoothly with the trial rate.
    return rateUnknown ? value : RoundMoney(value, m_decimalPlaces);
}

template <class Row>
void TCash_Schedule_Base::ChargeFirstPaymentOddDays(const Row& q, Row& s, Extended& interest) {
    const Extended onePeriod =
        m_financial.Interest(1, q.CompoundingFrequency, q.Balance, q.PeriodicRate);
    Extended dailyBase = q.Balance;
    if (m_firstPeriodShape == fpLong && m_firstPaymentIndex != 1) {
        dailyBase += interest;
    }
    m_dailyInterest = RoundedInterest(dailyBase * q.DailyRate, q.RateUnknown);
    const Extended oddInterest = m_movedOddDays * m_dailyInterest;
    TCashInputClass& firstPayment = Events()[static_cast<std::size_t>(m_firstPaymentIndex)];

    if (m_firstPeriodShape == fpLong && OddDaysPaidWhen == odWithFirst) {
        interest += oddInterest;
        if (s.SolvedAmount) {
            s.Payment = s.Payment + interest - onePeriod;
            m_result = s.Payment;
            firstPayment.Amount = static_cast<double>(s.Payment);
        }
    } else if (m_firstPeriodShape == fpShort && ShortPeriodPaidHow == spReduceFirst) {
        s.WholePeriods = 0;
        const Extended replaced = interest;
        interest = oddInterest;
        if (s.SolvedAmount) {
            s.Payment += oddInterest - replaced;
            m_result = s.Payment;
            firstPayment.Amount = static_cast<double>(s.Payment);
        }
    } else if (m_firstPeriodShape == fpShort && ShortPeriodPaidHow == spNoReduction) {
        s.WholePeriods = 0;
        interest = oddInterest;
    }
}

template <class Row>
void TCash_Schedule_Base::AmortizeRow(const Row& q, Row& s, bool firstPaymentRow) {
    Extended interest = 0;
    if (q.ExactInterest || q.CompoundingFrequency == fqContinuous) {
        // Simple interest by the day, or continuous growth by the day.
        interest = m_financial.Interest(s.OddDays, q.ExactInterest ? fqExact : fqContinuous,
                                        q.Balance, q.DailyRate);
    } else {
        interest = m_financial.Interest(static_cast<int>(s.WholePeriods), q.CompoundingFrequency,
                                        q.Balance, q.PeriodicRate);
        if (s.OddDays == 0 && firstPaymentRow && HasMovedOddDays()) {
            ChargeFirstPaymentOddDays(q, s, interest);
        }
        if (s.OddDays != 0) {
            // Odd days grow the balance already grown by the whole periods:
            // compounded by the day under daily compounding, simple otherwise
            // (always simple with straight-line odd days).
            const int oddKind =
                q.CompoundingFrequency == fqDaily && !StraightLineDiscounting() ? fqDaily : fqExact;
            interest += m_financial.Interest(s.OddDays, oddKind, q.Balance + interest, q.DailyRate);
        }
    }
    s.Interest = RoundedInterest(interest, q.RateUnknown);
    if (s.LoanAdvance != 0) {
        s.LoanAdvance = RoundMoney(s.LoanAdvance, m_decimalPlaces);
    }
    switch (s.SeriesType) {
    case stInterestOnly:
        s.Principal = 0;
        s.Payment = s.Interest;
        s.Balance = q.Balance + s.LoanAdvance;
        break;
    case stFixedPrincipal:
        s.Principal = s.Payment;
        s.Payment = s.Principal + s.Interest;
        s.Balance = q.Balance + s.Interest - s.Payment + s.LoanAdvance;
        break;
    default:
        s.Balance = q.Balance + s.Interest - s.Payment + s.LoanAdvance;
        s.Principal = s.Payment - s.Interest;
        break;
    }
}

} // namespace calvora

// Row arithmetic of the compound-interest schedules (normal and Canadian).
#include "schedule/amortize_row.h"

namespace calvora {

void TCash_Schedule_Base::StartRunningTotals(TTransactionClass& loanRow) {
    loanRow.CumulativePrincipal = static_cast<double>(loanRow.Principal);
    loanRow.CumulativePayments = static_cast<double>(loanRow.Payment);
    loanRow.CumulativeLoanAdvances = static_cast<double>(loanRow.LoanAdvance);
    loanRow.CumulativeInterest = static_cast<double>(loanRow.Interest);
}

void TCash_Schedule_Base::AmortizeRows(bool reportUnpaidInterest) {
    if (m_rows.Empty()) {
        return;
    }
    m_dailyInterest = 0;
    TTransactionClass& loanRow = m_rows[0];
    if (m_firstPaymentIndex == 1) {
        m_dailyInterest = RoundedInterest(loanRow.Balance * loanRow.DailyRate, loanRow.RateUnknown);
        const Extended carriedOddInterest = m_movedOddDays * m_dailyInterest;
        if (PointsPaidWhen == ppWithOrigination) {
            loanRow.Interest = m_pointsAmount;
            loanRow.Payment = loanRow.Interest;
        }
        if (m_firstPeriodShape == fpLong && OddDaysPaidWhen == odWithOrigination) {
            loanRow.Interest += carriedOddInterest;
            loanRow.Payment = loanRow.Interest;
        }
    }
    StartRunningTotals(loanRow);
    loanRow.NetChange = loanRow.Balance;

    for (std::size_t i = 1; i < m_rows.Count(); ++i) {
        const TTransactionClass& q = m_rows[i - 1];
        TTransactionClass& s = m_rows[i];
        AmortizeRow(q, s, i == m_firstPaymentRow);
        s.NetChange = s.LoanAdvance - s.Payment + s.Interest;
        s.CumulativePrincipal = q.CumulativePrincipal + static_cast<double>(s.Principal);
        s.CumulativePayments = q.CumulativePayments + static_cast<double>(s.Payment);
        s.CumulativeLoanAdvances = q.CumulativeLoanAdvances + static_cast<double>(s.LoanAdvance);
        s.CumulativeInterest = q.CumulativeInterest + static_cast<double>(s.Interest);
        s.SolvedAmount = false;
    }
    FinishRows(reportUnpaidInterest);
}

} // namespace calvora

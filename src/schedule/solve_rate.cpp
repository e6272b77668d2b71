// The unknown annual rate: the root of the final balance as a function of the
// rate, bracketed and narrowed by Brent's method.
#include "finance/finance_errors.h"
#include "finance/root_search.h"
#include "schedule/cash_schedule.h"
#include "schedule/setting_scope.h"

#include <cmath>

namespace calvora {

namespace {

// Where the search starts when the events are no plain annuity.
constexpr Extended kDefaultTrialRate = 0.1L;
constexpr Extended kFirstStep = 0.000001L;
// Annual rates (fractions) the search may try: just above -100 % to 10,000 %.
constexpr Extended kLowestRate = -0.9999L;
constexpr Extended kHighestRate = 100.0L;
// The final balance is computed without cent rounding during the search, so a
// millionth of a cent is well inside what the arithmetic resolves.
constexpr Extended kBalanceAccuracy = 1e-7L;
// The rate is narrowed down to neighbouring numbers where need be: near the
// edge of what can be repaid (a payment just above the interest over a long
// term) the final balance moves by dollars between rates a 1e-15 apart.
constexpr Extended kRateAccuracy = 0;
constexpr int kMaximumRuns = 120;
// A found rate whose schedule misses a zero final balance by half a cent or
// more does not reproduce the payments.
constexpr Extended kReproducedWithin = 0.005L;

// Present value factor of n level payments at periodic rate i, paid at the end
// of each period, or at the start when due.
Extended AnnuityFactor(int n, Extended i, bool due) {
    if (std::fabs(i) < 1e-12L) {
        return n;
    }
    const Extended factor = -std::expm1(-n * std::log1p(i)) / i;
    return due ? factor * (1 + i) : factor;
}

} // namespace

bool TCash_Schedule_Base::PlainAnnuity(Extended& amount, Extended& payment, int& count) const {
    const TCashInputsList& events = *m_events;
    if (events.Count() < 2 || events[0].Kind != ekLoan || events[0].SeriesType != stLevel ||
        m_firstPeriodShape != fpRegular) {
        return false;
    }
    amount = events[0].Amount;
    payment = events[1].Amount;
    count = 0;
    for (std::size_t i = 1; i < events.Count(); ++i) {
        const TCashInputClass& event = events[i];
        if (event.Kind != ekPayment || event.SeriesType != stLevel || event.Count < 1 ||
            event.Amount != payment) {
            return false;
        }
        count += event.Count;
    }
    return amount > 0 && payment > 0;
}

Extended TCash_Schedule_Base::RateGuess() {
    Extended amount = 0;
    Extended payment = 0;
    int count = 0;
    if (!PlainAnnuity(amount, payment, count)) {
        return kDefaultTrialRate;
    }
    // The rate per payment period that makes the payments worth the loan...
    const bool due = m_paymentOnLoanDate;
    const auto worth = [&](Extended i) { return payment * AnnuityFactor(count, i, due) - amount; };
    RootSearchLimits limits;
    limits.Lower = -0.99L;
    limits.Upper = 10;
    limits.FAccuracy = 1e-9L;
    const RootSearchResult periodic = FindRoot(worth, 0.01L, 0.001L, limits);
    if (!periodic.Converged) {
        return kDefaultTrialRate;
    }
    // ...restated as the nominal annual rate of the compounding.
    const int paymentsPerYear = PeriodsPerYear(m_firstPaymentFrequency);
    const Extended guess = TequRate::ConvertNominalRate(periodic.Root * paymentsPerYear,
                                                        paymentsPerYear, GuessCompoundings());
    return std::isfinite(guess) && guess > kLowestRate && guess < kHighestRate ? guess
                                                                               : kDefaultTrialRate;
}

int TCash_Schedule_Base::CompoundingsPerYear() const {
    return CompoundsByTheDay(m_compounding) ? m_daysInYear : PeriodsPerYear(m_compounding);
}

int TCash_Schedule_Base::GuessCompoundings() const {
    return CompoundingsPerYear();
}

Extended TCash_Schedule_Base::PaymentSensitivity() const {
    // A payment one unit larger lowers the balance after it by one unit, which
    // then grows with the balance through every later row.
    Extended growth = 1;
    Extended sensitivity = 0;
    for (std::size_t i = m_rows.Count() - 1; i >= 1; --i) {
        const TTransactionClass& row = m_rows[i];
        if (row.Kind == ekPayment) {
            sensitivity += growth;
        }
        const Extended before = m_rows[i - 1].Balance;
        if (before != 0) {
            growth *= 1 + row.Interest / before;
        }
    }
    return sensitivity;
}

Extended TCash_Schedule_Base::SolveRate() {
    bool reproduced = false;
    RootSearchResult found;
    {
        // Unrounded interest (the events carry the rate-unknown mark), every
        // row kept and no adjusted last payment: the final balance is then a
        // smooth function of the rate.
        SettingScope<std::uint8_t> mode(LastPaymentMode, 4);
        SettingScope<bool> keep(KeepPaidOffRows, true);
        SettingScope<bool> overflow(m_rejectOverflow, false);
        const auto runRowsAt = [this](Extended trialRate) {
            m_rows.Clear();
            SetTrialRate(trialRate);
            RunSchedule();
            return m_finalBalance;
        };
        // The trials need only the final balance: followed without rows where
        // the row arithmetic allows, the same figure bit for bit.
        const auto finalBalanceAt = [this](Extended trialRate) {
            SetTrialRate(trialRate);
            if (!FinalBalanceWithoutRows(m_finalBalance)) {
                m_rows.Clear();
                RunSchedule();
            }
            return m_finalBalance;
        };
        RootSearchLimits limits;
        limits.Lower = kLowestRate;
        limits.Upper = kHighestRate;
        limits.XAccuracy = kRateAccuracy;
        limits.FAccuracy = kBalanceAccuracy;
        limits.MaxEvaluations = kMaximumRuns;
        found = FindRoot(finalBalanceAt, RateGuess(), kFirstStep, limits);
        reproduced = found.Bracketed && std::fabs(found.Value) < kReproducedWithin;
        if (found.Bracketed && !reproduced && std::isfinite(found.Value)) {
            // Near the edge of what can be repaid no rate zeroes the balance to
            // the cent; the rate still reproduces the payment when the balance
            // left is less than half a cent on every payment would pay.
            runRowsAt(found.Root);
            reproduced = std::fabs(m_finalBalance) < kReproducedWithin * PaymentSensitivity();
        }
    }
    if (!reproduced) {
        RaiseCashScheduleError(1020);
    }
    for (TCashInputClass& event : Events()) {
        event.AmountUnknown = false;
        event.RateUnknown = false;
    }
    m_annualRate = found.Root;
    SetRates();
    return found.Root;
}

} // namespace calvora

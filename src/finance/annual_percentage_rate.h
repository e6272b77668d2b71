#pragma once

#include "finance/financial_types.h"

#include <vector>

namespace calvora {

/// Count payments of Amount, the first on FirstDate and each next one a unit of
/// Frequency later (a `Frequency` code from daily to annually; a single
/// payment ignores it).
struct TAprPaymentStream {
    Extended Amount = 0;
    int Count = 1;
    TDateTime FirstDate = 0;
    int Frequency = fqMonthly;
};

/// One advance (the amount financed: the loan less points and prepaid
/// charges) and the payment streams that repay it.
struct TAprInputs {
    Extended AmountFinanced = 0;
    TDateTime AdvanceDate = 0;
    std::vector<TAprPaymentStream> Payments;
};

struct TAprResult {
    /// Annual percentage rate as a fraction: the unit-period rate times the
    /// unit periods in a year.
    Extended Rate = 0;
    /// Rate per unit period.
    Extended UnitPeriodRate = 0;
    /// `Frequency` code of the unit period; fqExact when the unit period is
    /// the term of a single payment, in days.
    int UnitPeriod = fqMonthly;
    Extended UnitPeriodsPerYear = 12;
};

/// Annual percentage rate by the actuarial method: the unit-period rate i at
/// which the amount financed equals the sum of every payment P discounted over
/// its t whole unit periods and its fraction f of a unit period from the
/// advance, P / ((1 + f * i) * (1 + i)^t), times the unit periods in a year.
///
/// The unit period is the payment period of the streams with the most
/// payments (the shorter on a tie); a single payment makes the term its unit
/// period, in days (a year at most). Whole unit periods are counted back from
/// each payment date toward the advance; what is left is a fraction: whole
/// months plus days over 30 for unit periods of months, days over 15 for half
/// months, days over the period's length for weeks and days. Raises 1077 for
/// no payment, a payment before the advance or an amount financed not above
/// zero, and 1078 when no rate makes the payments worth the amount financed.
TAprResult AnnualPercentageRate(const TAprInputs& inputs);

} // namespace calvora

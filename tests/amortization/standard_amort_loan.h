#pragma once

#include "amortization/amort_simple_buffer.h"
#include "finance/date_math.h"

namespace calvora::testing {

/// The loan the amortization tests share: 100000 at 6 % over 360 monthly payments from
/// 1 February 2026, with `points` percent of points.
inline void EnterStandardLoan(TbufSimpleAmort& buffer, float points = 0) {
    TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = 100000;
    values.Periods = 360;
    values.AnnualRate = 6;
    values.OriginationDate = EncodeDate(2026, 1, 1);
    values.FirstPaymentDate = EncodeDate(2026, 2, 1);
    values.PaymentPeriod.Index = fqMonthly - 1;
    values.Compounding.Index = fqMonthly;
    values.Points = points;
    buffer.SetTransfer(values);
}

} // namespace calvora::testing

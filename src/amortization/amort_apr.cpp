#include "amortization/amort_apr.h"

#include "finance/annual_percentage_rate.h"
#include "finance/finance_errors.h"

namespace calvora {

std::optional<Extended> ScheduleApr(const TTransactionsList& rows, Extended amountReceived,
                                    int frequency) {
    if (rows.Count() < 2 || !(amountReceived > 0))
        return std::nullopt;
    TAprInputs inputs;
    inputs.AmountFinanced = amountReceived;
    inputs.AdvanceDate = rows[0].Date;
    for (std::size_t i = 1; i < rows.Count(); ++i) {
        const TTransactionClass& row = rows[i];
        if (!inputs.Payments.empty() && inputs.Payments.back().Amount == row.Payment &&
            inputs.Payments.back().Count < INT16_MAX) {
            ++inputs.Payments.back().Count;
            continue;
        }
        inputs.Payments.push_back({row.Payment, 1, row.Date, frequency});
    }
    try {
        return AnnualPercentageRate(inputs).Rate;
    } catch (const ECalvoraError&) {
        // A schedule whose payments no rate fits has no annual percentage rate to show.
        return std::nullopt;
    }
}

} // namespace calvora

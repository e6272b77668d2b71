#pragma once

#include "finance/financial_types.h"
#include "schedule/transactions.h"

#include <optional>

namespace calvora {

/// Annual percentage rate (a fraction) of a schedule's rows: the amount
/// received at origination (amountReceived) against every payment of rows
/// 1..n, each run of equal consecutive payments one stream of `frequency`
/// (AnnualPercentageRate, actuarial method). None without payments or when
/// no rate fits.
std::optional<Extended> ScheduleApr(const TTransactionsList& rows, Extended amountReceived,
                                    int frequency);

} // namespace calvora

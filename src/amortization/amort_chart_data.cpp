#include "amortization/amort_chart_data.h"

#include "amortization/amort_fiscal_years.h"

namespace calvora {

TAmortChartData AmortizationChartData(const TbufSimpleAmort& buffer) {
    TAmortChartData chart;
    if (!buffer.HasRows())
        return chart;
    const std::vector<std::string> labels = buffer.FiscalYearLabels();
    for (std::size_t tab = 0; tab < labels.size(); ++tab) {
        const int startYear = buffer.FiscalYearStartOfTab(static_cast<int>(tab) + 1);
        chart.Years.push_back({labels[tab], startYear, 0, 0});
    }
    const int firstYear = buffer.FiscalYearStartOfTab(1);
    chart.Balance.reserve(static_cast<std::size_t>(buffer.RowCount()));
    for (int i = 0; i < buffer.RowCount(); ++i) {
        const TTransactionClass& row = buffer.Row(i);
        chart.Balance.push_back({row.Date, row.Balance});
        const int tab = FiscalYearStartOf(row.Date, buffer.FiscalYearEnd()) - firstYear;
        if (tab < 0 || tab >= static_cast<int>(chart.Years.size()))
            continue;
        TAmortYearSplit& year = chart.Years[static_cast<std::size_t>(tab)];
        year.Principal += row.Principal;
        year.Interest += row.Interest;
    }
    for (const TTransactionClass& row : buffer.RowsWithoutExtras())
        chart.BalanceWithoutExtras.push_back({row.Date, row.Balance});
    return chart;
}

} // namespace calvora

#pragma once

#include "persistence/regional_settings.h"
#include "schedule/transactions.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// One row of the printed amortization schedule: a copy of the schedule row and
/// the calendar year in which its fiscal year starts.
struct TReportAmortRow {
    TTransactionClass Row;
    int Year = 0;
};

/// The captions and values a printed amortization schedule shows, each under its
/// variable name ("Amount of Loan Value", "Prepared For1", ...), and the rows it
/// lists. Names are compared without regard to case. The row variables ("period",
/// "TransDate", "payment", "principal", "Interest", "Balance", "Year") give the
/// values of the row at the cursor.
class TReportAmortization {
public:
    TReportAmortization();

    /// Empties every value and the rows; the cursor goes back to the first row.
    void Clear();

    /// Stores a value under a variable name. Raises std::invalid_argument for a
    /// name that is not one of the report's variables or that names a row value.
    void Set(std::string_view name, std::string value);
    /// The value of a variable: the stored text (empty until set), the current
    /// row's value for a row variable (empty without a current row), none for a
    /// name that is not one of the report's.
    std::optional<std::string> Value(std::string_view name) const;
    /// The value of a row variable for row `index` (0-based): none for another
    /// name, empty for an index outside the rows.
    std::optional<std::string> RowValue(std::size_t index, std::string_view name) const;
    /// Whether the name is one of the report's variables (row variables included).
    static bool IsVariable(std::string_view name);

    /// Number and date conventions of the row values; the date mask is in d/M/y
    /// letters ("MM/dd/yyyy").
    void SetFormats(const TRegionalSettings& regional, const std::string& dateMask);
    const TRegionalSettings& Regional() const { return m_regional; }
    const std::string& DateMask() const { return m_dateMask; }

    void SetRows(std::vector<TReportAmortRow> rows);
    const std::vector<TReportAmortRow>& Rows() const { return m_rows; }
    std::size_t RowCount() const { return m_rows.size(); }
    /// The data cursor over the rows (0-based).
    void SetCurrentRow(std::size_t index) { m_currentRow = index; }
    std::size_t CurrentRow() const { return m_currentRow; }

private:
    std::map<std::string, std::string> m_values; // by lower-case name
    std::vector<TReportAmortRow> m_rows;
    std::size_t m_currentRow = 0;
    TRegionalSettings m_regional = TRegionalSettings::UnitedStates();
    std::string m_dateMask = "MM/dd/yyyy";
};

} // namespace calvora

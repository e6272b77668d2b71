#include "calculators/report_classes.h"

#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace calvora {

namespace {

// Every name the printed schedule asks for, apart from the row variables.
constexpr std::array<std::string_view, 81> kValueNames{
    "PeriodCap",
    "DateCap",
    "PaymentCap",
    "PrincipalCap",
    "IntCap",
    "BalanceCap",
    "Amortization Schedule",
    "Amortization Schedule Page",
    "Amount of Loan",
    "Initial Periods",
    "Annual Rate",
    "Periodic Payment",
    "Origination Date",
    "1st Payment Date",
    "Payment Period",
    "Compounding Period",
    "Points",
    "Amortizing Method",
    "Rate Basis",
    "Loan Acceleration Method",
    "Weekend Adjustment Method",
    "Last Period Adjusting Method",
    "Apply US Rule",
    "Last Day of Month Adjustment",
    "Amount of Loan Value",
    "Initial Periods Value",
    "Annual Rate Value",
    "Periodic Payment Value",
    "Origination Date Value",
    "1st Payment Date Value",
    "Payment Period Value",
    "Compounding Period Value",
    "Points Value",
    "Amortizing Method Value",
    "Rate Basis Value",
    "Loan Acceleration Method Value",
    "Weekend Adjustment Method Val",
    "Last Period Adjusting Method Val",
    "Apply US Rule Value",
    "Last Day of Month Adjustment Value",
    "Prepared on",
    "Prepared By",
    "Prepared By Value",
    "Prepared By1",
    "Prepared For",
    "Prepared For Value",
    "Prepared For1",
    "Page Caption",
    "Collateral",
    "Collateral Value",
    "Add Collateral",
    "Add Collateral Value",
    "BlockNo",
    "BlockNo Value",
    "LotNo",
    "LotNo Value",
    "Property Address",
    "Property Address Value",
    "Add2 Value",
    "country",
    "country Value",
    "Address Value5",
    "Business",
    "Business value",
    "Address",
    "Address Value",
    "Address Value2",
    "Address Value3",
    "Address Value4",
    "Phone One",
    "Phone One Value",
    "Phone Two",
    "Phone Two Value",
    "Ext",
    "Ext Value",
    "BalloonPeriodText",
    "BalloonPeriodValue",
    "OneTimeFeeText",
    "OneTimeFeeValue",
    "IntOnlyPeriodsText",
    "IntOnlyPeriodsValue",
};

// The last two captions are texts of their own; the name is the caption.
constexpr std::array<std::string_view, 2> kTotalCaptions{"Annual Total:", "Running Total:"};

enum class RowVariable { Period, TransDate, Payment, Principal, Interest, Balance, Year };

struct RowVariableName {
    std::string_view Name;
    RowVariable Variable;
};

constexpr std::array<RowVariableName, 7> kRowVariables{{
    {"period", RowVariable::Period},
    {"transdate", RowVariable::TransDate},
    {"payment", RowVariable::Payment},
    {"principal", RowVariable::Principal},
    {"interest", RowVariable::Interest},
    {"balance", RowVariable::Balance},
    {"year", RowVariable::Year},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

const RowVariableName* FindRowVariable(std::string_view name) {
    const std::string lower = Lower(name);
    for (const RowVariableName& variable : kRowVariables)
        if (variable.Name == lower)
            return &variable;
    return nullptr;
}

bool IsValueName(const std::string& lower) {
    const auto matches = [&lower](std::string_view name) { return Lower(name) == lower; };
    return std::any_of(kValueNames.begin(), kValueNames.end(), matches) ||
           std::any_of(kTotalCaptions.begin(), kTotalCaptions.end(), matches);
}

} // namespace

TReportAmortization::TReportAmortization() {
    Clear();
}

void TReportAmortization::Clear() {
    m_values.clear();
    for (std::string_view name : kValueNames)
        m_values[Lower(name)];
    for (std::string_view name : kTotalCaptions)
        m_values[Lower(name)];
    m_rows.clear();
    m_currentRow = 0;
}

bool TReportAmortization::IsVariable(std::string_view name) {
    return FindRowVariable(name) != nullptr || IsValueName(Lower(name));
}

void TReportAmortization::Set(std::string_view name, std::string value) {
    const auto found = m_values.find(Lower(name));
    if (found == m_values.end())
        throw std::invalid_argument("Not a value of the amortization report: " + std::string(name));
    found->second = std::move(value);
}

std::optional<std::string> TReportAmortization::Value(std::string_view name) const {
    if (FindRowVariable(name) != nullptr)
        return RowValue(m_currentRow, name);
    const auto found = m_values.find(Lower(name));
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> TReportAmortization::RowValue(std::size_t index,
                                                         std::string_view name) const {
    const RowVariableName* variable = FindRowVariable(name);
    if (variable == nullptr)
        return std::nullopt;
    if (index >= m_rows.size())
        return std::string();
    const TTransactionClass& row = m_rows[index].Row;
    switch (variable->Variable) {
    case RowVariable::Period:
        return std::string(row.Label);
    case RowVariable::TransDate:
        return FormatDateText(row.Date, m_dateMask);
    case RowVariable::Payment:
        // A rate change shows its new annual rate where the payment would be.
        if (index > 0 && row.Kind == 0)
            return FormatText("%10.3f%1s", {row.AnnualRate * 100, "%"}, m_regional);
        return FormatText("%10.2m", {row.Payment}, m_regional);
    case RowVariable::Principal:
        return FormatText("%10.2m", {row.Principal}, m_regional);
    case RowVariable::Interest:
        return FormatText("%10.2m", {row.Interest}, m_regional);
    case RowVariable::Balance:
        return FormatText("%10.2m", {row.Balance}, m_regional);
    case RowVariable::Year:
        return FormatText("%10d", {m_rows[index].Year}, m_regional);
    }
    return std::string();
}

void TReportAmortization::SetFormats(const TRegionalSettings& regional,
                                     const std::string& dateMask) {
    m_regional = regional;
    m_dateMask = dateMask;
}

void TReportAmortization::SetRows(std::vector<TReportAmortRow> rows) {
    m_rows = std::move(rows);
    m_currentRow = 0;
}

} // namespace calvora

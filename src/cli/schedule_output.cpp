#include "cli/schedule_output.h"

#include "cli/cli_options.h"
#include "cli/cli_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace calvora::cli {

namespace {

std::string Money(Extended value) {
    return MoneyValue(value).Text;
}

// The money columns of a row, in the order of the listings.
struct RowFigures {
    Extended Values[7];
};

RowFigures Figures(const TTransactionClass& row) {
    return {{row.Payment, row.Principal, row.Interest, row.Balance, row.CumulativePayments,
             row.CumulativePrincipal, row.CumulativeInterest}};
}

__extension__ using Uint128 = unsigned __int128;

// Appends |value| < 2^52 with two decimals: the exact binary value in cents,
// rounded to nearest with ties to even, which is the text Money gives (the
// long-double printf that to_chars falls back on) without its cost. Returns
// false, appending nothing, for values outside that range (and NaN).
bool AppendCents(std::string& text, Extended value) {
    if (!(std::fabs(value) < 0x1p52L))
        return false;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof signAndExponent);
    // |value| = significand * 2^-shift, shift > 12 below 2^52 (subnormals
    // share the smallest exponent).
    const int biased = std::max(signAndExponent & 0x7FFF, 1);
    const int shift = 16383 + 63 - biased;
    std::uint64_t cents = 0;
    if (shift < 128) {
        const Uint128 scaled = static_cast<Uint128>(significand) * 100;
        cents = static_cast<std::uint64_t>(scaled >> shift);
        const Uint128 rest = scaled & ((static_cast<Uint128>(1) << shift) - 1);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        if (rest > half || (rest == half && (cents & 1) != 0))
            ++cents;
    }
    if (std::signbit(value))
        text += '-';
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    std::uint64_t whole = cents / 100;
    const auto fraction = static_cast<unsigned>(cents % 100);
    *--first = static_cast<char>('0' + fraction % 10);
    *--first = static_cast<char>('0' + fraction / 10);
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    text.append(first, end);
    return true;
}

// Money as Money writes it (less than half a cent is 0.00, never -0.00).
void AppendMoney(std::string& text, Extended value) {
    static const Extended halfCent = 0.5L * std::pow(10.0L, -2);
    if (std::fabs(value) < halfCent)
        value = 0;
    if (!AppendCents(text, value))
        text += Money(value);
}

void AppendNumber(std::string& text, long long number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end);
}

// Rows are written in chunks of about this many bytes.
constexpr std::size_t kCsvChunk = 1 << 16;

const char* const kFigureKeys[7] = {"payment",
                                    "principal",
                                    "interest",
                                    "balance",
                                    "cumulative_payments",
                                    "cumulative_principal",
                                    "cumulative_interest"};

} // namespace

std::string ScheduleRowsJson(const TbufSimpleAmort& buffer) {
    std::ostringstream out;
    out << '[';
    for (int i = 0; i < buffer.RowCount(); ++i) {
        const TTransactionClass& row = buffer.Row(i);
        out << (i == 0 ? "" : ", ") << "{\"period\": " << row.PeriodNumber
            << ", \"label\": " << JsonString(row.Label)
            << ", \"date\": " << JsonString(FormatIsoDate(row.Date));
        const RowFigures figures = Figures(row);
        for (int k = 0; k < 7; ++k)
            out << ", \"" << kFigureKeys[k] << "\": " << Money(figures.Values[k]);
        out << '}';
    }
    out << ']';
    return out.str();
}

std::string FiscalYearJson(const FiscalYearTotals& year) {
    const TAmortTotals& t = year.Totals;
    std::ostringstream out;
    out << "{\"label\": " << JsonString(year.Label) << ", \"first_period\": " << t.FirstPeriod
        << ", \"last_period\": " << t.LastPeriod << ", \"payments\": " << Money(t.Payments)
        << ", \"principal\": " << Money(t.Principal) << ", \"interest\": " << Money(t.Interest)
        << ", \"running_payments\": " << Money(t.RunningPayments)
        << ", \"running_principal\": " << Money(t.RunningPrincipal)
        << ", \"running_interest\": " << Money(t.RunningInterest) << '}';
    return out.str();
}

std::string ScheduleRowsText(const TbufSimpleAmort& buffer,
                             const std::optional<FiscalYearTotals>& year) {
    std::ostringstream out;
    char line[160];
    std::snprintf(line, sizeof line, "\n%-8s %-10s %14s %14s %14s %16s\n", "#/Yr", "Date",
                  "Payment", "Principal", "Interest", "Balance");
    out << line;
    for (int i = 0; i < buffer.RowCount(); ++i) {
        const TTransactionClass& row = buffer.Row(i);
        std::snprintf(line, sizeof line, "%-8s %-10s %14s %14s %14s %16s\n", row.Label.c_str(),
                      FormatIsoDate(row.Date).c_str(), Money(row.Payment).c_str(),
                      Money(row.Principal).c_str(), Money(row.Interest).c_str(),
                      Money(row.Balance).c_str());
        out << line;
    }
    if (year) {
        const TAmortTotals& t = year->Totals;
        out << "\nFiscal year " << year->Label << " (periods " << t.FirstPeriod << " to "
            << t.LastPeriod << ")\n";
        std::snprintf(line, sizeof line, "%-16s %14s %14s %14s\n", "", "Payments", "Principal",
                      "Interest");
        out << line;
        std::snprintf(line, sizeof line, "%-16s %14s %14s %14s\n",
                      "Annual Totals:", Money(t.Payments).c_str(), Money(t.Principal).c_str(),
                      Money(t.Interest).c_str());
        out << line;
        std::snprintf(line, sizeof line, "%-16s %14s %14s %14s\n",
                      "Running Totals:", Money(t.RunningPayments).c_str(),
                      Money(t.RunningPrincipal).c_str(), Money(t.RunningInterest).c_str());
        out << line;
    }
    return out.str();
}

void WriteScheduleCsv(std::ostream& out, const TbufSimpleAmort& buffer,
                      const std::optional<FiscalYearTotals>& year) {
    out << "period,label,date";
    for (const char* key : kFigureKeys)
        out << ',' << key;
    out << '\n';
    // Each row is read where the buffer keeps it and written into one text
    // chunk, numbers by whole-number arithmetic rather than stream insertion.
    std::string text;
    text.reserve(kCsvChunk + 512);
    for (int i = 0; i < buffer.RowCount(); ++i) {
        const TTransactionClass& row = buffer.Row(i);
        AppendNumber(text, row.PeriodNumber);
        text += ',';
        text.append(row.Label.View());
        text += ',';
        text += FormatIsoDate(row.Date);
        for (const Extended value : Figures(row).Values) {
            text += ',';
            AppendMoney(text, value);
        }
        text += '\n';
        if (text.size() >= kCsvChunk) {
            out << text;
            text.clear();
        }
    }
    out << text;
    // Totals lines carry payments, principal and interest in their columns.
    auto totals = [&out](const std::string& label, Extended payments, Extended principal,
                         Extended interest) {
        out << ',' << label << ",," << Money(payments) << ',' << Money(principal) << ','
            << Money(interest) << ",,,,\n";
    };
    totals("Total", buffer.TotalPayments(), buffer.TotalPrincipal(), buffer.TotalInterest());
    if (year) {
        const TAmortTotals& t = year->Totals;
        totals("Annual " + year->Label, t.Payments, t.Principal, t.Interest);
        totals("Running " + year->Label, t.RunningPayments, t.RunningPrincipal, t.RunningInterest);
    }
}

} // namespace calvora::cli

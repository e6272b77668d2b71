#include "amortization/amort_schedule_csv.h"

#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "finance/translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace calvora {

namespace {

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
        text += PlainMoney(value);
}

void AppendNumber(std::string& text, long long number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end);
}

void AppendDigits(std::string& text, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    text.append(digits, static_cast<std::size_t>(width));
}

void AppendIsoDate(std::string& text, TDateTime date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    AppendDigits(text, year, 4);
    text += '-';
    AppendDigits(text, month, 2);
    text += '-';
    AppendDigits(text, day, 2);
}

// Rows are written in chunks of about this many bytes.
constexpr std::size_t kCsvChunk = 1 << 16;

} // namespace

std::string PlainMoney(Extended value) {
    if (!std::isfinite(value))
        throw ECalvoraError(
            TranslateText("TbufSimpleAmort", "The calculation gave no finite result."));
    if (std::fabs(value) < 0.005L)
        value = 0;
    char text[64];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    if (ec != std::errc())
        throw ECalvoraError(
            TranslateText("TbufSimpleAmort", "The calculation gave a result too large to show."));
    return std::string(text, end);
}

std::string IsoDate(TDateTime date) {
    std::string text;
    AppendIsoDate(text, date);
    return text;
}

void WriteScheduleCsv(std::ostream& out, const TbufSimpleAmort& buffer,
                      const TFiscalYearTotals* year) {
    out << "period,label,date,payment,principal,interest,balance,cumulative_payments,"
           "cumulative_principal,cumulative_interest\n";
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
        AppendIsoDate(text, row.Date);
        for (const Extended value : {row.Payment, row.Principal, row.Interest, row.Balance,
                                     static_cast<Extended>(row.CumulativePayments),
                                     static_cast<Extended>(row.CumulativePrincipal),
                                     static_cast<Extended>(row.CumulativeInterest)}) {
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
        out << ',' << label << ",," << PlainMoney(payments) << ',' << PlainMoney(principal) << ','
            << PlainMoney(interest) << ",,,,\n";
    };
    totals("Total", buffer.TotalPayments(), buffer.TotalPrincipal(), buffer.TotalInterest());
    if (year != nullptr) {
        const TAmortTotals& t = year->Totals;
        totals("Annual " + year->Label, t.Payments, t.Principal, t.Interest);
        totals("Running " + year->Label, t.RunningPayments, t.RunningPrincipal, t.RunningInterest);
    }
}

} // namespace calvora

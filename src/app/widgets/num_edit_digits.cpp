#include "app/widgets/num_edit_digits.h"

#include "persistence/number_text.h"

#include <algorithm>
#include <cmath>

namespace numedit {

TEzDigits SplitDigits(long double value, int decimals) {
    const int places = std::max(decimals, 0);
    const calvora::TDecimalDigits rounded =
        calvora::RoundToDecimals(std::isfinite(value) ? value : 0, places);
    const QString all = QString::fromStdString(rounded.Digits);
    TEzDigits digits;
    digits.Negative = value < 0;
    digits.Integer = all.left(rounded.IntegerDigits);
    digits.Decimals = all.mid(rounded.IntegerDigits);
    return digits;
}

long double JoinDigits(const TEzDigits& digits) {
    std::string text = digits.Integer.isEmpty() ? "0" : digits.Integer.toStdString();
    if (!digits.Decimals.isEmpty())
        text += '.' + digits.Decimals.toStdString();
    const long double magnitude = calvora::TextToFloat(text);
    return digits.Negative ? -magnitude : magnitude;
}

} // namespace numedit

#include "app/widgets/num_edit_format.h"

#include "app/widgets/num_edit_digits.h"
#include "persistence/masks_unit.h"
#include "persistence/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The text without the thousands separators of its integer part when they stand between
// groups of three digits; nothing when a separator stands anywhere else.
std::optional<QString> WithoutGrouping(const QString& text, const TEzNumberSymbols& symbols) {
    const QString& group = symbols.ThousandSeparator;
    if (group.isEmpty())
        return text;
    QString plain = text;
    // A blank separator often comes back from other programs as another kind of blank.
    if (group.size() == 1 && IsBlank(group.at(0))) {
        for (QChar& c : plain) {
            if (IsBlank(c))
                c = group.at(0);
        }
    }
    const bool hasSign = plain.startsWith(QLatin1Char('-')) || plain.startsWith(QLatin1Char('+'));
    const qsizetype start = hasSign ? 1 : 0;
    qsizetype end =
        symbols.DecimalSeparator.isEmpty() ? -1 : plain.indexOf(symbols.DecimalSeparator, start);
    if (end < 0)
        end = plain.size();
    const QStringList groups = plain.mid(start, end - start).split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        if (groups.size() > 1 && (i == 0 ? size < 1 || size > 3 : size != 3))
            return std::nullopt;
    }
    return plain.left(start) + groups.join(QString()) + plain.mid(end);
}

std::optional<long double> ReadFloat(const QString& text, const QString& decimalSeparator) {
    try {
        return calvora::TextToFloat(text.toStdString(), decimalSeparator.toStdString());
    } catch (const calvora::EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

namespace numedit {

TEzNumberSymbols SymbolsOf(const calvora::TNumberSymbols& symbols) {
    return {QString::fromStdString(symbols.DecimalSeparator),
            QString::fromStdString(symbols.ThousandSeparator),
            QString::fromStdString(symbols.CurrencySign)};
}

QString BuildMask(int digits, int decimals, bool useThousandSeparator) {
    const int width = std::max(digits, 1);
    QString integerPart;
    // Built from the right: the last place is "0", a comma before every third digit.
    for (int place = 0; place < width; ++place) {
        if (useThousandSeparator && place > 0 && place % 3 == 0)
            integerPart.prepend(QLatin1Char(','));
        integerPart.prepend(place == 0 ? QLatin1Char('0') : QLatin1Char('#'));
    }
    if (decimals > 0)
        integerPart += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return integerPart;
}

QString FormatValue(long double value, int decimals, bool useThousandSeparator,
                    const TEzNumberSymbols& symbols) {
    if (!std::isfinite(value)) {
        char text[16];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
        return QString::fromLatin1(text, ec == std::errc() ? end - text : 0);
    }
    const TEzDigits parts = SplitDigits(value, decimals);
    QString integerPart = parts.Integer;
    if (useThousandSeparator) {
        for (qsizetype at = integerPart.size() - 3; at > 0; at -= 3)
            integerPart.insert(at, symbols.ThousandSeparator);
    }
    QString text = integerPart;
    if (!parts.Decimals.isEmpty())
        text += symbols.DecimalSeparator + parts.Decimals;
    // A value that rounds to zero is shown without its sign.
    const bool showsNonZero = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    if (parts.Negative && showsNonZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString ExpandInfo(const QString& info, int spaces, bool leftOfNumber,
                   const QString& currencySign) {
    const qsizetype at = info.indexOf(QLatin1String("\\c"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return info;
    const QString blanks(std::max(spaces, 0), QLatin1Char(' '));
    const QString sign = leftOfNumber ? currencySign + blanks : blanks + currencySign;
    QString text = info;
    return text.replace(at, 2, sign);
}

QString PlainText(long double value, const QString& decimalSeparator) {
    return QString::fromStdString(calvora::FloatToText(value, decimalSeparator.toStdString()));
}

bool ParseNumber(const QString& text, const TEzNumberSymbols& symbols, long double& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    std::optional<long double> read;
    if (const std::optional<QString> regional = WithoutGrouping(trimmed, symbols))
        read = ReadFloat(*regional, symbols.DecimalSeparator);
    if (!read)
        read = ReadFloat(trimmed, QStringLiteral("."));
    if (!read)
        return false;
    value = *read;
    return true;
}

bool ParsePastedNumber(const QString& text, const TEzNumberSymbols& symbols,
                       const QStringList& decorations, long double& value) {
    QString plain = text.trimmed();
    bool parenthesised = false;
    if (plain.size() > 2 && plain.startsWith(QLatin1Char('(')) &&
        plain.endsWith(QLatin1Char(')'))) {
        parenthesised = true;
        plain = plain.mid(1, plain.size() - 2).trimmed();
    }
    QStringList strip = decorations;
    strip << symbols.CurrencySign << QStringLiteral("%");
    // Longer texts first, so that "US$" goes before "$".
    std::sort(strip.begin(), strip.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& part : strip) {
        const QString trimmedPart = part.trimmed();
        if (trimmedPart.isEmpty())
            continue;
        if (plain.startsWith(trimmedPart))
            plain = plain.mid(trimmedPart.size()).trimmed();
        else if (plain.endsWith(trimmedPart))
            plain.chop(trimmedPart.size());
        // A sign may stand before the currency sign: "-$5.00".
        else if (plain.size() > 1 && plain.at(0) == QLatin1Char('-') &&
                 plain.mid(1).startsWith(trimmedPart))
            plain = QLatin1Char('-') + plain.mid(1 + trimmedPart.size()).trimmed();
        plain = plain.trimmed();
    }
    long double read = 0;
    if (!ParseNumber(plain, symbols, read))
        return false;
    value = parenthesised ? -read : read;
    return true;
}

} // namespace numedit

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace calvora {
struct TNumberSymbols;
} // namespace calvora

// Formats of the numeric edit: one used while it has the focus, one while it has not.
// The number masks of the regional settings are copied into these field by field.
struct TEzEditFormat {
    int Digits = 8;   // digits of the integer part
    int Decimals = 2; // digits after the decimal point; 0 means none
    bool UseThousandSeparator = true;
    QString LeftInfo;  // drawn left of the number; "\c" stands for the currency sign
    QString RightInfo; // drawn right of the number
    QColor NegColor = QColor(Qt::red);
    int Spaces = 0; // blanks between the currency sign and the number

    bool operator==(const TEzEditFormat&) const = default;
};

struct TEzDisplayFormat : TEzEditFormat {
    QString ZeroValue; // shown instead of a zero value when not blank
    bool NegUseParens = false;

    bool operator==(const TEzDisplayFormat&) const = default;
};

// The regional characters the edit draws a number with and takes as the decimal key. The
// defaults are the built-in United States ones.
struct TEzNumberSymbols {
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandSeparator = QStringLiteral(","); // empty: no grouping character
    QString CurrencySign = QStringLiteral("$");

    bool operator==(const TEzNumberSymbols&) const = default;
};

// Every conversion here is independent of the process locale: the separators and the sign
// are only those passed in.
namespace numedit {

/// The symbols of the regional masks.
TEzNumberSymbols SymbolsOf(const calvora::TNumberSymbols& symbols);

/// Picture of a format, e.g. 9 digits and 2 decimals with grouping give "###,###,##0.00".
QString BuildMask(int digits, int decimals, bool useThousandSeparator);

/// The value as the mask shows it, rounded half away from zero, with the given separators.
QString FormatValue(long double value, int decimals, bool useThousandSeparator,
                    const TEzNumberSymbols& symbols);

/// LeftInfo/RightInfo with "\c" (any case) replaced by the currency sign and the
/// blanks of `spaces` put on the number's side of the sign.
QString ExpandInfo(const QString& info, int spaces, bool leftOfNumber, const QString& currencySign);

/// The value as plain text without any grouping (up to 15 significant digits), with the
/// regional decimal separator, as put on the clipboard.
QString PlainText(long double value, const QString& decimalSeparator);

/// Reads clipboard text as a number: the regional separators (grouping in threes), else
/// plain notation with a "." decimal point.
bool ParseNumber(const QString& text, const TEzNumberSymbols& symbols, long double& value);

/// Reads a number as the program and other programs copy it: ParseNumber after taking
/// away the currency sign, "%", the field's own left and right texts (`decorations`) and
/// the blanks round them; a number in parentheses is negative ("($12.00)").
bool ParsePastedNumber(const QString& text, const TEzNumberSymbols& symbols,
                       const QStringList& decorations, long double& value);

} // namespace numedit

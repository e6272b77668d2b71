#pragma once

#include <QtGlobal>

// String-table texts of the numeric edit: why a keystroke or a paste was refused. Kept in
// English and shown in the interface language (context "TqvNumEdit").
namespace numedittext {

inline constexpr const char* kNotANumber =
    QT_TRANSLATE_NOOP("TqvNumEdit", "Only a number can be pasted here.");
inline constexpr const char* kNoNegatives =
    QT_TRANSLATE_NOOP("TqvNumEdit", "This field takes no negative numbers.");
inline constexpr const char* kTooManyDigits =
    QT_TRANSLATE_NOOP("TqvNumEdit", "The number has more digits than this field holds.");
inline constexpr const char* kTooManyDecimals =
    QT_TRANSLATE_NOOP("TqvNumEdit", "The number has more decimals than this field takes.");
inline constexpr const char* kFieldFull = QT_TRANSLATE_NOOP("TqvNumEdit", "The field is full.");
inline constexpr const char* kNotAccepted =
    QT_TRANSLATE_NOOP("TqvNumEdit", "Only digits, the decimal key and \"-\" are taken here.");

} // namespace numedittext

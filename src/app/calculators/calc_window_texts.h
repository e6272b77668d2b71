#pragma once

#include <QCoreApplication>
#include <QString>

// String-table texts shared by the calculator windows (and by the refinance window's
// buttons and options). Captions carry "&" before their accelerator letter. Each is kept in
// English and shown through Tr(), which looks it up under the context "CalcWindowTexts".
namespace calctext {

inline constexpr const char* kContext = "CalcWindowTexts";

// A text of this table in the interface language.
inline QString Tr(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

inline constexpr const char* kCalculatorPage = QT_TRANSLATE_NOOP("CalcWindowTexts", "Calculator");
inline constexpr const char* kOptionsPage = QT_TRANSLATE_NOOP("CalcWindowTexts", "Options");
inline constexpr const char* kUnknownHelp =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Enter a '0' (zero) for one unknown value above.");
inline constexpr const char* kOutOfRange =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Value is not within required range");
inline constexpr const char* kResetSize =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "R&eset to default size");
inline constexpr const char* kSolvedMarker = "*";
// A result field before the first calculation of the values shown.
inline constexpr const char* kNotCalculated =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "not calculated");
// After a failed calculation that Print or Copy started because the values had changed.
inline constexpr const char* kNotPrinted = QT_TRANSLATE_NOOP(
    "CalcWindowTexts", "Nothing was printed: the values changed since the last calculation.");
inline constexpr const char* kNotCopied = QT_TRANSLATE_NOOP(
    "CalcWindowTexts", "Nothing was copied: the values changed since the last calculation.");

// Options page.
inline constexpr const char* kOpensGroup =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "When Calculator Opens use:");
inline constexpr const char* kDefaultsGroup = QT_TRANSLATE_NOOP("CalcWindowTexts", "Defaults are:");
inline constexpr const char* kLocalGroup = QT_TRANSLATE_NOOP("CalcWindowTexts", "Local Defaults");
inline constexpr const char* kLastEntered =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Last entered calculation");
inline constexpr const char* kDefaults = QT_TRANSLATE_NOOP("CalcWindowTexts", "Defaults");
inline constexpr const char* kLocal = QT_TRANSLATE_NOOP("CalcWindowTexts", "Local");
inline constexpr const char* kGlobal = QT_TRANSLATE_NOOP("CalcWindowTexts", "Global");
inline constexpr const char* kPublishers = QT_TRANSLATE_NOOP("CalcWindowTexts", "Publisher's");

// Buttons: caption, hint.
inline constexpr const char* kCalc = QT_TRANSLATE_NOOP("CalcWindowTexts", "&Calc");
inline constexpr const char* kCalcHint = QT_TRANSLATE_NOOP("CalcWindowTexts", "Calculate [Alt][C]");
inline constexpr const char* kClose = QT_TRANSLATE_NOOP("CalcWindowTexts", "Close");
inline constexpr const char* kCloseHint = QT_TRANSLATE_NOOP("CalcWindowTexts", "Close [Esc]");
inline constexpr const char* kHelp = QT_TRANSLATE_NOOP("CalcWindowTexts", "&Help");
inline constexpr const char* kHelpHint = QT_TRANSLATE_NOOP("CalcWindowTexts", "Help [F1]");
inline constexpr const char* kPrint = QT_TRANSLATE_NOOP("CalcWindowTexts", "&Print");
inline constexpr const char* kPrintHint = QT_TRANSLATE_NOOP("CalcWindowTexts", "Print");
inline constexpr const char* kPrintScheduleHint =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Print schedule [Ctrl][P]");
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("CalcWindowTexts", "Cop&y");
inline constexpr const char* kCopyHint = QT_TRANSLATE_NOOP("CalcWindowTexts", "Copy to clipboard.");
inline constexpr const char* kReset = QT_TRANSLATE_NOOP("CalcWindowTexts", "R&eset");
inline constexpr const char* kResetHint =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Reset - Clear all values.");
inline constexpr const char* kUndo = QT_TRANSLATE_NOOP("CalcWindowTexts", "&Undo");
inline constexpr const char* kUndoHint =
    QT_TRANSLATE_NOOP("CalcWindowTexts", "Undo changes since last calculation.");

// Help topics of the buttons.
inline constexpr int kCalcTopic = 118;
inline constexpr int kCloseTopic = 381;
inline constexpr int kHelpTopic = 24;
inline constexpr int kPrintTopic = 26;
inline constexpr int kCopyTopic = 27;
inline constexpr int kResetTopic = 19;
inline constexpr int kUndoTopic = 28;

} // namespace calctext

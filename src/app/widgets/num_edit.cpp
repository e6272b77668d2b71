/*
 * Provides a hand-painted, right-aligned numeric field whose value is built key by key rather than
 * edited as free text. Keys go through keyPressEvent to typeCharacter, which hands off to
 * typeDigit, typeBackspace or typeMinus. These split the value into digit strings, change one
 * part, join it back and report the result through changeValue. Shared state drives each step:
 * m_focusValue holds the value that Escape restores, m_editingStarted decides whether a digit
 * replaces or extends the value, and m_decimalMode with m_decimalIndex picks the decimal that is
 * overwritten. m_pendingMinus holds a sign typed on zero. The edit format applies while the field
 * has focus and the display format otherwise.
 */
#include "app/widgets/num_edit.h"

#include "app/widgets/num_edit_accessible.h"
#include "app/widgets/num_edit_digits.h"
#include "app/widgets/num_edit_texts.h"
#include "persistence/masks_unit.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

// Heights below 31 give 2 pixels, heights from 31 to 60 give 3, and anything taller gives 4; for
// example, a 24-pixel field gets a 2-pixel caret.
int CaretThickness(int height) {
    if (height < 31)
        return 2;
    if (height < 61)
        return 3;
    return 4;
}

} // namespace

TqvNumEdit::TqvNumEdit(QWidget* parent, const calvora::TMasks* masks)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // With input methods off, characters arrive as key events and pass through the filtering in
    // keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    InstallNumEditAccessibility();
    // Without masks, the field keeps its default symbols until setSymbols is called.
    if (masks != nullptr)
        m_symbols = numedit::SymbolsOf(masks->Symbols());
}

// Unlike changeValue, this also resets m_focusValue, so a later Escape returns to a value set from
// code. An equal value returns early with no signal.
void TqvNumEdit::setNumericValue(long double value) {
    if (value == m_value)
        return;
    m_value = value;
    m_focusValue = value;
    update();
    emit valueChanged(static_cast<double>(m_value));
    AnnounceNumEditValue(this);
}

// Used for typed changes: the value at focus stays as it was for Escape, and no repaint is asked
// for, so callers call update() themselves.
void TqvNumEdit::changeValue(long double value) {
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(static_cast<double>(m_value));
    AnnounceNumEditValue(this);
}

void TqvNumEdit::setEditFormat(const TEzEditFormat& format) {
    // A digit count below 1 keeps the previous count rather than taking the new one.
    const int digits = format.Digits < 1 ? m_editFormat.Digits : format.Digits;
    m_editFormat = format;
    m_editFormat.Digits = digits;
    // This keeps the decimal cursor inside the new decimals. For example, switching from 4
    // decimals at index 3 to 2 decimals moves it to index 1, and 0 decimals gives index 0.
    m_decimalIndex = std::min(m_decimalIndex, std::max(m_editFormat.Decimals - 1, 0));
    update();
}

void TqvNumEdit::setDisplayFormat(const TEzDisplayFormat& format) {
    const int digits = format.Digits < 1 ? m_displayFormat.Digits : format.Digits;
    m_displayFormat = format;
    m_displayFormat.Digits = digits;
    update();
}

void TqvNumEdit::setSymbols(const TEzNumberSymbols& symbols) {
    m_symbols = symbols;
    update();
}

void TqvNumEdit::setFormats(int digits, int decimals, const QString& leftInfo,
                            const QString& rightInfo, int spaces, bool useThousandSeparator) {
    TEzEditFormat edit = m_editFormat;
    edit.Digits = digits;
    edit.Decimals = decimals;
    edit.LeftInfo = leftInfo;
    edit.RightInfo = rightInfo;
    edit.Spaces = spaces;
    edit.UseThousandSeparator = useThousandSeparator;
    TEzDisplayFormat display = m_displayFormat;
    // The edit part of the display format is overwritten through its base class, which also copies
    // the edit format's NegColor; the next line restores the display format's own colour.
    static_cast<TEzEditFormat&>(display) = edit;
    display.NegColor = m_displayFormat.NegColor;
    setEditFormat(edit);
    setDisplayFormat(display);
}

void TqvNumEdit::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    update();
}

void TqvNumEdit::setUnknownValue(const QString& text) {
    // Fields that do not allow an unknown value ignore this call entirely.
    if (!m_allowUnknown)
        return;
    // The infos are set aside only when moving from no unknown text to some. A second unknown text
    // therefore cannot overwrite the saved infos with the already-cleared ones, and the branch
    // below restores them only when moving back to none.
    if (!text.isEmpty() && m_unknownValue.isEmpty()) {
        m_asideLeft[0] = m_editFormat.LeftInfo;
        m_asideLeft[1] = m_displayFormat.LeftInfo;
        m_asideRight[0] = m_editFormat.RightInfo;
        m_asideRight[1] = m_displayFormat.RightInfo;
        m_editFormat.LeftInfo.clear();
        m_displayFormat.LeftInfo.clear();
        m_editFormat.RightInfo.clear();
        m_displayFormat.RightInfo.clear();
    } else if (text.isEmpty() && !m_unknownValue.isEmpty()) {
        m_editFormat.LeftInfo = m_asideLeft[0];
        m_displayFormat.LeftInfo = m_asideLeft[1];
        m_editFormat.RightInfo = m_asideRight[0];
        m_displayFormat.RightInfo = m_asideRight[1];
    }
    m_unknownValue = text;
    update();
}

const TEzEditFormat& TqvNumEdit::activeFormat() const {
    if (hasFocus())
        return m_editFormat;
    return m_displayFormat;
}

QString TqvNumEdit::valueText() const {
    // A shown unknown text takes the place of the number in either format.
    if (m_allowUnknown && !m_unknownValue.isEmpty())
        return m_unknownValue;
    if (hasFocus())
        return numedit::FormatValue(m_value, m_editFormat.Decimals,
                                    m_editFormat.UseThousandSeparator, m_symbols);
    // The zero text replaces 0 only while the field lacks focus and only when it is not blank.
    if (m_value == 0 && !m_displayFormat.ZeroValue.trimmed().isEmpty())
        return m_displayFormat.ZeroValue;
    return numedit::FormatValue(m_value, m_displayFormat.Decimals,
                                m_displayFormat.UseThousandSeparator, m_symbols);
}

QString TqvNumEdit::maskText() const {
    return numedit::BuildMask(m_editFormat.Digits, m_editFormat.Decimals,
                              m_editFormat.UseThousandSeparator);
}

void TqvNumEdit::setTextInsteadOfValue(const QString& text) {
    if (text == m_insteadOfValue)
        return;
    m_insteadOfValue = text;
    update();
    AnnounceNumEditValue(this);
}

QString TqvNumEdit::displayText() const {
    // A text set instead of the value overrides everything, including an unknown text and the
    // infos.
    if (!m_insteadOfValue.isEmpty())
        return m_insteadOfValue;
    const TEzEditFormat& format = activeFormat();
    QString number = valueText();
    const QString left =
        numedit::ExpandInfo(format.LeftInfo, format.Spaces, true, m_symbols.CurrencySign);
    const QString right =
        numedit::ExpandInfo(format.RightInfo, format.Spaces, false, m_symbols.CurrencySign);
    // Parentheses apply only without focus. For example, a number of "-12.50" is shown as "(" +
    // left + "12.50" + right + ")" with the minus dropped.
    if (!hasFocus() && m_displayFormat.NegUseParens && m_value < 0 &&
        number.startsWith(QLatin1Char('-')))
        return QLatin1Char('(') + left + number.mid(1) + right + QLatin1Char(')');
    // A minus typed on a zero value is shown before any digit exists, so the user can see it has
    // been taken.
    if (m_value == 0 && m_pendingMinus)
        number.prepend(QLatin1Char('-'));
    return left + number + right;
}

QSize TqvNumEdit::sizeHint() const {
    // The width is fixed at 121; the height is the font height plus 10, never less than 24.
    const int height = std::max(24, fontMetrics().height() + 10);
    return {121, height};
}

QSize TqvNumEdit::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6, sizeHint().height()};
}

// ---- keyboard -----------------------------------------------------------------------------

void TqvNumEdit::keyPressEvent(QKeyEvent* event) {
    // Keypad and group-switch flags are removed, so keypad keys and layouts that use group
    // switching compare as plain keys and modifiers.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int key = event->key();

    // Copying comes before the read-only check, so it also works on read-only fields.
    if ((mods == Qt::ControlModifier && key == Qt::Key_C) ||
        (mods == Qt::ControlModifier && key == Qt::Key_Insert)) {
        copyToClipboard();
        return;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        selectAll();
        return;
    }
    if ((mods == Qt::ControlModifier && key == Qt::Key_V) ||
        (mods == Qt::ShiftModifier && key == Qt::Key_Insert)) {
        if (!m_readOnly)
            pasteFromClipboard();
        return;
    }
    // When Enter is not used to move focus, it is ignored so that it propagates to the parent, for
    // example to trigger a dialog's default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_highlight = false;
        update();
        if (m_tabOnEnterKey)
            focusNextChild();
        else
            event->ignore();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape first undoes edits since focus. Only when nothing has changed does it pass the
        // key on to the window.
        if (!m_readOnly && (m_value != m_focusValue || m_editingStarted)) {
            m_editingStarted = false;
            m_decimalMode = false;
            m_pendingMinus = false;
            m_highlight = true;
            changeValue(m_focusValue);
            update();
            return;
        }
        event->ignore();
        return;
    }
    // On a read-only field, every key not handled above propagates to the parent.
    if (m_readOnly) {
        event->ignore();
        return;
    }
    // Delete clears the value to 0 but leaves m_editingStarted as it is.
    if (key == Qt::Key_Delete && mods == Qt::NoModifier) {
        m_highlight = false;
        m_decimalMode = false;
        m_pendingMinus = false;
        changeValue(0);
        update();
        return;
    }
    // Insert turns off the selection, so that the next digit extends the current value instead of
    // replacing it.
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        m_highlight = false;
        m_editingStarted = true;
        update();
        return;
    }
    if (key == Qt::Key_Backspace) {
        // Backspace goes through typeCharacter as character 0x08, so it shares the acceptance
        // check and the clearing of an unknown text.
        typeCharacter(QChar(0x08));
        return;
    }
    // The keypad's decimal key always means the decimal separator, whatever it prints.
    if ((key == Qt::Key_Period || key == Qt::Key_Comma) &&
        (event->modifiers() & Qt::KeypadModifier) && !m_symbols.DecimalSeparator.isEmpty()) {
        typeCharacter(m_symbols.DecimalSeparator.at(0));
        return;
    }
    const QString text = event->text();
    // Only single printable characters typed without Ctrl or Alt are treated as typing; anything
    // else falls through to be ignored.
    if (text.size() == 1 && text.at(0).isPrint() && !(mods & Qt::ControlModifier) &&
        !(mods & Qt::AltModifier)) {
        typeCharacter(text.at(0));
        return;
    }
    // Function keys, arrows and shortcuts belong to the window (F1 help, Alt accelerators).
    event->ignore();
}

bool TqvNumEdit::isDecimalSeparator(QChar ch) const {
    return !m_symbols.DecimalSeparator.isEmpty() && ch == m_symbols.DecimalSeparator.at(0);
}

void TqvNumEdit::typeCharacter(QChar ch) {
    // The letter U (in either case) counts only on fields that allow an unknown value; any other
    // character is refused with a beep and a tooltip.
    const bool accepted = ch.isDigit() || isDecimalSeparator(ch) || ch == QLatin1Char('-') ||
                          ch == QChar(0x08) ||
                          (m_allowUnknown && (ch == QLatin1Char('U') || ch == QLatin1Char('u')));
    if (!accepted) {
        refuse(numedittext::kNotAccepted);
        return;
    }
    m_highlight = false;
    // Any accepted character other than U clears a shown unknown text first, which restores the
    // saved infos.
    if (m_allowUnknown && !m_unknownValue.isEmpty() && ch.toUpper() != QLatin1Char('U'))
        setUnknownValue(QString());

    if (ch.isDigit()) {
        typeDigit(ch.digitValue());
    } else if (ch == QChar(0x08)) {
        typeBackspace();
    } else if (isDecimalSeparator(ch)) {
        m_editingStarted = true;
        // The separator toggles decimal mode. With no decimals in the format it only marks editing
        // as started.
        if (m_decimalMode) {
            m_decimalMode = false;
        } else if (m_editFormat.Decimals > 0) {
            m_decimalMode = true;
            m_decimalIndex = 0;
        }
    } else if (ch == QLatin1Char('-')) {
        typeMinus();
    } else {
        // U shows the translated "Unknown" and sets the value to 0.
        setUnknownValue(tr("Unknown"));
        changeValue(0);
    }
    update();
}

void TqvNumEdit::typeDigit(int digit) {
    // The first digit after focusing replaces the value, later ones extend it.
    const long double base = m_editingStarted ? m_value : 0;
    m_editingStarted = true;
    const int decimals = m_editFormat.Decimals;
    TEzDigits parts = numedit::SplitDigits(base, decimals);
    const QString mask = maskText();
    // Decimal digits overwrite the current position, and the index stops on the last decimal. For
    // example, with 2 decimals, typing 1, 2, 3 after the separator gives .1, then .12, then .13.
    if (m_decimalMode && decimals > 0) {
        parts.Decimals[m_decimalIndex] = QChar('0' + digit);
        m_decimalIndex = std::min(m_decimalIndex + 1, decimals - 1);
    } else if (mask == QLatin1String("0") || mask.startsWith(QLatin1String("0."))) {
        parts.Integer = QChar('0' + digit);
    } else {
        // Measured in the mask's own one-character separators, so that the field holds as
        // many digits in every region.
        const QString shown = numedit::FormatValue(
            base, decimals, m_editFormat.UseThousandSeparator, TEzNumberSymbols{});
        // The value is formatted without symbols so its length can be compared with the mask. A
        // base that already fills the mask is kept as the value, and the digit is refused.
        if (shown.size() >= mask.size()) {
            changeValue(base);
            refuse(numedittext::kFieldFull);
            return;
        }
        // A lone leading zero is dropped, so typing 5 on 0 gives 5 rather than 05.
        parts.Integer =
            (parts.Integer == QLatin1String("0") ? QString() : parts.Integer) + QChar('0' + digit);
    }
    long double value = numedit::JoinDigits(parts);
    // A minus typed on zero is applied to the first digit that follows, and then cleared.
    if (m_pendingMinus) {
        value = -value;
        m_pendingMinus = false;
    }
    changeValue(value);
}

void TqvNumEdit::typeBackspace() {
    m_editingStarted = true;
    // In decimal mode, Backspace zeroes the current decimal and steps back, leaving decimal mode
    // at the first decimal. Otherwise it drops the last integer digit: 123.45 becomes 12.45.
    TEzDigits parts = numedit::SplitDigits(m_value, m_editFormat.Decimals);
    if (m_decimalMode && !parts.Decimals.isEmpty()) {
        parts.Decimals[m_decimalIndex] = QLatin1Char('0');
        if (m_decimalIndex == 0)
            m_decimalMode = false;
        else
            --m_decimalIndex;
    } else {
        parts.Integer.chop(1);
    }
    const long double value = numedit::JoinDigits(parts);
    // Once the value reaches zero, a pending minus no longer has a number to apply to, so it is
    // dropped.
    if (value == 0)
        m_pendingMinus = false;
    changeValue(value);
}

void TqvNumEdit::typeMinus() {
    if (!m_acceptNegatives) {
        refuse(numedittext::kNoNegatives);
        return;
    }
    const long double base = m_editingStarted ? m_value : 0;
    m_editingStarted = true;
    // On zero, a minus only toggles the pending sign. On any other value it flips the sign: 7
    // becomes -7, and -7 becomes 7.
    if (base == 0)
        m_pendingMinus = !m_pendingMinus;
    changeValue(base == 0 ? 0 : -base);
}

void TqvNumEdit::copyToClipboard() const {
    // The value is copied through numedit::PlainText with only the decimal separator, not the
    // displayed text with its infos.
    QApplication::clipboard()->setText(numedit::PlainText(m_value, m_symbols.DecimalSeparator));
}

void TqvNumEdit::pasteFromClipboard() {
    long double pasted = 0;
    // The field's own texts as shown ("$", "%", "€") may come with the number.
    const QStringList decorations = {
        numedit::ExpandInfo(m_editFormat.LeftInfo, 0, true, m_symbols.CurrencySign),
        numedit::ExpandInfo(m_editFormat.RightInfo, 0, false, m_symbols.CurrencySign)};
    if (!numedit::ParsePastedNumber(QApplication::clipboard()->text(), m_symbols, decorations,
                                    pasted)) {
        refuse(numedittext::kNotANumber);
        return;
    }
    if (const char* reason = pasteRefusal(pasted)) {
        refuse(reason);
        return;
    }
    m_highlight = false;
    m_editingStarted = true;
    m_pendingMinus = false;
    changeValue(pasted);
    update();
}

// The checks run in this order: sign, integer digit count (Digits, at least 1), then lost
// decimals. For example, with 2 decimals, 1.234 is kept as 1.23, which differs by more than the
// tolerance and is refused.
const char* TqvNumEdit::pasteRefusal(long double value) const {
    if (value < 0 && !m_acceptNegatives)
        return numedittext::kNoNegatives;
    const int decimals = std::max(m_editFormat.Decimals, 0);
    const TEzDigits digits = numedit::SplitDigits(value, decimals);
    if (digits.Integer.size() > std::max(m_editFormat.Digits, 1))
        return numedittext::kTooManyDigits;
    const long double kept = numedit::JoinDigits(digits);
    if (std::fabs(kept - value) > 1e-9L * std::max(1.0L, std::fabs(value)))
        return numedittext::kTooManyDecimals;
    return nullptr;
}

void TqvNumEdit::refuse(const char* reason) {
    // The reason is stored untranslated and translated here. The translated text appears as a
    // tooltip just below the field's bottom-left corner, and is also passed out through
    // inputRefused.
    m_lastRefusal = tr(reason);
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), m_lastRefusal, this);
    emit inputRefused(m_lastRefusal);
}

// After this, the whole value shows as selected, and the next digit replaces it instead of
// extending it.
void TqvNumEdit::selectAll() {
    m_highlight = true;
    m_editingStarted = false;
    m_decimalMode = false;
    m_pendingMinus = false;
    update();
}

// ---- focus and mouse ----------------------------------------------------------------------

void TqvNumEdit::focusInEvent(QFocusEvent* event) {
    // The value at focus is recorded here so that Escape can return to it. A pending minus is
    // cleared on focus out rather than here.
    m_focusValue = m_value;
    m_editingStarted = false;
    m_decimalMode = false;
    m_highlight = true;
    QWidget::focusInEvent(event);
    update();
}

void TqvNumEdit::focusOutEvent(QFocusEvent* event) {
    m_highlight = false;
    m_pendingMinus = false;
    m_decimalMode = false;
    QWidget::focusOutEvent(event);
    update();
    // editingFinished is emitted on every focus loss, after the base class has handled the event,
    // whether or not the value changed.
    emit editingFinished();
}

void TqvNumEdit::mousePressEvent(QMouseEvent* event) {
    // Every click selects the whole value, so that typing replaces it, whether the click
    // gave the field the focus or it had it already; Insert lets typing extend it instead.
    if (event->button() == Qt::LeftButton && !m_readOnly)
        selectAll();
    QWidget::mousePressEvent(event);
}

void TqvNumEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click selects the value just like selectAll, except that it does not clear a
    // pending minus.
    m_highlight = true;
    m_editingStarted = false;
    m_decimalMode = false;
    update();
    QWidget::mouseDoubleClickEvent(event);
}

void TqvNumEdit::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the left button keeps the whole value selected, so the next digit replaces it.
    if (event->buttons() & Qt::LeftButton) {
        m_highlight = true;
        m_editingStarted = false;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TqvNumEdit::changeEvent(QEvent* event) {
    // A shown "Unknown" follows the interface language; the refusal already shown stays.
    if (event->type() == QEvent::LanguageChange && m_allowUnknown && !m_unknownValue.isEmpty()) {
        m_unknownValue = tr("Unknown");
        update();
    }
    QWidget::changeEvent(event);
}

// ---- painting -----------------------------------------------------------------------------

int TqvNumEdit::caretIndex(const QString& number, int valueStart) const {
    const qsizetype point =
        m_symbols.DecimalSeparator.isEmpty() ? -1 : number.indexOf(m_symbols.DecimalSeparator);
    if (m_decimalMode && point >= 0)
        return valueStart + static_cast<int>(point) + 1 + m_decimalIndex;
    if (point > 0)
        return valueStart + static_cast<int>(point) - 1;
    return valueStart + static_cast<int>(number.size()) - 1;
}

void TqvNumEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (m_readOnly)
        frame.state |= QStyle::State_ReadOnly;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);

    // The text is inset by the frame width (at least 1) plus 5 pixels on each side.
    const int pad = std::max(frame.lineWidth, 1) + 5;
    const QRect area = rect().adjusted(pad, 0, -pad, 0);
    const QString text = displayText();
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    // The text is right-aligned: its left edge is measured back from the right edge of the padded
    // area.
    const int left = area.right() + 1 - textWidth;
    // The baseline centres the font's ascent and descent vertically in the field.
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;

    const bool negative = m_value < 0;
    const TEzEditFormat& format = activeFormat();
    QColor textColor = palette().color(QPalette::Text);
    if (!isEnabled())
        textColor = palette().color(QPalette::Disabled, QPalette::Text);
    else if (negative)
        textColor = format.NegColor;
    // The selection box surrounds the whole text. A negative value keeps its negative colour even
    // while selected.
    if (m_highlight && hasFocus()) {
        const QRect selection(left - 1, baseline - metrics.ascent() - 1, textWidth + 2,
                              metrics.height() + 2);
        painter.fillRect(selection, palette().color(QPalette::Highlight));
        if (!negative)
            textColor = palette().color(QPalette::HighlightedText);
    }
    painter.setPen(textColor);
    painter.drawText(left, baseline, text);

    // The caret is drawn only while an editable, focused field shows a number, not an unknown text
    // or a text set instead of the value.
    if (hasFocus() && !m_readOnly && !(m_allowUnknown && !m_unknownValue.isEmpty()) &&
        m_insteadOfValue.isEmpty()) {
        const QString number = valueText();
        // lastIndexOf finds the number after the left info. If the number is not found, the search
        // starts from position 0.
        const qsizetype numberAt = text.lastIndexOf(number);
        const int index = caretIndex(number, static_cast<int>(std::max<qsizetype>(numberAt, 0)));
        if (index >= 0 && index < text.size()) {
            const int x = left + metrics.horizontalAdvance(text.left(index));
            // The caret underlines one character and is at least 2 pixels wide, drawn 2 pixels
            // below the baseline.
            const int width = std::max(metrics.horizontalAdvance(text.at(index)), 2);
            const int thickness = CaretThickness(height());
            painter.fillRect(QRect(x, baseline + 2, width, thickness), textColor);
        }
    }
}

/*
 * Gives the shell its message boxes in two forms. UserPrompts builds a modal QMessageBox with the
 * application title and the text passed through UiText, and returns the button that closed it.
 * ConsolePrompts overrides every prompt to write the text to its stream instead, one prefixed line
 * per line of text, and answers at once without waiting.
 */
#include "app/shell/user_prompts.h"

#include "app/widgets/ui_text.h"

#include <ostream>

namespace {

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, AppTitle(), UiText(text), buttons, parent);
    // exec() runs the box modally and returns the pressed button's value, which is cast back to
    // the button enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void UserPrompts::inform(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void UserPrompts::warn(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void UserPrompts::fail(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool UserPrompts::ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                      QMessageBox::StandardButton yes) {
    return Show(parent, QMessageBox::Information, text, buttons) == yes;
}

QMessageBox::StandardButton UserPrompts::choose(QWidget* parent, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton) {
    QMessageBox box(QMessageBox::Question, AppTitle(), UiText(text), buttons, parent);
    // Escape only maps to Cancel when Cancel is among the offered buttons; otherwise the box keeps
    // its default Escape handling.
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ConsolePrompts::inform(QWidget*, const QString& text) {
    write(text);
}

void ConsolePrompts::warn(QWidget*, const QString& text) {
    write(text);
}

void ConsolePrompts::fail(QWidget*, const QString& text) {
    write(text);
}

bool ConsolePrompts::ask(QWidget*, const QString& text, QMessageBox::StandardButtons,
                         QMessageBox::StandardButton) {
    write(text);
    // Nobody can answer, so ask() always reports that `yes` was not pressed.
    return false;
}

QMessageBox::StandardButton ConsolePrompts::choose(QWidget*, const QString& text,
                                                   QMessageBox::StandardButtons,
                                                   QMessageBox::StandardButton unattended) {
    write(text);
    // The caller's `unattended` answer is returned as given, even if it is not among `buttons`.
    return unattended;
}

void ConsolePrompts::write(const QString& text) {
    // Catalogue texts break lines the Windows way, or with a lone CR.
    QString lines = text;
    // CRLF is replaced first, so that each pair becomes one break before any lone CR is turned
    // into its own break.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Blank lines, including those left by consecutive breaks, are dropped rather than written as
    // an empty prefixed line.
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m_out << "Calvora: " << line.toStdString() << '\n';
    // Flushing after each message puts the output on the stream before the run goes on.
    m_out.flush();
}

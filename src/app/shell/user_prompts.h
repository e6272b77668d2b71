#pragma once

#include <iosfwd>

#include <QMessageBox>
#include <QString>

class QWidget;

// The message boxes the shell shows. Windows talk to the prompts of their context so tests
// can answer for the user; this base shows Qt message boxes captioned with the application
// title.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual void inform(QWidget* parent, const QString& text);
    virtual void warn(QWidget* parent, const QString& text);
    virtual void fail(QWidget* parent, const QString& text);
    // An information box with the given buttons; true when `yes` was pressed.
    virtual bool ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton yes);
    // A question box with the given buttons; the button pressed (Escape or closing the box
    // gives Cancel when offered). `unattended` is the answer of a run nobody watches.
    virtual QMessageBox::StandardButton choose(QWidget* parent, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton unattended);
};

// Prompts of a run nobody watches: every message goes to a stream as lines starting with
// "Calvora: " and every question is answered with its other button, so nothing waits for a
// hand on the keyboard.
class ConsolePrompts : public UserPrompts {
public:
    explicit ConsolePrompts(std::ostream& out)
        : m_out(out) {}

    void inform(QWidget* parent, const QString& text) override;
    void warn(QWidget* parent, const QString& text) override;
    void fail(QWidget* parent, const QString& text) override;
    bool ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton yes) override;
    QMessageBox::StandardButton choose(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton unattended) override;

private:
    void write(const QString& text);

    std::ostream& m_out;
};

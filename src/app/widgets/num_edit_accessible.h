#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TqvNumEdit;

// What assistive technology learns of a numeric edit: an editable text whose name is its
// accessible name or the caption of the label it is the buddy of, whose value text is what
// the field shows (with its currency and percent texts) and whose numeric value is the
// number it holds.
class TqvNumEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TqvNumEditAccessible(TqvNumEdit* edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TqvNumEdit* edit() const;
};

// Makes QAccessible build the interface above for every numeric edit. Safe to call more than
// once; the numeric edit calls it when the first one is made.
void InstallNumEditAccessibility();

// Tells assistive technology that the edit's value (and so its text) changed.
void AnnounceNumEditValue(TqvNumEdit* edit);

// Where announcements go: QAccessible::updateAccessibility, which passes them on only while
// a screen reader listens. A test installs its own receiver; null restores the default.
using NumEditAnnouncer = void (*)(QAccessibleEvent* event);
void InstallNumEditAnnouncer(NumEditAnnouncer announcer);

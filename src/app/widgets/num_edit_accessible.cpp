#include "app/widgets/num_edit_accessible.h"

#include "app/widgets/num_edit.h"

#include <cmath>
#include <mutex>

#include <QLabel>

namespace {

NumEditAnnouncer g_announcer = &QAccessible::updateAccessibility;

QAccessibleInterface* NumEditFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TqvNumEdit") || object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* edit = qobject_cast<TqvNumEdit*>(object);
    if (edit == nullptr)
        return nullptr;
    // QAccessible takes the interface into its cache and deletes it with the widget.
    return new TqvNumEditAccessible(edit);
}

// The caption of the label whose buddy is `widget`, without its mnemonic mark.
QString BuddyCaption(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr)
        return {};
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != widget)
            continue;
        QString caption = label->text();
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption.at(i) == QLatin1Char('&'))
                caption.remove(i, 1); // "&&" keeps one "&"
        return caption.trimmed();
    }
    return {};
}

} // namespace

TqvNumEditAccessible::TqvNumEditAccessible(TqvNumEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

TqvNumEdit* TqvNumEditAccessible::edit() const {
    return static_cast<TqvNumEdit*>(widget());
}

QAccessible::State TqvNumEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    return state;
}

QString TqvNumEditAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        const QString name = edit()->accessibleName();
        return name.isEmpty() ? BuddyCaption(edit()) : name;
    }
    case QAccessible::Value:
        return edit()->displayText();
    default:
        return QAccessibleWidget::text(t);
    }
}

void* TqvNumEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TqvNumEditAccessible::currentValue() const {
    return edit()->value();
}

void TqvNumEditAccessible::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number) && !edit()->isReadOnly())
        edit()->setValue(number);
}

QVariant TqvNumEditAccessible::maximumValue() const {
    return std::pow(10.0, edit()->editFormat().Digits) - 1.0;
}

QVariant TqvNumEditAccessible::minimumValue() const {
    return edit()->acceptNegatives() ? -maximumValue().toDouble() : 0.0;
}

QVariant TqvNumEditAccessible::minimumStepSize() const {
    return std::pow(10.0, -edit()->editFormat().Decimals);
}

void InstallNumEditAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&NumEditFactory); });
}

void AnnounceNumEditValue(TqvNumEdit* edit) {
    QAccessibleValueChangeEvent event(edit, edit->value());
    g_announcer(&event);
}

void InstallNumEditAnnouncer(NumEditAnnouncer announcer) {
    g_announcer = announcer != nullptr ? announcer : &QAccessible::updateAccessibility;
}

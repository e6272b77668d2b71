#pragma once

// The Alt+letter keys a window offers, to find two controls that answer the same letter.
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// The mnemonic letter of a caption ("Comp/&Simple Int" -> "S"); empty when it has none.
inline QString MnemonicLetter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return {};
    return QKeySequence(key[0].key()).toString().toUpper();
}

// Every letter that two or more visible controls of the window answer, with the captions
// that share it: "S: &Schedules | Comp/&Simple Int". Hidden controls (another page of a tab
// widget) take no keys and are left out; so are captions without a letter.
inline QStringList AcceleratorClashes(QWidget& window) {
    QMap<QString, QStringList> byLetter;
    auto add = [&byLetter](const QString& caption) {
        const QString letter = MnemonicLetter(caption);
        if (!letter.isEmpty())
            byLetter[letter] << caption;
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy() != nullptr)
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* menu : bar->actions())
                if (menu->isVisible())
                    add(menu->text());
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" | "));
    return clashes;
}

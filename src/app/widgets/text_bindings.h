#pragma once

#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

// The texts of a window, each bound to its English source and the translation context it
// was marked in (QT_TR_NOOP in the window's class, or QT_TRANSLATE_NOOP). apply() sets every
// one in the installed language, as the window does when built and on each LanguageChange;
// a target already freed is passed over.
class TTextBindings {
public:
    using Shown = std::function<QString(const QString& translated)>;

    explicit TTextBindings(const char* context)
        : m_context(context) {}

    // Binds `source` to the target's setter (QAction::setText, QLabel::setText,
    // QGroupBox::setTitle, QWidget::setWindowTitle...) and sets it at once; `shown` turns
    // the translated text into the shown one (line breaks, doubled "&"...).
    template <class Target, class Base>
    void add(Target* target, void (Base::*setter)(const QString&), const char* source,
             Shown shown = {}) {
        add(target, setter, m_context, source, std::move(shown));
    }

    // As above, with a context of its own (a text of a table marked elsewhere).
    template <class Target, class Base>
    void add(Target* target, void (Base::*setter)(const QString&), const char* context,
             const char* source, Shown shown = {}) {
        QPointer<QObject> guard(target);
        Binding binding{guard, [target, setter, context, source, shown = std::move(shown)] {
                            const QString text = QCoreApplication::translate(context, source);
                            (target->*setter)(shown ? shown(text) : text);
                        }};
        binding.set();
        m_bindings.push_back(std::move(binding));
    }

    // Binds `source` to a setter of any other form (a tab's text, a list row...).
    void add(QObject* target, std::function<void(const QString&)> set, const char* source) {
        Binding binding{QPointer<QObject>(target),
                        [set = std::move(set), context = m_context, source] {
                            set(QCoreApplication::translate(context, source));
                        }};
        binding.set();
        m_bindings.push_back(std::move(binding));
    }

    void apply() const {
        for (const Binding& binding : m_bindings)
            if (!binding.target.isNull())
                binding.set();
    }

    // The source texts in this window's context, for a window that sets them itself.
    QString translate(const char* source) const {
        return QCoreApplication::translate(m_context, source);
    }

private:
    struct Binding {
        QPointer<QObject> target;
        std::function<void()> set;
    };

    const char* m_context;
    std::vector<Binding> m_bindings;
};

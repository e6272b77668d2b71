/*
 * Carries help requests as a private custom event, sent at once to a widget or to the application,
 * which the router's application-wide event filter catches and hands to dispatch(). Unmodified F1
 * presses take the same path. dispatch() gives each request to a test handler when one is set,
 * otherwise to the help viewer, which is built on first use. Widgets carry their topic as a
 * dynamic property, and F1 walks from the focused widget up its parents to the first one that has
 * a topic.
 */
#include "app/shell/help_router.h"

#include "app/shell/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr const char* kTopicProperty = "calvoraHelpTopic";

// A help request on its way through the application to the installed router.
class HelpRequestEvent : public QEvent {
public:
    explicit HelpRequestEvent(HelpRouter::Request request)
        : QEvent(eventType())
        , m_request(std::move(request)) {}

    static QEvent::Type eventType() {
        // Registered once on first use and shared by every request, so the filter can recognise
        // the type.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    const HelpRouter::Request& helpRequest() const { return m_request; }

private:
    HelpRouter::Request m_request;
};

} // namespace

void HelpRouter::request(QObject* from, const Request& request) {
    HelpRequestEvent event(request);
    // sendEvent delivers at once, and a filter on the application sees events sent to any of its
    // objects, so the router catches the request wherever it is aimed; with no router installed
    // nobody handles it.
    QCoreApplication::sendEvent(from != nullptr ? from : QCoreApplication::instance(), &event);
}

HelpRouter::HelpRouter() = default;

HelpRouter::~HelpRouter() = default;

THelpViewer& HelpRouter::viewer() {
    // Built on first use, so a run that never asks for help makes no help window.
    if (!m_viewer)
        m_viewer = std::make_unique<THelpViewer>();
    return *m_viewer;
}

void HelpRouter::installOn(QObject* application) {
    // Given the application object, the filter sees the events of every object in the run.
    application->installEventFilter(this);
}

void HelpRouter::setHandler(Handler handler) {
    m_handler = std::move(handler);
}

void HelpRouter::showTopic(int topic) {
    dispatch({Command::Topic, topic, {}});
}

void HelpRouter::showContents() {
    dispatch({Command::Contents, 0, {}});
}

void HelpRouter::showIndex(const QString& keyword) {
    dispatch({Command::Index, 0, keyword});
}

void HelpRouter::quit() {
    dispatch({Command::Quit, 0, {}});
}

void HelpRouter::dispatch(const Request& request) {
    // A set handler takes every command, Quit included, and the viewer is left untouched.
    if (m_handler) {
        m_handler(request);
        return;
    }
    switch (request.command) {
    case Command::Topic:
        viewer().showTopic(request.topic);
        break;
    case Command::Contents:
        viewer().showContents();
        break;
    case Command::Index:
        viewer().showIndex(request.keyword);
        break;
    case Command::Quit:
        // Quit never creates the viewer; it only hides an existing one, which is kept for the next
        // request.
        if (m_viewer)
            m_viewer->hide();
        break;
    }
}

void HelpRouter::setTopic(QWidget* widget, int topic) {
    if (widget != nullptr)
        widget->setProperty(kTopicProperty, topic);
}

int HelpRouter::topicOf(const QWidget* widget) {
    if (widget == nullptr)
        return 0;
    // A widget without the property gives an invalid variant, and toInt() turns that into 0.
    return widget->property(kTopicProperty).toInt();
}

int HelpRouter::topicFor(const QWidget* widget) {
    // 0 means none, so a widget set to 0 passes the question to its parent: a field with no topic
    // inside a window set to 8 gives 8.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const int topic = topicOf(at); topic != 0)
            return topic;
    }
    return 0;
}

void HelpRouter::helpForFocus() {
    QWidget* focus = QApplication::focusWidget();
    // Without a focused widget, the active window's own topic is used; with neither,
    // topicFor(nullptr) gives 0 and the contents show.
    if (focus == nullptr)
        focus = QApplication::activeWindow();
    const int topic = topicFor(focus);
    if (topic != 0)
        showTopic(topic);
    else
        showContents();
}

bool HelpRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == HelpRequestEvent::eventType()) {
        dispatch(static_cast<HelpRequestEvent*>(event)->helpRequest());
        // Consumed here, so the event goes no further.
        return true;
    }
    // Only the key press that reaches a widget counts, not its copies on the way up.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare F1 counts; Shift+F1 or Ctrl+F1 pass on unhandled. A handled F1 is consumed,
        // so the focused widget never sees it.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            helpForFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

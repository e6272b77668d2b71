#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

class QWidget;
class THelpViewer;

// Help topic numbers of our own (the windows' and fields' topics are set where they are
// built).
inline constexpr int kHelpTopicMainWindow = 3000;
inline constexpr int kHelpTopicHelpOnHelp = 98;
inline constexpr int kHelpTopicPrinterSetup = 344;
inline constexpr int kHelpTopicSkins = 3010;

// The handler of every help request of a run, installed on the application by the program
// entry: F1 on a control, Help buttons and the Help menu. F1 asks for the topic of the
// focused control or of its nearest parent that has one; a button or menu item sends its
// request through the application with `request`, so a window needs no reference to the
// router. Requests go to the help viewer unless a test sets its own handler.
class HelpRouter : public QObject {
    Q_OBJECT

public:
    enum class Command { Topic, Contents, Index, Quit };
    struct Request {
        Command command = Command::Topic;
        int topic = 0;
        QString keyword;
    };
    using Handler = std::function<void(const Request&)>;

    HelpRouter();
    ~HelpRouter() override;

    // Catches F1 and the requests of `request` for the whole application.
    void installOn(QObject* application);
    // Asks the router installed on the application for help on behalf of `from`; nothing
    // happens when none is installed.
    static void request(QObject* from, const Request& request);
    static void requestTopic(QObject* from, int topic) {
        request(from, {Command::Topic, topic, {}});
    }
    // Replaces where requests go; an empty handler puts the help viewer back.
    void setHandler(Handler handler);

    // The help window requests go to without a handler, made on first use.
    THelpViewer& viewer();

    void showTopic(int topic);
    void showContents();
    void showIndex(const QString& keyword);
    void quit();

    static void setTopic(QWidget* widget, int topic);
    // The widget's own topic, 0 when it has none.
    static int topicOf(const QWidget* widget);
    // The topic of the widget or its nearest parent that has one; 0 when none has.
    static int topicFor(const QWidget* widget);
    // F1: the request for the focused control.
    void helpForFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dispatch(const Request& request);

    Handler m_handler;
    std::unique_ptr<THelpViewer> m_viewer;
};

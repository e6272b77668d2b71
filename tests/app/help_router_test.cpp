// Help requests: F1 on a field or its nearest parent with a topic, Help buttons, the Help
// menu, and every topic's page present in the help.
#include "app/shell/app_context.h"
#include "app/shell/help_catalog.h"
#include "app/shell/help_router.h"
#include "app/shell/help_viewer.h"
#include "app/shell/main_window.h"
#include "app/shell/skin_engine.h"
#include "app/widgets/num_edit.h"
#include "app_test_support.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

// Every test shares one router installed on the application; its handler appends each request to
// m_requests, and init empties that list before each test so the counts and indexes start from
// zero.
class HelpRouterTest : public QObject {
    Q_OBJECT

    // The router of the run, installed on the application; it records instead of showing.
    HelpRouter m_router;
    QList<HelpRouter::Request> m_requests;

    // Waits with QTest::qWaitFor until the widget reports focus; a QVERIFY failure here returns
    // from this helper only, and the calling test goes on.
    void focus(QWidget* widget) {
        widget->setFocus();
        QVERIFY(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
    }

private slots:
    // The handler captures this, so the requests land in the member list for as long as the test
    // object lives.
    void initTestCase() {
        m_router.installOn(qApp);
        m_router.setHandler([this](const HelpRouter::Request& request) { m_requests << request; });
    }

    void init() { m_requests.clear(); }

    // Traced: rate has topic 81, so it gives 81; plain and its group have none, so the window's 8
    // is used; the Help button's own 24 answers F1; its click calls requestTopic with 8. This
    // yields the expected 81, 8, 24, 8.
    void f1GoesToTheFocusedFieldOrItsNearestParent() {
        QWidget window;
        HelpRouter::setTopic(&window, 8); // the loan window
        auto* layout = new QVBoxLayout(&window);
        auto* group = new QGroupBox(&window);
        auto* groupLayout = new QVBoxLayout(group);
        auto* rate = new TqvNumEdit(group);
        HelpRouter::setTopic(rate, 81);
        auto* plain = new QLineEdit(group); // no topic of its own
        groupLayout->addWidget(rate);
        groupLayout->addWidget(plain);
        auto* help = new QPushButton(QStringLiteral("&Help"), &window);
        HelpRouter::setTopic(help, 24);
        QObject::connect(help, &QPushButton::clicked,
                         [help] { HelpRouter::requestTopic(help, 8); });
        layout->addWidget(group);
        layout->addWidget(help);
        window.show();
        // The window is made active and awaited before focus is set and keys are sent.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        focus(rate);
        QTest::keyClick(rate, Qt::Key_F1);
        focus(plain);
        QTest::keyClick(plain, Qt::Key_F1);
        focus(help);
        QTest::keyClick(help, Qt::Key_F1);
        QTest::mouseClick(help, Qt::LeftButton);

        QCOMPARE(m_requests.size(), 4);
        const int expected[] = {81, 8, 24, 8};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m_requests[i].command, HelpRouter::Command::Topic);
            QCOMPARE(m_requests[i].topic, expected[i]);
        }
        QCOMPARE(rate->value(), 0.0); // F1 typed nothing into the field
    }

    // The Help menu is found by its text; trigger fires every action whose text matches, so the
    // count of 3 also shows that each text names a single action that makes one request.
    void helpMenuRequests() {
        TempSettings settings;
        TSkinEngine skins;
        AppContext app;
        app.settings = &settings.store();
        app.skins = &skins;
        TfrmCalvoraMain main(app, QSize(1024, 768));
        QMenu* help = nullptr;
        for (QAction* action : main.menuBar()->actions())
            if (action->text() == QLatin1String("&Help"))
                help = action->menu();
        QVERIFY(help);
        auto trigger = [help](const QString& text) {
            for (QAction* action : help->actions())
                if (action->text() == text)
                    action->trigger();
        };
        trigger(QStringLiteral("Contents..."));
        trigger(QStringLiteral("Topic Search..."));
        trigger(QStringLiteral("Help on Help..."));
        QCOMPARE(m_requests.size(), 3);
        QCOMPARE(m_requests[0].command, HelpRouter::Command::Contents);
        // Topic Search opens the help at its default topic.
        QCOMPARE(m_requests[1].command, HelpRouter::Command::Topic);
        QCOMPARE(m_requests[1].topic, 0);
        // Help on Help arrives as topic 98; its command is not compared here.
        QCOMPARE(m_requests[2].topic, 98);
    }

    // Each catalog page must open from the resources; only entries with a non-empty anchor are
    // also searched for a matching id attribute in the page.
    void everyTopicHasItsPage() {
        for (const HelpTopicEntry& entry : HelpTopics()) {
            const QString page = QStringLiteral(":/help/") + QString::fromLatin1(entry.page);
            QFile file(page);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
            const QString html = QString::fromUtf8(file.readAll());
            if (*entry.anchor != '\0')
                QVERIFY2(
                    html.contains(QStringLiteral("id=\"%1\"").arg(QLatin1String(entry.anchor))),
                    qPrintable(page + QLatin1Char('#') + QLatin1String(entry.anchor)));
        }
        // A known topic maps to its page with a t-prefixed fragment; an unknown number such as
        // 123456 falls back to the contents URL.
        QCOMPARE(HelpTopicUrl(81), QStringLiteral("qrc:/help/fields.html#t81"));
        QCOMPARE(HelpTopicUrl(123456), HelpContentsUrl());
    }

    void viewerShowsTopicsByNumber() {
        // A router without a handler shows its own help window and hides it on quit.
        HelpRouter router;
        // Topic 8 is the loan page, so the viewer's URL and text name the Loan Calculator.
        router.showTopic(8);
        THelpViewer& viewer = router.viewer();
        QCOMPARE(viewer.currentUrl().toString(), QStringLiteral("qrc:/help/loan.html"));
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("Loan Calculator")));
        // An empty search string fills the index list, which must hold more than 20 entries.
        router.showIndex(QString());
        QVERIFY(viewer.indexList()->count() > 20);
        router.quit();
        QVERIFY(!viewer.isVisible());
    }
};

QTEST_MAIN(HelpRouterTest)
#include "help_router_test.moc"

// Every tool window can be worked with the keyboard alone: on each page, Tab from the first
// control reaches every field, list, date and button, and no two controls share an Alt+letter.
#include "accelerator_test_support.h"
#include "calc_window_test_support.h"

#include <set>

#include <QAbstractButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A control a user must be able to reach: shown, enabled and taking focus from Tab. Of a
// group of radio buttons only the checked one is on the Tab path (arrows move within it).
bool MustBeReached(QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy() != nullptr)
        return false;
    if ((widget->focusPolicy() & Qt::TabFocus) == 0)
        return false;
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return radio->isChecked() || !radio->autoExclusive();
    return true;
}

QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

} // namespace

class KeyboardReachTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { m_app = std::make_unique<CalcWindowFixture>(); }
    void cleanup() { m_app.reset(); }

    void tabReachesEveryControl_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("interest") << static_cast<int>(ToolKind::Interest);
        QTest::newRow("accelerated payment") << static_cast<int>(ToolKind::AccelPayment);
        QTest::newRow("balloon payment") << static_cast<int>(ToolKind::BalloonPayment);
        QTest::newRow("loan") << static_cast<int>(ToolKind::Loan);
        QTest::newRow("remaining balance") << static_cast<int>(ToolKind::RemainingBalance);
        QTest::newRow("automobile loan") << static_cast<int>(ToolKind::AutomobileLoan);
        QTest::newRow("mortgage loan") << static_cast<int>(ToolKind::MortgageLoan);
        QTest::newRow("amortization") << static_cast<int>(ToolKind::Amortization);
        QTest::newRow("refinance") << static_cast<int>(ToolKind::Refinance);
    }
    void tabReachesEveryControl() {
        QFETCH(int, kind);
        QWidget* window = m_app->main->openWindow(static_cast<ToolKind>(kind));
        QVERIFY(window != nullptr);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Every page of the window's page tabs in turn (a window without tabs is one page).
        auto* pages = window->findChild<QTabWidget*>();
        const int pageCount = pages != nullptr ? pages->count() : 1;
        int walked = 0;
        for (int page = 0; page < pageCount; ++page) {
            if (pages != nullptr) {
                if (!pages->isTabEnabled(page))
                    continue;
                pages->setCurrentIndex(page);
            }
            const QString missed = missedByTab(window);
            QVERIFY2(missed != QLatin1String("-"), "Tab left the window");
            QVERIFY2(missed.isEmpty(),
                     qPrintable(QStringLiteral("page %1, not reached: %2").arg(page).arg(missed)));
            // No two controls of the page in view answer the same Alt+letter.
            const QStringList clashes = AcceleratorClashes(*window);
            QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) +
                                                   clashes.join(QLatin1String("; "))));
            ++walked;
        }
        QVERIFY(walked > 0);
    }

    // Tabs round the page in view from its first control until focus comes back there; the
    // controls it did not reach ("-" when Tab left the window, empty when all were reached).
    static QString missedByTab(QWidget* window) {
        std::set<QWidget*> expected;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (MustBeReached(child))
                expected.insert(child);
        QWidget* first = nullptr;
        for (QWidget* next = window->nextInFocusChain(); next != window && first == nullptr;
             next = next->nextInFocusChain())
            if (expected.count(next) != 0)
                first = next;
        if (first == nullptr)
            return {};
        first->setFocus();
        QApplication::processEvents();
        QWidget* start = QApplication::focusWidget();
        std::set<QWidget*> reached{start};
        for (int step = 0; step < 4 * static_cast<int>(expected.size()) + 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == nullptr || (now != window && !window->isAncestorOf(now)))
                return QStringLiteral("-");
            if (now == start)
                break;
            reached.insert(now);
        }
        QString missed;
        for (QWidget* widget : expected)
            if (reached.count(widget) == 0)
                missed += Describe(widget) + QLatin1Char(' ');
        return missed;
    }

private:
    std::unique_ptr<CalcWindowFixture> m_app;
};

QTEST_MAIN(KeyboardReachTest)
#include "keyboard_reach_test.moc"

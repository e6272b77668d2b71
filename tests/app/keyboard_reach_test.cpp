// Every calculator window can be worked with the keyboard alone: Tab, starting from the
// first field, reaches every field, list, date and button of the page in view.
#include "calc_window_test_support.h"

#include <set>

#include <QAbstractButton>
#include <QRadioButton>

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
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RegisterToolWindows();
    }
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
    }
    void tabReachesEveryControl() {
        QFETCH(int, kind);
        TCalcWindow* window = m_app->open(static_cast<ToolKind>(kind));
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window));

        std::set<QWidget*> expected;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (MustBeReached(child))
                expected.insert(child);
        QVERIFY(!expected.empty());

        // Tab round the window from a field until focus comes back to where it started.
        TqvNumEdit* first = nullptr;
        for (TqvNumEdit* edit : window->findChildren<TqvNumEdit*>())
            if (expected.count(edit) != 0 && first == nullptr)
                first = edit;
        QVERIFY(first != nullptr);
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QWidget* start = QApplication::focusWidget();
        std::set<QWidget*> reached{start};
        for (int step = 0; step < 4 * static_cast<int>(expected.size()) + 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now != nullptr);
            QVERIFY2(now == window || window->isAncestorOf(now),
                     qPrintable(QStringLiteral("Tab left the window for ") + Describe(now)));
            if (now == start)
                break;
            reached.insert(now);
        }
        QString missed;
        for (QWidget* widget : expected)
            if (reached.count(widget) == 0)
                missed += Describe(widget) + QLatin1Char(' ');
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached: ") + missed));
    }

private:
    std::unique_ptr<CalcWindowFixture> m_app;
};

QTEST_MAIN(KeyboardReachTest)
#include "keyboard_reach_test.moc"

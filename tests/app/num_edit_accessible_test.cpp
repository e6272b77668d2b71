// The numeric edit as assistive technology sees it: role, name, value text and number, read
// only state, and the announcement of each change of value.
#include "app/widgets/num_edit.h"
#include "app/widgets/num_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// What the numeric edit announced.
struct Announced {
    // The object the event was raised for; the test requires it to be the edit itself, so an
    // announcement raised by any other object fails the comparison.
    QObject* object = nullptr;
    // The value the event carried, read back as a double when the announcements are compared.
    QVariant value;
};
// Filled by RecordUpdate and emptied in init, so each test function sees only the announcements
// its own steps caused.
QList<Announced> g_announced;

// Keeps only value changes and ignores every other event type; the cast relies on that type check,
// because only a ValueChanged event is taken to be a QAccessibleValueChangeEvent here.
void RecordUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged)
        g_announced << Announced{event->object(),
                                 static_cast<QAccessibleValueChangeEvent*>(event)->value()};
}

} // namespace

class NumEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // Fixing the default locale to en_US keeps the expected "$1,234.50" and "7.25%", with comma
    // grouping and a decimal point, independent of the machine the test runs on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        g_announced.clear();
        // QAccessible passes changes on only while a screen reader listens, which the
        // offscreen platform never has; the announcements are taken before that point.
        InstallNumEditAnnouncer(&RecordUpdate);
    }
    // Removes the recorder, so a field used after this test cannot add to g_announced.
    void cleanup() { InstallNumEditAnnouncer(nullptr); }

    // Each row gives a caption for a label set as the edit's buddy (empty for no label), an
    // explicit accessible name, and the Name the interface must report.
    void nameComesFromBuddyOrAccessibleName_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("buddy caption, mnemonic dropped")
            << QStringLiteral("&Loan Amount:") << QString() << QStringLiteral("Loan Amount:");
        // "&&" is an escaped ampersand and leaves one "&", while the "&" before "Interest" is a
        // mnemonic marker and is dropped.
        QTest::newRow("doubled ampersand keeps one")
            << QStringLiteral("Principal && &Interest") << QString()
            << QStringLiteral("Principal & Interest");
        // An explicit accessible name takes precedence over the buddy's caption.
        QTest::newRow("accessible name wins")
            << QStringLiteral("&Rate:") << QStringLiteral("Annual rate")
            << QStringLiteral("Annual rate");
        QTest::newRow("no label, no name") << QString() << QString() << QString();
    }
    void nameComesFromBuddyOrAccessibleName() {
        QFETCH(QString, caption);
        QFETCH(QString, accessibleName);
        QFETCH(QString, expected);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* edit = new TqvNumEdit(&form);
        // The label is created only for a non-empty caption, so the last row has no buddy at all.
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, &form);
            label->setBuddy(edit);
            layout->addWidget(label);
        }
        layout->addWidget(edit);
        // An empty name is set in the rows without one, and the interface still falls back to the
        // buddy caption.
        edit->setAccessibleName(accessibleName);

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), expected);
    }

    void valueIsTheShownTextAndTheNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("shown");
        // The display format groups thousands and shows the field's two decimals.
        QTest::newRow("money") << 1234.5 << QStringLiteral("\\c") << QString()
                               << QStringLiteral("$1,234.50");
        QTest::newRow("rate") << 7.25 << QString() << QStringLiteral("%")
                              << QStringLiteral("7.25%");
        // A negative amount's sign is the display format's: only the shown text is compared.
        QTest::newRow("negative money") << -3.0 << QStringLiteral("\\c") << QString() << QString();
    }
    void valueIsTheShownTextAndTheNumber() {
        QFETCH(double, value);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, shown);
        TqvNumEdit edit;
        // Eight integer digits and two decimals, which is why the bounds below are ±99999999,
        // eight nines.
        edit.setFormats(8, 2, left, right);
        edit.setValue(value);

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(face != nullptr);
        // The Value text is whatever the field currently shows, so it follows the display format
        // rather than a plain number.
        QCOMPARE(face->text(QAccessible::Value), edit.displayText());
        // Rows with an empty expected text check only the match with displayText.
        if (!shown.isEmpty())
            QCOMPARE(face->text(QAccessible::Value), shown);
        QAccessibleValueInterface* number = face->valueInterface();
        QVERIFY(number != nullptr);
        // The exact double comparison holds because the value was set directly, not parsed from
        // text.
        QCOMPARE(number->currentValue().toDouble(), value);
        QCOMPARE(number->maximumValue().toDouble(), 99999999.0);
        QCOMPARE(number->minimumValue().toDouble(), -99999999.0);
    }

    void readOnlyFieldIsNotEditable() {
        TqvNumEdit edit;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(face->state().editable);
        QVERIFY(!face->state().readOnly);
        edit.setReadOnly(true);
        QVERIFY(!face->state().editable);
        QVERIFY(face->state().readOnly);

        // Assistive technology cannot change a result either.
        face->valueInterface()->setCurrentValue(5.0);
        // A new edit holds 0.0, and the read-only field must keep it when the value interface is
        // written.
        QCOMPARE(edit.value(), 0.0);
    }

    void valueSetThroughInterfaceReachesField() {
        TqvNumEdit edit;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        face->valueInterface()->setCurrentValue(42.75);
        QCOMPARE(edit.value(), 42.75);
        // A string that is not a number leaves the previous value of 42.75 in place.
        face->valueInterface()->setCurrentValue(QStringLiteral("not a number"));
        QCOMPARE(edit.value(), 42.75);
    }

    void everyChangeOfValueIsAnnounced() {
        TqvNumEdit edit;
        edit.setFormats(8, 2, QString(), QString());
        edit.setValue(12.5);
        // An unchanged value raises no announcement, so only one 12.5 may appear in the list.
        edit.setValue(12.5); // no change, nothing to say
        edit.setFocus();
        // Typing "7" starts a new entry in the focused field.
        QTest::keyClick(&edit, Qt::Key_7);

        QList<double> values;
        for (const Announced& a : g_announced) {
            QCOMPARE(a.object, &edit);
            values << a.value.toDouble();
        }
        // Exactly two announcements, in order: the setValue and the keystroke. The typed value is
        // compared through edit.value(), and the next line confirms that the keystroke changed it.
        QCOMPARE(values, (QList<double>{12.5, edit.value()}));
        QVERIFY(edit.value() != 12.5);
    }
};

// QTEST_MAIN supplies the application object and main; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NumEditAccessibleTest)
#include "num_edit_accessible_test.moc"

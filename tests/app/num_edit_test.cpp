// The numeric edit's keystroke behaviour, driven by real key events.
#include "app/calculators/calc_field.h"
#include "app/shell/app_language.h"
#include "app/widgets/num_edit.h"
#include "region_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Records the keys that the edit leaves to its window.
class KeyRecordingWindow : public QWidget {
public:
    // Keys that reached the window because the edit did not consume them; the Escape and F1 tests
    // read this list.
    QList<int> keysSeen;

protected:
    // Records the key without handing it further up, so nothing else reacts to it during a test.
    void keyPressEvent(QKeyEvent* event) override { keysSeen << event->key(); }
};

// Nine integer digits and two decimals by default; under the en_US default this gives texts such
// as "$123,456,789.00", the longest a full field shows.
void MakeMoney(TqvNumEdit& edit, int digits = 9) {
    edit.setFormats(digits, 2, QStringLiteral("\\c"), QString());
}

// Two integer digits and four decimals with "%" behind, e.g. 7.25 shows as "7.2500%".
void MakeRate(TqvNumEdit& edit) {
    edit.setFormats(2, 4, QString(), QStringLiteral("%"));
}

// No decimals and no text before or after, so the field holds whole numbers only.
void MakeCount(TqvNumEdit& edit, int digits) {
    edit.setFormats(digits, 0, QString(), QString());
}

// The regions every behaviour is tried in, with the key a user there presses for the
// decimal separator and the other region's separator, which is refused.
struct Region {
    // Locale name handed to RegionGuard and used as the data-row prefix.
    const char* locale;
    // Character typed for "#" in a behaviour's keys.
    char decimalKey;
    // Character typed for "~"; the field must refuse it.
    char foreignKey;
};
// The order of this array is the order of every byRegion array below, and RegionNamed falls back
// to its first entry.
constexpr Region kRegions[] = {
    {"en_US.UTF-8", '.', ','},
    {"de_DE.UTF-8", ',', '.'},
    {"fr_FR.UTF-8", ',', '.'},
    {"C", '.', ','},
};

// What the field holds and shows in one region.
struct Shown {
    // Value the field must hold after the keys.
    double value;
    const char* text; // UTF-8
};

// One behaviour of a field as the program makes it (calculator formats, masks of the
// region). Keys: "#" the region's decimal key, "~" the other region's separator, "K" the
// keypad's decimal key, "\b" Backspace, "\x7f" Delete; anything else typed as it is.
// Expected texts are written as a reader of the region writes the figure: en_US keeps the
// calculators' designed formats ("$" in front, sign after it); de_DE and fr_FR put the
// currency sign behind with one blank and take their money and count digits from the
// country masks (Germany 6 money digits, France 8, counts 6); "C" has no country, so the
// masks' fallback row (9 money digits, "$" in front) with the built-in separators. French
// groups with a narrow no-break space, as the system's fr_FR locale does.
struct Behaviour {
    // Behaviour name, combined with the locale into the data-row name.
    const char* name;
    CalcFormat format;
    double start;
    const char* keys;
    // Sized by kRegions, so adding a region means adding one Shown to every behaviour row.
    Shown byRegion[std::size(kRegions)];
};

// Each entry becomes one data row per region. Worked cases: for "a full money field", 11 digits
// stop at 9 in en_US and C (123456789), at 6 in de_DE (123456) and at 8 in fr_FR (12345678); for
// "7#25#1", the second decimal key returns to the integer part, so "1" follows the 7 and gives 71
// while .25 stays, 71.25.
const Behaviour kBehaviours[] = {
    {"money shows typed digits",
     CalcFormat::Money,
     0,
     "100000",
     {{100000, "$100,000.00"},
      {100000, "100.000,00 €"},
      {100000, "100\u202F000,00 €"},
      {100000, "$100,000.00"}}},
    {"first digit replaces, decimals follow the decimal key",
     CalcFormat::Money,
     250,
     "12#5",
     {{12.5, "$12.50"}, {12.5, "12,50 €"}, {12.5, "12,50 €"}, {12.5, "$12.50"}}},
    {"rate with the decimal key",
     CalcFormat::Rate,
     0,
     "6#5",
     {{6.5, "6.5000%"}, {6.5, "6,5000%"}, {6.5, "6,5000%"}, {6.5, "6.5000%"}}},
    {"decimal key again goes back to the integer part",
     CalcFormat::Rate,
     0,
     "7#25#1",
     {{71.25, "71.2500%"}, {71.25, "71,2500%"}, {71.25, "71,2500%"}, {71.25, "71.2500%"}}},
    {"keypad decimal key",
     CalcFormat::Rate,
     0,
     "7K251",
     {{7.251, "7.2510%"}, {7.251, "7,2510%"}, {7.251, "7,2510%"}, {7.251, "7.2510%"}}},
    {"count groups thousands",
     CalcFormat::Count,
     0,
     "12345",
     {{12345, "12,345"}, {12345, "12.345"}, {12345, "12\u202F345"}, {12345, "12,345"}}},
    {"a full count field ignores more digits",
     CalcFormat::Count,
     0,
     "1234567",
     {{12345, "12,345"}, {123456, "123.456"}, {123456, "123\u202F456"}, {123456, "123,456"}}},
    {"a full money field ignores more digits",
     CalcFormat::Money,
     0,
     "12345678901",
     {{123456789, "$123,456,789.00"},
      {123456, "123.456,00 €"},
      {12345678, "12\u202F345\u202F678,00 €"},
      {123456789, "$123,456,789.00"}}},
    {"backspace removes the last integer digit",
     CalcFormat::Money,
     0,
     "123\b",
     {{12, "$12.00"}, {12, "12,00 €"}, {12, "12,00 €"}, {12, "$12.00"}}},
    {"backspace clears the decimal digit",
     CalcFormat::Money,
     0,
     "3#45\b",
     {{3.4, "$3.40"}, {3.4, "3,40 €"}, {3.4, "3,40 €"}, {3.4, "$3.40"}}},
    {"delete clears the field",
     CalcFormat::Money,
     250,
     "\x7f",
     {{0, "$0.00"}, {0, "0,00 €"}, {0, "0,00 €"}, {0, "$0.00"}}},
    {"minus then a digit",
     CalcFormat::Money,
     0,
     "-5",
     {{-5, "$-5.00"}, {-5, "-5,00 €"}, {-5, "-5,00 €"}, {-5, "$-5.00"}}},
    {"minus negates the value",
     CalcFormat::Money,
     0,
     "42-",
     {{-42, "$-42.00"}, {-42, "-42,00 €"}, {-42, "-42,00 €"}, {-42, "$-42.00"}}},
    {"the other region's separator is refused",
     CalcFormat::Money,
     0,
     "12~5",
     {{125, "$125.00"}, {125, "125,00 €"}, {125, "125,00 €"}, {125, "$125.00"}}},
    {"a large amount beyond the field's digits",
     CalcFormat::Money,
     1234567.5,
     "",
     {{1234567.5, "$1,234,567.50"},
      {1234567.5, "1.234.567,50 €"},
      {1234567.5, "1\u202F234\u202F567,50 €"},
      {1234567.5, "$1,234,567.50"}}},
    {"half a cent rounds up",
     CalcFormat::Money,
     0.125,
     "",
     {{0.125, "$0.13"}, {0.125, "0,13 €"}, {0.125, "0,13 €"}, {0.125, "$0.13"}}},
};

// Integer digits the calculators design each kind of field with.
int DesignedDigits(CalcFormat format) {
    // Integer digits the calculators design each field kind with; the region's masks can still
    // change them, as the German and French money rows show.
    switch (format) {
    case CalcFormat::Money:
        return 9;
    case CalcFormat::Rate:
        return 2;
    case CalcFormat::Count:
        return 5;
    }
    // Reached only if format holds a value that none of the cases names, and it keeps the function
    // from ending without a return.
    return 9;
}

// Types the keys of a behaviour row into a focused edit.
void TypeKeys(TqvNumEdit& edit, const QString& keys, const Region& region) {
    // Letters with a special meaning ('#', '~', 'K', Backspace, Delete) are mapped to keys; so a
    // literal "K" can never be typed through a behaviour row.
    for (QChar ch : keys) {
        if (ch == QLatin1Char('\b'))
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (ch == QChar(0x7f))
            QTest::keyClick(&edit, Qt::Key_Delete);
        else if (ch == QLatin1Char('K'))
            QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
        else if (ch == QLatin1Char('#'))
            QTest::keyClicks(&edit, QString(QLatin1Char(region.decimalKey)));
        else if (ch == QLatin1Char('~'))
            QTest::keyClicks(&edit, QString(QLatin1Char(region.foreignKey)));
        else
            QTest::keyClicks(&edit, QString(ch));
    }
}

// An unknown locale gets the en_US keys rather than a failure.
const Region& RegionNamed(const QByteArray& locale) {
    for (const Region& region : kRegions) {
        if (locale == region.locale)
            return region;
    }
    return kRegions[0];
}

} // namespace

class NumEditTest : public QObject {
    Q_OBJECT

private:
    // Owns both edits and any field added by addFocusedField; it is deleted in cleanup, so none of
    // the edit pointers may be used after that.
    KeyRecordingWindow* m_window = nullptr;
    TqvNumEdit* m_edit = nullptr;
    // Second field, used as the focus target when a test needs m_edit to lose the focus.
    TqvNumEdit* m_next = nullptr;

    // QVERIFY inside this void helper returns only from the helper, so after a failure the caller
    // keeps running with the failure already recorded.
    void focusEdit() {
        m_edit->setFocus();
        QVERIFY(QTest::qWaitFor([this] { return m_edit->hasFocus(); }));
    }

    // A field made the way the calculator windows make it, with the masks of the region now
    // in force, holding `start` and focused; null when it does not get the focus.
    TqvNumEdit* addFocusedField(CalcFormat format, double start, const RegionGuard& region) {
        // The field is told about the region's masks at construction and again when its format is
        // applied.
        auto* edit = new TqvNumEdit(m_window, &region.masks());
        ApplyFieldFormat(*edit, format, DesignedDigits(format), &region.masks());
        // Adding the field to the shown, active window's layout is what lets it take the keyboard
        // focus.
        m_window->layout()->addWidget(edit);
        edit->show();
        edit->setValue(start);
        edit->setFocus();
        // Returns null instead of verifying, because QVERIFY cannot be used in a function that
        // returns a pointer; callers check the result.
        return QTest::qWaitFor([edit] { return edit->hasFocus(); }) ? edit : nullptr;
    }

private slots:
    // en_US default, which the "$" and comma-grouped texts in typesLikeADeskCalculator rely on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // QtTest calls init and cleanup around every data row, so each row gets a fresh window and
    // fresh fields.
    void init() {
        m_window = new KeyRecordingWindow;
        auto* layout = new QVBoxLayout(m_window);
        m_edit = new TqvNumEdit(m_window);
        m_next = new TqvNumEdit(m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_next);
        m_window->show();
        // Focus and key events need an active window; without the wait, setFocus may not yet give
        // hasFocus.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup() {
        delete m_window;
        m_window = nullptr;
    }

    // Expected masks follow one pattern: "#" for each integer place but the last, which is "0"; a
    // "," before every third place counting from the right; then "." and one "0" per decimal.
    // Example: 9 digits and 2 decimals give "###,###,##0.00".
    void buildsMasks_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("grouping");
        QTest::addColumn<QString>("mask");
        QTest::newRow("money 9.2") << 9 << 2 << true << "###,###,##0.00";
        QTest::newRow("count 5") << 5 << 0 << true << "##,##0";
        QTest::newRow("count 6") << 6 << 0 << true << "###,##0";
        QTest::newRow("rate 2.4") << 2 << 4 << true << "#0.0000";
        // Without grouping no "," appears, so four digits become "###0".
        QTest::newRow("no grouping") << 4 << 0 << false << "###0";
        QTest::newRow("one digit") << 1 << 2 << true << "0.00";
    }

    void buildsMasks() {
        QFETCH(int, digits);
        QFETCH(int, decimals);
        QFETCH(bool, grouping);
        QFETCH(QString, mask);
        // BuildMask is a free function, so the masks are checked without any widget.
        QCOMPARE(numedit::BuildMask(digits, decimals, grouping), mask);
    }

    // Each row: a field kind, its starting value, the keys typed after focusing,
    // the value expected and the text shown while focused.
    void typesLikeADeskCalculator_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("shown");
        // Under the en_US default the "." key is the decimal key.
        QTest::newRow("rate 7.25") << "rate" << 0.0 << "7.25" << 7.25 << "7.2500%";
        // The second "." goes back to the integer part, so "1" makes 71 while .25 stays.
        QTest::newRow("rate decimal key leaves decimals")
            << "rate" << 0.0 << "7.25.1" << 71.25 << "71.2500%";
        QTest::newRow("rate third decimal") << "rate" << 0.0 << "7.251" << 7.251 << "7.2510%";
        // The sixth digit is dropped once five are in the field.
        QTest::newRow("count keeps five digits")
            << "count5" << 0.0 << "123456" << 12345.0 << "12,345";
        // Starting at 250, the first digit replaces the value rather than extending it, giving 12
        // and not 25012.
        QTest::newRow("first digit replaces") << "money" << 250.0 << "12" << 12.0 << "$12.00";
        QTest::newRow("decimals after the key") << "money" << 250.0 << "12.5" << 12.5 << "$12.50";
        QTest::newRow("minus then digit") << "money" << 0.0 << "-5" << -5.0 << "$-5.00";
        QTest::newRow("minus on a value negates") << "money" << 0.0 << "42-" << -42.0 << "$-42.00";
        QTest::newRow("backspace removes last integer digit")
            << "money" << 0.0 << "123\b" << 12.0 << "$12.00";
        QTest::newRow("backspace clears decimal digit")
            << "money" << 0.0 << "3.45\b" << 3.4 << "$3.40";
        // Eleven digits into nine places: the last two are ignored.
        QTest::newRow("money nine digits full")
            << "money" << 0.0 << "12345678901" << 123456789.0 << "$123,456,789.00";
        // Unlike the five-digit count, which drops extra digits, a full one-digit field takes the
        // last digit typed: 4 then 7 gives 7.
        QTest::newRow("single digit field replaces") << "digit1" << 0.0 << "47" << 7.0 << "7";
        // The letter is refused, and the digits on either side of it still make 12.
        QTest::newRow("letters are refused") << "money" << 0.0 << "1a2" << 12.0 << "$12.00";
    }

    void typesLikeADeskCalculator() {
        QFETCH(QString, kind);
        QFETCH(double, start);
        QFETCH(QString, keys);
        QFETCH(double, expected);
        QFETCH(QString, shown);
        // Any kind not named here becomes a money field.
        if (kind == QLatin1String("rate"))
            MakeRate(*m_edit);
        else if (kind == QLatin1String("count5"))
            MakeCount(*m_edit, 5);
        else if (kind == QLatin1String("digit1"))
            MakeCount(*m_edit, 1);
        else
            MakeMoney(*m_edit);
        m_edit->setValue(start);
        focusEdit();
        // Only Backspace needs a key code; every other character goes in as typed text.
        for (QChar ch : keys) {
            if (ch == QLatin1Char('\b'))
                QTest::keyClick(m_edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(m_edit, QString(ch));
        }
        QCOMPARE(m_edit->value(), expected);
        // The text is compared while the field still has the focus, so it must already be the
        // formatted form.
        QCOMPARE(m_edit->displayText(), shown);
    }

    // Every behaviour in every region, with the C library's locale set to that region as Qt
    // sets it at start-up: the value held and the text shown while typing and afterwards.
    void behavesAsTheRegionExpects_data() {
        QTest::addColumn<QByteArray>("locale");
        // The field kind is carried as an int and cast back to CalcFormat in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("shown");
        // Sixteen behaviours times four regions gives 64 rows, each named "<locale>: <behaviour>".
        for (const Behaviour& behaviour : kBehaviours) {
            for (std::size_t r = 0; r < std::size(kRegions); ++r) {
                const Shown& shown = behaviour.byRegion[r];
                QTest::addRow("%s: %s", kRegions[r].locale, behaviour.name)
                    << QByteArray(kRegions[r].locale) << static_cast<int>(behaviour.format)
                    << behaviour.start << QString::fromLatin1(behaviour.keys) << shown.value
                    << QString::fromUtf8(shown.text);
            }
        }
    }

    void behavesAsTheRegionExpects() {
        QFETCH(QByteArray, locale);
        QFETCH(int, format);
        QFETCH(double, start);
        QFETCH(QString, keys);
        QFETCH(double, expected);
        QFETCH(QString, shown);
        // The guard lives until the function returns, so the region covers the typing and the
        // later change of focus.
        const RegionGuard region(locale);
        // A machine without the locale fails the row with this message instead of checking against
        // a different format.
        QVERIFY2(region.installed(), locale + " is missing: tools/install-deps.sh makes it");
        TqvNumEdit* edit = addFocusedField(static_cast<CalcFormat>(format), start, region);
        QVERIFY(edit != nullptr);
        // RegionNamed supplies the keys that "#" and "~" stand for in this region.
        TypeKeys(*edit, keys, RegionNamed(locale));
        QCOMPARE(edit->value(), expected);
        QCOMPARE(edit->displayText(), shown);
        // Moving the focus away checks that the unfocused text matches the text shown while
        // typing.
        m_next->setFocus();
        QVERIFY(QTest::qWaitFor([this] { return m_next->hasFocus(); }));
        QCOMPARE(edit->displayText(), shown);
    }

    // Ctrl+V reads the region's grouping and decimal separator, else plain notation with a
    // point; Ctrl+C writes the value plainly with the region's decimal separator.
    void pastesAndCopiesInTheRegionsForm_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("copied");
        QTest::newRow("en_US grouped")
            << QByteArray("en_US.UTF-8") << "1,234.5" << 1234.5 << "1234.5";
        // The German form does not parse in en_US, so the starting 10 stays and is what gets
        // copied.
        QTest::newRow("en_US German form refused")
            << QByteArray("en_US.UTF-8") << "1.234,5" << 10.0 << "10";
        QTest::newRow("de_DE grouped")
            << QByteArray("de_DE.UTF-8") << "1.234,5" << 1234.5 << "1234,5";
        // Plain notation with a point is accepted even where the comma is the decimal separator.
        QTest::newRow("de_DE plain point")
            << QByteArray("de_DE.UTF-8") << "1234.5" << 1234.5 << "1234,5";
        // The "." groups only two digits, so the German grouping is broken and the paste is
        // refused.
        QTest::newRow("de_DE broken grouping refused")
            << QByteArray("de_DE.UTF-8") << "1.23,4" << 10.0 << "10";
        QTest::newRow("fr_FR narrow no-break space")
            << QByteArray("fr_FR.UTF-8") << QString::fromUtf8("1\u202F234,5") << 1234.5 << "1234,5";
        QTest::newRow("fr_FR no-break space")
            << QByteArray("fr_FR.UTF-8") << QString::fromUtf8("1\u00A0234,5") << 1234.5 << "1234,5";
        // A plain blank also groups in fr_FR, and the leading minus is kept because this money
        // field takes negatives.
        QTest::newRow("fr_FR plain blank")
            << QByteArray("fr_FR.UTF-8") << "-1 234,5" << -1234.5 << "-1234,5";
        QTest::newRow("C grouped") << QByteArray("C") << "1,234.5" << 1234.5 << "1234.5";
    }

    void pastesAndCopiesInTheRegionsForm() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, pasted);
        QFETCH(double, expected);
        QFETCH(QString, copied);
        const RegionGuard region(locale);
        QVERIFY2(region.installed(), locale + " is missing: tools/install-deps.sh makes it");
        // Starting at 10 makes a refused paste visible both in the value and in the copied text.
        TqvNumEdit* edit = addFocusedField(CalcFormat::Money, 10, region);
        QVERIFY(edit != nullptr);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->value(), expected);
        // The copy carries no currency sign and no grouping; only the decimal separator follows
        // the region, e.g. 1234.5 gives "1234,5" in de_DE.
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // 250 is the value when the focus arrives, so Escape drops the typed 12.5 and consumes the
    // key.
    void escRestoresTheValueAtFocus() {
        MakeMoney(*m_edit);
        m_edit->setValue(250);
        focusEdit();
        QTest::keyClicks(m_edit, QStringLiteral("12.5"));
        QCOMPARE(m_edit->value(), 12.5);
        QTest::keyClick(m_edit, Qt::Key_Escape);
        QCOMPARE(m_edit->value(), 250.0);
        QVERIFY(!m_window->keysSeen.contains(Qt::Key_Escape));
    }

    // With nothing typed, Escape has nothing to undo and reaches the window; an unrelated key such
    // as F1 does too.
    void escWithoutChangeIsLeftToTheWindow() {
        MakeMoney(*m_edit);
        m_edit->setValue(250);
        focusEdit();
        QTest::keyClick(m_edit, Qt::Key_Escape);
        QVERIFY(m_window->keysSeen.contains(Qt::Key_Escape));
        QTest::keyClick(m_edit, Qt::Key_F1);
        QVERIFY(m_window->keysSeen.contains(Qt::Key_F1));
    }

    void minusRefusedWhenNegativesAreOff() {
        MakeMoney(*m_edit);
        m_edit->setAcceptNegatives(false);
        m_edit->setValue(250);
        focusEdit();
        QSignalSpy changes(m_edit, &TqvNumEdit::valueChanged);
        QTest::keyClicks(m_edit, QStringLiteral("-"));
        QCOMPARE(m_edit->value(), 250.0);
        // A refused minus must not raise valueChanged either.
        QCOMPARE(changes.count(), 0);
    }

    void negativeValueIsDrawnInTheNegativeColour() {
        MakeMoney(*m_edit);
        focusEdit();
        QTest::keyClicks(m_edit, QStringLiteral("-5"));
        // Moving the focus away makes the grab show the field's unfocused drawing.
        m_next->setFocus();
        QVERIFY(QTest::qWaitFor([this] { return m_next->hasFocus(); }));
        const QImage image = m_edit->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts strongly red pixels; more than five are required, so a few stray pixels
                // do not pass.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY2(red > 5, "no red text pixels");
    }

    // Setting the same 250 again raises nothing; typing "1" replaces 250 (one change); Delete
    // clears to 0 (two); Delete on 0 changes nothing (still two).
    void changeIsRaisedOncePerChange() {
        MakeMoney(*m_edit);
        m_edit->setValue(250);
        QSignalSpy changes(m_edit, &TqvNumEdit::valueChanged);
        m_edit->setValue(250);
        QCOMPARE(changes.count(), 0);
        focusEdit();
        QTest::keyClicks(m_edit, QStringLiteral("1"));
        QCOMPARE(changes.count(), 1);
        QTest::keyClick(m_edit, Qt::Key_Delete);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(m_edit->value(), 0.0);
        QTest::keyClick(m_edit, Qt::Key_Delete);
        QCOMPARE(changes.count(), 2);
    }

    void enterMovesToTheNextField() {
        focusEdit();
        // m_next was added after m_edit, so it is the next field in tab order.
        QTest::keyClick(m_edit, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return m_next->hasFocus(); }));
    }

    void insertExtendsInsteadOfReplacing() {
        MakeCount(*m_edit, 6);
        m_edit->setValue(12);
        focusEdit();
        // After Insert the digit extends 12 to 123 instead of replacing the value as a first digit
        // otherwise does.
        QTest::keyClick(m_edit, Qt::Key_Insert);
        QTest::keyClicks(m_edit, QStringLiteral("3"));
        QCOMPARE(m_edit->value(), 123.0);
    }

    void pastesNumbersOnly() {
        MakeMoney(*m_edit);
        m_edit->setAcceptNegatives(false);
        m_edit->setValue(10);
        focusEdit();
        // A negative number is refused with its reason, not taken without its sign.
        QApplication::clipboard()->setText(QStringLiteral("-1,234.5"));
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        // The refused paste leaves the starting 10 in place.
        QCOMPARE(m_edit->value(), 10.0);
        QCOMPARE(m_edit->lastRefusal(), QStringLiteral("This field takes no negative numbers."));
        QApplication::clipboard()->setText(QStringLiteral("1,234.5"));
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->value(), 1234.5);
        QApplication::clipboard()->setText(QStringLiteral("twelve"));
        // Shift+Insert pastes like Ctrl+V.
        QTest::keyClick(m_edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(m_edit->value(), 1234.5);
        QCOMPARE(m_edit->lastRefusal(), QStringLiteral("Only a number can be pasted here."));
        QTest::keyClick(m_edit, Qt::Key_C, Qt::ControlModifier);
        // The copy is plain: no "$" and no grouping comma.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234.5"));
    }

    // Pasted text in the forms the program shows and copies (currency sign, grouping, "%",
    // parentheses for a negative amount); what does not fit is refused with its reason.
    void pastesTheFieldsOwnFormats_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("negatives");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("expected"); // 10 (the value before) when refused
        QTest::addColumn<QString>("refusal");
        const int money = static_cast<int>(CalcFormat::Money);
        const int rate = static_cast<int>(CalcFormat::Rate);
        const int count = static_cast<int>(CalcFormat::Count);
        // An empty reason means no refusal is expected.
        const QString none;
        const QString negative = QStringLiteral("This field takes no negative numbers.");
        const QString digits = QStringLiteral("The number has more digits than this field holds.");
        const QString decimals =
            QStringLiteral("The number has more decimals than this field takes.");
        const QString nan = QStringLiteral("Only a number can be pasted here.");
        QTest::newRow("copied amount") << money << false << "$1,234.56" << 1234.56 << none;
        // Blanks around the text and after "$" are tolerated.
        QTest::newRow("amount with blanks")
            << money << false << " $ 250,000.00 " << 250000.0 << none;
        QTest::newRow("signed amount") << money << true << "-$5.00" << -5.0 << none;
        // Parentheses stand for a negative amount, -12, which is allowed here because negatives
        // are on.
        QTest::newRow("amount in parentheses") << money << true << "($12.00)" << -12.0 << none;
        QTest::newRow("negative refused") << money << false << "-5000" << 10.0 << negative;
        QTest::newRow("ten digits in nine") << money << false << "1,234,567,890" << 10.0 << digits;
        // A third decimal is refused rather than rounded into two.
        QTest::newRow("a third decimal") << money << false << "$1.005" << 10.0 << decimals;
        QTest::newRow("words") << money << false << "twelve" << 10.0 << nan;
        QTest::newRow("copied rate") << rate << false << "7.25%" << 7.25 << none;
        // The rate's printed form, four decimals and a blank before "%", is taken back.
        QTest::newRow("rate as printed") << rate << false << "7.2500 %" << 7.25 << none;
        // Three integer digits do not fit the rate's two.
        QTest::newRow("three-digit rate") << rate << false << "123.5%" << 10.0 << digits;
        QTest::newRow("count") << count << false << "360" << 360.0 << none;
        // A count has no decimals, so any fraction is refused.
        QTest::newRow("count with a fraction") << count << false << "12.5" << 10.0 << decimals;
    }

    void pastesTheFieldsOwnFormats() {
        QFETCH(int, format);
        QFETCH(bool, negatives);
        QFETCH(QString, pasted);
        QFETCH(double, expected);
        QFETCH(QString, refusal);
        switch (static_cast<CalcFormat>(format)) {
        case CalcFormat::Money:
            MakeMoney(*m_edit);
            break;
        case CalcFormat::Rate:
            MakeRate(*m_edit);
            break;
        case CalcFormat::Count:
            // Five digits, as DesignedDigits gives for counts.
            MakeCount(*m_edit, 5);
            break;
        }
        m_edit->setAcceptNegatives(negatives);
        m_edit->setValue(10);
        focusEdit();
        QSignalSpy refused(m_edit, &TqvNumEdit::inputRefused);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->value(), expected);
        // Exactly one inputRefused per refused paste, and none after a successful one.
        QCOMPARE(refused.count(), refusal.isEmpty() ? 0 : 1);
        // lastRefusal holds the same reason and stays empty when nothing was refused.
        QCOMPARE(m_edit->lastRefusal(), refusal);
    }

    // A keystroke the field cannot take is never dropped without a sign.
    void refusedKeystrokesAreSignalled_data() {
        QTest::addColumn<int>("digits"); // 0: a money field
        QTest::addColumn<bool>("negatives");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("sixth digit of a five-digit count")
            << 5 << true << "123456" << 12345.0 << QStringLiteral("The field is full.");
        QTest::newRow("a letter") << 0 << true << "7x" << 7.0
                                  << QStringLiteral(
                                         "Only digits, the decimal key and \"-\" are taken here.");
        QTest::newRow("minus where negatives are refused")
            << 0 << false << "7-" << 7.0 << QStringLiteral("This field takes no negative numbers.");
    }

    void refusedKeystrokesAreSignalled() {
        QFETCH(int, digits);
        QFETCH(bool, negatives);
        QFETCH(QString, keys);
        QFETCH(double, expected);
        QFETCH(QString, refusal);
        if (digits > 0)
            MakeCount(*m_edit, digits);
        else
            MakeMoney(*m_edit);
        m_edit->setAcceptNegatives(negatives);
        focusEdit();
        QSignalSpy refused(m_edit, &TqvNumEdit::inputRefused);
        // Only the last character of each row is refused, so exactly one signal is expected.
        QTest::keyClicks(m_edit, keys);
        QCOMPARE(m_edit->value(), expected);
        QCOMPARE(refused.count(), 1);
        // The first argument of the first emission is the reason text.
        QCOMPARE(refused.first().first().toString(), refusal);
    }

    // A click selects the whole value however the field got the focus, so that typing
    // replaces it; so does Ctrl+A.
    void aClickOrCtrlASelectsTheWholeValue_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click focuses the field") << "focus by click";
        QTest::newRow("click into the focused field") << "click focused";
        QTest::newRow("Ctrl+A") << "ctrl+a";
    }

    void aClickOrCtrlASelectsTheWholeValue() {
        QFETCH(QString, how);
        MakeMoney(*m_edit);
        if (how == QLatin1String("focus by click")) {
            m_edit->setValue(100000);
            // The focus is put on m_next first, so that the click is what gives m_edit the focus.
            m_next->setFocus();
            QVERIFY(QTest::qWaitFor([this] { return m_next->hasFocus(); }));
            QTest::mouseClick(m_edit, Qt::LeftButton);
            QVERIFY(m_edit->hasFocus());
        } else {
            focusEdit();
            QTest::keyClicks(m_edit, QStringLiteral("100000"));
            // Typing leaves nothing highlighted, so the highlight checked below must come from the
            // click or Ctrl+A.
            QVERIFY(!m_edit->isHighlighted());
            if (how == QLatin1String("ctrl+a"))
                QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::mouseClick(m_edit, Qt::LeftButton);
        }
        QCOMPARE(m_edit->value(), 100000.0);
        QVERIFY(m_edit->isHighlighted());
        // Because the whole value is selected, the digits replace it; appended, they would have
        // filled the nine places as 100000250.
        QTest::keyClicks(m_edit, QStringLiteral("250000"));
        QCOMPARE(m_edit->value(), 250000.0);
    }

    void readOnlyIgnoresTyping() {
        MakeMoney(*m_edit);
        m_edit->setReadOnly(true);
        m_edit->setValue(9);
        focusEdit();
        QTest::keyClicks(m_edit, QStringLiteral("5"));
        QTest::keyClick(m_edit, Qt::Key_Delete);
        // Both a digit and Delete are ignored while the field is read-only.
        QCOMPARE(m_edit->value(), 9.0);
    }

    void displayFormatWhenNotFocused() {
        // m_next holds the focus, so m_edit shows its unfocused display format.
        m_next->setFocus();
        QVERIFY(QTest::qWaitFor([this] { return m_next->hasFocus(); }));
        MakeMoney(*m_edit);
        m_edit->setValue(1234567.5);
        QCOMPARE(m_edit->displayText(), QStringLiteral("$1,234,567.50"));
        // The display format is copied, changed and set back: NegUseParens gives "($3.00)" for -3,
        // and ZeroValue replaces the digits of 0 while the "$" stays, giving "$none".
        TEzDisplayFormat display = m_edit->displayFormat();
        display.NegUseParens = true;
        display.ZeroValue = QStringLiteral("none");
        m_edit->setDisplayFormat(display);
        m_edit->setValue(-3);
        QCOMPARE(m_edit->displayText(), QStringLiteral("($3.00)"));
        m_edit->setValue(0);
        QCOMPARE(m_edit->displayText(), QStringLiteral("$none"));
    }

    void unknownShowsBareText() {
        MakeMoney(*m_edit);
        m_edit->setAllowUnknown(true);
        m_edit->setValue(5);
        focusEdit();
        // "u" marks the value unknown: value() reads 0 and the bare word is shown without "$".
        QTest::keyClicks(m_edit, QStringLiteral("u"));
        QCOMPARE(m_edit->value(), 0.0);
        QCOMPARE(m_edit->displayText(), QStringLiteral("Unknown"));
        // A digit ends the unknown state and starts a new entry.
        QTest::keyClicks(m_edit, QStringLiteral("7"));
        QCOMPARE(m_edit->displayText(), QStringLiteral("$7.00"));
    }

    // The reasons for a refusal and the unknown mark speak the interface language; a shown
    // "Unknown" changes with it.
    void refusalsAndUnknownFollowTheLanguage() {
        MakeMoney(*m_edit);
        m_edit->setAcceptNegatives(false);
        m_edit->setAllowUnknown(true);
        m_edit->setValue(10);
        focusEdit();
        TAppLanguage language;
        // apply returns false if the language cannot be applied, which fails the test here.
        QVERIFY(language.apply(QStringLiteral("de")));
        QApplication::clipboard()->setText(QStringLiteral("-5"));
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->lastRefusal(),
                 QStringLiteral("Dieses Feld nimmt keine negativen Zahlen an."));
        QTest::keyClicks(m_edit, QStringLiteral("u"));
        QCOMPARE(m_edit->displayText(), QStringLiteral("Unbekannt"));
        QVERIFY(language.apply(QStringLiteral("en")));
        // The language change is delivered through posted events; sending them now lets the field
        // redraw its word before the comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(m_edit->displayText(), QStringLiteral("Unknown"));
        // The clipboard still holds "-5", so the same refusal now comes back in English.
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->lastRefusal(), QStringLiteral("This field takes no negative numbers."));
    }
};

// QTEST_MAIN supplies the application object and main; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NumEditTest)
#include "num_edit_test.moc"

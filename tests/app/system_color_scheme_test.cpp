// The desktop's light or dark preference: the portal's values, the dark palette's contrast,
// the skin engine keeping a chosen skin above the preference, and a portal on a private bus.
#include "app/shell/skin_engine.h"
#include "app/shell/system_color_scheme.h"
#include "persistence/colour_contrast.h"

#include <cstdint>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {

// QColor components run from 0 to 255, so each fits the uint8_t fields of TRgb. Both colours are
// converted and passed to ContrastRatio.
double Contrast(const QColor& a, const QColor& b) {
    auto rgb = [](const QColor& c) {
        return calvora::TRgb{static_cast<std::uint8_t>(c.red()),
                             static_cast<std::uint8_t>(c.green()),
                             static_cast<std::uint8_t>(c.blue())};
    };
    return calvora::ContrastRatio(rgb(a), rgb(b));
}

// Answers the portal's Read the way a desktop does (the value wrapped in one more variant).
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // The number Read reports for the colour scheme. The default of 1 is what the session-bus test
    // expects to read back as Dark.
    uint scheme = 1;

public slots:
    // Answers only the appearance group's color-scheme key, with the number wrapped in a second
    // QDBusVariant inside the reply. Any other group or key gets an empty string.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group == QStringLiteral("org.freedesktop.appearance") &&
            key == QStringLiteral("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        return QDBusVariant(QString());
    }
};

} // namespace

class SystemColorSchemeTest : public QObject {
    Q_OBJECT

private slots:
    // 0, 1 and 2 map to no preference, dark and light. Any other number, such as 7, falls back to
    // NoPreference.
    void portalNumbersBecomeSchemes_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("no preference") << 0u << ColorScheme::NoPreference;
        QTest::newRow("dark") << 1u << ColorScheme::Dark;
        QTest::newRow("light") << 2u << ColorScheme::Light;
        QTest::newRow("unknown") << 7u << ColorScheme::NoPreference;
    }

    void portalNumbersBecomeSchemes() {
        QFETCH(uint, value);
        QFETCH(ColorScheme, scheme);
        QCOMPARE(ColorSchemeFromPortal(value), scheme);
    }

    // Every text role against the background it is drawn on, at least WCAG AA (4.5:1).
    void darkPaletteTextIsReadable_data() {
        QTest::addColumn<QPalette::ColorRole>("text");
        QTest::addColumn<QPalette::ColorRole>("background");
        QTest::newRow("window text") << QPalette::WindowText << QPalette::Window;
        QTest::newRow("field text") << QPalette::Text << QPalette::Base;
        QTest::newRow("alternate rows") << QPalette::Text << QPalette::AlternateBase;
        QTest::newRow("buttons") << QPalette::ButtonText << QPalette::Button;
        QTest::newRow("selection") << QPalette::HighlightedText << QPalette::Highlight;
        QTest::newRow("tool tips") << QPalette::ToolTipText << QPalette::ToolTipBase;
        // Placeholder text is checked against Window, the background the row name says subtitles
        // sit on.
        QTest::newRow("subtitles") << QPalette::PlaceholderText << QPalette::Window;
        QTest::newRow("links") << QPalette::Link << QPalette::Base;
    }

    void darkPaletteTextIsReadable() {
        QFETCH(QPalette::ColorRole, text);
        QFETCH(QPalette::ColorRole, background);
        const QPalette dark = DarkPalette();
        const double ratio = Contrast(dark.color(text), dark.color(background));
        // The ratio goes into the failure message. The same dark palette must also be judged dark
        // by IsDarkPalette.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        QVERIFY(IsDarkPalette(dark));
    }

    void aChosenSkinStaysAboveTheDarkPreference() {
        // The test needs the application's starting palette to be light, and keeps it to compare
        // against at the end.
        const QPalette light = QApplication::palette();
        QVERIFY(!IsDarkPalette(light));
        TSkinEngine engine;
        // With no skin loaded, a dark preference puts DarkPalette on the application, and the face
        // colour follows its Button role.
        engine.followSystemScheme(ColorScheme::Dark);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 DarkPalette().color(QPalette::Window));
        QCOMPARE(engine.faceColor(), DarkPalette().color(QPalette::Button));

        // An active skin replaces the dark palette with its own. Later preference changes, light
        // or dark, leave the skin's Window colour in place.
        QVERIFY(engine.loadSkinFile(QStringLiteral(CALVORA_SKINS_DIR "/Harbour.skn")));
        engine.setActive(true);
        const QColor skinWindow = engine.skin()->palette.color(QPalette::Window);
        QCOMPARE(QApplication::palette().color(QPalette::Window), skinWindow);
        // A change of preference while skinned keeps the skin.
        engine.followSystemScheme(ColorScheme::Light);
        QCOMPARE(QApplication::palette().color(QPalette::Window), skinWindow);
        engine.followSystemScheme(ColorScheme::Dark);

        // Switching the skin off returns to DarkPalette because the preference is still Dark.
        // NoPreference then brings back the light palette saved at the start.
        engine.setActive(false);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 DarkPalette().color(QPalette::Window));
        engine.followSystemScheme(ColorScheme::NoPreference);
        QCOMPARE(QApplication::palette().color(QPalette::Window), light.color(QPalette::Window));
    }

    // A desktop theme that is dark already keeps its own colours.
    void aDarkDesktopPaletteIsKept() {
        // The application palette is saved and restored, so later tests see the palette they
        // started with.
        const QPalette before = QApplication::palette();
        QPalette own = DarkPalette();
        // A dark palette with a distinctive Window colour. If that colour survives the Dark
        // preference, the engine left an already dark palette alone. The engine lives in a block
        // so it is destroyed before the palette is restored.
        own.setColor(QPalette::Window, QColor(0x10, 0x10, 0x40));
        QApplication::setPalette(own);
        {
            TSkinEngine engine;
            engine.followSystemScheme(ColorScheme::Dark);
            QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x10, 0x10, 0x40));
        }
        QApplication::setPalette(before);
    }

    // The portal on a private session bus (ctest runs this test under dbus-run-session):
    // the start reads the stored preference, and a change arrives while the program runs.
    void followsThePortalOverTheSessionBus() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        FakePortal portal;
        // Claims the portal's service name and object path on the session bus, with FakePortal's
        // slots exported, so TSystemColorScheme talks to the fake.
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::ExportAllSlots));

        TSystemColorScheme scheme;
        QSignalSpy changes(&scheme, &TSystemColorScheme::changed);
        scheme.startWatching();
        // startWatching reads the stored value at once: 1 becomes Dark, and changed is emitted
        // exactly once.
        QCOMPARE(scheme.current(), ColorScheme::Dark);
        QCOMPARE(changes.count(), 1);

        // Sends SettingChanged the way the portal does: the group, the key, then the value wrapped
        // in a QDBusVariant.
        auto announce = [&bus](const QString& key, uint value) {
            QDBusMessage signal =
                QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("org.freedesktop.portal.Settings"),
                                           QStringLiteral("SettingChanged"));
            signal << QStringLiteral("org.freedesktop.appearance") << key
                   << QVariant::fromValue(QDBusVariant(value));
            QVERIFY(bus.send(signal));
        };
        // The accent-color change must be ignored. Only the color-scheme change moves the scheme
        // to Light, so the change count rises by exactly one. QTRY_COMPARE waits because the
        // signals come back over the bus.
        announce(QStringLiteral("accent-color"), 2);
        announce(QStringLiteral("color-scheme"), 2);
        QTRY_COMPARE(scheme.current(), ColorScheme::Light);
        QCOMPARE(changes.count(), 2);

        // Releases the path and the service name, so the portal is gone for the test that follows.
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // Without a portal the start is not held up and the preference stays unknown.
    void noPortalMeansNoPreference() {
        // No portal is registered at this point, so the read gets no answer and the scheme stays
        // NoPreference.
        TSystemColorScheme scheme;
        scheme.startWatching();
        QCOMPARE(scheme.current(), ColorScheme::NoPreference);
    }
};

QTEST_MAIN(SystemColorSchemeTest)
#include "system_color_scheme_test.moc"

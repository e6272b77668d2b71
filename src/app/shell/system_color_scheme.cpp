/*
 * Reads the desktop's light or dark preference from the freedesktop settings portal over the
 * session D-Bus, and supplies the palettes the plain look switches between. startWatching makes
 * one blocking Read call with a short timeout, then subscribes to SettingChanged. Both the reply
 * and each signal pass through Unwrapped and SchemeFromVariant into setScheme, which emits changed
 * only when the scheme actually differs. DarkPalette and IsDarkPalette serve the skin engine's
 * followSystemScheme.
 */
#include "app/shell/system_color_scheme.h"

#include <optional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// A desktop without a portal answers "no such service" at once; a hung one must not keep
// the main window from showing.
constexpr int kReadTimeoutMs = 300;

// The portal's Read wraps the value in one more variant than ReadOne and the change signal
// do; unwrap until a plain value is left.
QVariant Unwrapped(QVariant value) {
    // The loop stops once the value is no longer a QDBusVariant. A number wrapped twice by Read
    // and once by the signal ends as the same inner number, and a plain value passes through
    // unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<ColorScheme> SchemeFromVariant(const QVariant& wrapped) {
    const QVariant value = Unwrapped(wrapped);
    bool ok = false;
    // A value that does not convert to a number gives nothing, and the caller keeps the current
    // scheme.
    const uint number = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return ColorSchemeFromPortal(number);
}

} // namespace

ColorScheme ColorSchemeFromPortal(uint value) {
    // 0, and any value above 2, mean no preference.
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::NoPreference;
    }
}

QPalette DarkPalette() {
    const QColor window(0x2b, 0x2d, 0x31);
    const QColor base(0x1f, 0x21, 0x24);
    const QColor text(0xe8, 0xea, 0xed);
    const QColor muted(0xb4, 0xb8, 0xbf);
    const QColor disabled(0x8a, 0x8e, 0x95);
    // setColor without a group sets every colour group; the disabled entries are overridden only
    // afterwards.
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2c, 0x30));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3d, 0x42));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x8a, 0x80));
    palette.setColor(QPalette::Highlight, QColor(0x8a, 0xb4, 0xf8));
    palette.setColor(QPalette::HighlightedText, QColor(0x12, 0x14, 0x17));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x40, 0x43));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    palette.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4e, 0x54));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x43, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x24, 0x26, 0x2a));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1c));
    palette.setColor(QPalette::Shadow, QColor(0x0b, 0x0c, 0x0d));
    // These disabled overrides must come after the all-group settings above, which would otherwise
    // overwrite them.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4e, 0x54));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    return palette;
}

bool IsDarkPalette(const QPalette& palette) {
    // Dark means the window is darker than its text; equal lightness counts as not dark.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

TSystemColorScheme::TSystemColorScheme(QObject* parent)
    : QObject(parent) {}

void TSystemColorScheme::startWatching() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is read or watched, and the scheme stays at no preference.
    if (!bus.isConnected())
        return;
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kSettingsInterface, QStringLiteral("Read"));
    read << kAppearance << kColorScheme;
    // Waits at most kReadTimeoutMs. An error reply or a timeout leaves the scheme unchanged, but
    // the subscription below is still made.
    const QDBusMessage reply = bus.call(read, QDBus::Block, kReadTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        if (const auto scheme = SchemeFromVariant(reply.arguments().constFirst()))
            setScheme(*scheme);
    }
    // The slot's signature must match the signal's arguments (string, string, variant) for the
    // string-based connection to deliver.
    bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void TSystemColorScheme::onSettingChanged(const QString& group, const QString& key,
                                          const QDBusVariant& value) {
    // The portal signals changes to every setting; only the appearance group's color-scheme key is
    // used.
    if (group != kAppearance || key != kColorScheme)
        return;
    if (const auto scheme = SchemeFromVariant(value.variant()))
        setScheme(*scheme);
}

void TSystemColorScheme::setScheme(ColorScheme scheme) {
    // Repeating the current value emits nothing, so listeners repaint only on real changes.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit changed(scheme);
}

#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class QDBusVariant;

// The light or dark preference of the desktop, as the freedesktop portal publishes it
// ("org.freedesktop.appearance" / "color-scheme": 0 no preference, 1 dark, 2 light).
enum class ColorScheme { NoPreference, Dark, Light };

// The portal's number as a scheme; values it does not define mean no preference.
ColorScheme ColorSchemeFromPortal(uint value);

// A readable dark palette for the plain (unskinned) look: every text role keeps at least
// 4.5:1 contrast against the background it is drawn on.
QPalette DarkPalette();

// True when the palette already draws light text on a dark window (a dark desktop theme).
bool IsDarkPalette(const QPalette& palette);

// Reads the desktop's colour scheme once and follows its changes over the session bus.
// Without a session bus or a portal the scheme is "no preference" and nothing is watched.
class TSystemColorScheme : public QObject {
    Q_OBJECT

public:
    explicit TSystemColorScheme(QObject* parent = nullptr);

    ColorScheme current() const { return m_scheme; }
    // Asks the portal (briefly: a missing portal must not hold up the start) and subscribes
    // to its change signal.
    void startWatching();

signals:
    void changed(ColorScheme scheme);

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void setScheme(ColorScheme scheme);

    ColorScheme m_scheme = ColorScheme::NoPreference;
};

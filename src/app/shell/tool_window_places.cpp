#include "app/shell/tool_window_places.h"

#include "persistence/app_info_xml.h"

#include <QGuiApplication>
#include <QScreen>

QRect StoredWindowBounds(const calvora::TAppInfoXML& settings, const std::string& key,
                         const QRect& current) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize free = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    const calvora::TBounds stored =
        settings.ReadBounds(key, {current.x(), current.y(), current.width(), current.height()},
                            free.width(), free.height());
    return {stored.Left, stored.Top, stored.Width, stored.Height};
}

QString DataFolderPath(const calvora::TAppInfoXML& settings) {
    const std::string& chosen = settings.Fields().DataPath;
    QString folder = QString::fromStdString(chosen.empty() ? settings.DefaultDataPath() : chosen);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

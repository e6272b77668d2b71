#include "app/shell/tool_window_places.h"

#include "app/shell/tool_window.h"
#include "persistence/app_info_xml.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect StoredWindowBounds(const calvora::TAppInfoXML& settings, const std::string& key,
                         const QRect& current) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize free = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    const calvora::TBounds stored =
        settings.ReadBounds(key, {current.x(), current.y(), current.width(), current.height()},
                            free.width(), free.height());
    return {stored.Left, stored.Top, stored.Width, stored.Height};
}

calvora::TBounds BoundsToStore(const QWidget& window) {
    // The frame's offset from the inside applies to the normal place as well.
    const QPoint frameOffset = window.frameGeometry().topLeft() - window.geometry().topLeft();
    const bool normal = !(window.isMaximized() || window.isMinimized() || window.isFullScreen());
    const QRect inside = normal ? window.geometry() : window.normalGeometry();
    const QPoint frame = inside.topLeft() + frameOffset;
    return {frame.x(), frame.y(), inside.width(), inside.height()};
}

void PlaceWindow(QWidget& window, const QRect& bounds) {
    window.resize(bounds.size());
    // Before its native window exists, a window takes move() as its frame's position, and
    // the window manager is asked to put the frame there. Once created, move() measures with
    // the frame drawn so far, none before the window is first mapped; the platform window is
    // then given the frame's position itself.
    if (QWindow* handle = window.windowHandle(); handle != nullptr && !handle->isVisible())
        handle->setFramePosition(bounds.topLeft());
    else
        window.move(bounds.topLeft());
}

QPoint CascadePosition(const QWidget* owner, const QSize& size) {
    constexpr int kStep = 30;
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr
                                ? owner->screen()
                                : QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint base = owner != nullptr ? owner->geometry().topLeft() + QPoint(40, 40)
                                   : free.topLeft() + QPoint(20, 20);
    // The first place itself on the screen, the window whole where the screen allows.
    base.setX(std::max(free.left(), std::min(base.x(), free.right() + 1 - size.width())));
    base.setY(std::max(free.top(), std::min(base.y(), free.bottom() + 1 - size.height())));
    int shown = 0;
    if (owner != nullptr) {
        for (const TToolWindow* window :
             owner->findChildren<TToolWindow*>(Qt::FindDirectChildrenOnly))
            shown += window->isVisible() ? 1 : 0;
    }
    // Steps that keep the window on the screen, across and down; where one way has no room
    // left (a tall window on a low screen), the steps go on along the other alone.
    const int roomX = std::max(0, (free.right() + 1 - size.width() - base.x()) / kStep);
    const int roomY = std::max(0, (free.bottom() + 1 - size.height() - base.y()) / kStep);
    const int step = shown % (std::max(roomX, roomY) + 1);
    return base + QPoint(kStep * std::min(step, roomX), kStep * std::min(step, roomY));
}

QString DataFolderPath(const calvora::TAppInfoXML& settings) {
    const std::string& chosen = settings.Fields().DataPath;
    QString folder = QString::fromStdString(chosen.empty() ? settings.DefaultDataPath() : chosen);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

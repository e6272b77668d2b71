#pragma once

#include <string>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace calvora {
class TAppInfoXML;
struct TBounds;
} // namespace calvora

// Where a tool window was last placed: the bounds stored under `key`, fitted to the primary
// screen's free area; `current` when none are stored.
QRect StoredWindowBounds(const calvora::TAppInfoXML& settings, const std::string& key,
                         const QRect& current);

// The bounds a window stores when it closes: the position of its frame and the size of its
// inside (the normal ones while maximised or minimised). PlaceWindow gives them back as the
// same frame position under any window manager, so a window never creeps by the height of
// its title bar from one run to the next.
calvora::TBounds BoundsToStore(const QWidget& window);

// Places a window's frame at the stored position and gives its inside the stored size (as
// BoundsToStore took them), also before the window manager has drawn a frame round it.
void PlaceWindow(QWidget& window, const QRect& bounds);

// Where a new window of `size` opens when no position is stored: below and right of its
// owner, one step further for each tool window the owner shows already, starting over at
// the owner when the next step would leave the owner's screen.
QPoint CascadePosition(const QWidget* owner, const QSize& size);

// The folder the open and save dialogs start in: the data folder of the settings, or the
// default data folder when none is set, ending in "/".
QString DataFolderPath(const calvora::TAppInfoXML& settings);

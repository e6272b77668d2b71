/*
 * Builds the recent-file items once, when the menu is set up, and refreshes their captions and
 * visibility through show. FirstDroppedFile picks a local path out of drag-and-drop data.
 */
#include "app/shell/recent_files_menu.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

RecentFilesMenu::RecentFilesMenu(QMenu& file, QObject* context,
                                 std::function<void(const QString&)> open) {
    m_separator = file.addSeparator();
    for (std::size_t slot = 0; slot < kCount; ++slot) {
        m_items[slot] = file.addAction(QString());
        m_items[slot]->setObjectName(QStringLiteral("mniRecent%1").arg(slot + 1));
        // The lambda reads m_names[slot] only when the item is triggered, so it opens whatever
        // name the latest show stored in that slot, not the name at connection time.
        QObject::connect(m_items[slot], &QAction::triggered, context,
                         [this, slot, open] { open(m_names[slot]); });
    }
    // An all-empty list hides every item and the separator until the first real show.
    show({});
}

void RecentFilesMenu::show(const std::array<std::string, kCount>& names) {
    bool any = false;
    for (std::size_t slot = 0; slot < kCount; ++slot) {
        m_names[slot] = QString::fromStdString(names[slot]);
        m_items[slot]->setText(QStringLiteral("%1. %2").arg(slot + 1).arg(m_names[slot]));
        m_items[slot]->setVisible(!m_names[slot].isEmpty());
        any = any || !m_names[slot].isEmpty();
    }
    m_separator->setVisible(any);
}

QString FirstDroppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include <QString>

class QAction;
class QMenu;
class QMimeData;
class QObject;

// The recent data files of a tool window's File menu: a separator and four items captioned
// "1. " to "4. " followed by the file's name. An item shows only with a name, the
// separator only with an item; choosing one hands its name to `open`.
class RecentFilesMenu {
public:
    static constexpr std::size_t kCount = 4;

    // Adds the separator and the four items at the end of `file`; `context` owns the
    // connections.
    RecentFilesMenu(QMenu& file, QObject* context, std::function<void(const QString&)> open);

    void show(const std::array<std::string, kCount>& names);
    QAction* item(std::size_t slot) const { return m_items.at(slot); }

private:
    std::array<QAction*, kCount> m_items{};
    std::array<QString, kCount> m_names;
    QAction* m_separator = nullptr;
};

// The first local file among dropped items, or an empty text.
QString FirstDroppedFile(const QMimeData& data);

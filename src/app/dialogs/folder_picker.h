#pragma once

#include <QString>

class QWidget;

// Chooses a folder; tests answer instead of the desktop's folder dialog.
class IFolderPicker {
public:
    virtual ~IFolderPicker() = default;
    // The chosen folder, or empty when the user cancelled. `start` empty: no particular
    // folder.
    virtual QString pickFolder(QWidget* parent, const QString& caption, const QString& start) = 0;
};

// The desktop's folder dialog.
class TDesktopFolderPicker : public IFolderPicker {
public:
    QString pickFolder(QWidget* parent, const QString& caption, const QString& start) override;
};

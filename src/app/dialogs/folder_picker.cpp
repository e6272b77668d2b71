#include "app/dialogs/folder_picker.h"

#include <QFileDialog>

QString TDesktopFolderPicker::pickFolder(QWidget* parent, const QString& caption,
                                         const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

#pragma once

#include "app/widgets/text_bindings.h"

#include <QDialog>

class PrinterCatalog;
class QLabel;
class QListWidget;
class UserPrompts;

namespace calvora {
class TAppInfoXML;
}

// "Set Calvora's Default Printer": the installed printers, the system's default and the
// program's own default printer (settings "Printer", DefaultPrinter). OK stores the
// highlighted printer; with no printer highlighted (none installed) nothing is stored.
class TfrmSetPrinter : public QDialog {
    Q_OBJECT

public:
    TfrmSetPrinter(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                   const PrinterCatalog& printers, QWidget* parent = nullptr);

    QListWidget* printerList() const { return m_list; }
    QLabel* systemDefaultLabel() const { return m_systemDefault; }
    QLabel* programDefaultLabel() const { return m_programDefault; }
    // Shown in place of the empty list when no printer is installed.
    QLabel* noPrintersNote() const { return m_noPrinters; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    calvora::TAppInfoXML& m_settings;
    UserPrompts& m_prompts;
    TTextBindings m_texts{"TfrmSetPrinter"};
    QListWidget* m_list = nullptr;
    QLabel* m_systemDefault = nullptr;
    QLabel* m_programDefault = nullptr;
    QLabel* m_noPrinters = nullptr;
};

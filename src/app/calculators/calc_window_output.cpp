/*
 * Default output for the calculator windows. Printing hands the pages, printer settings, printer
 * name, title and parent to PreviewReport. Copying replaces the clipboard contents with plain
 * text.
 */
#include "app/calculators/calc_window_output.h"

#include "app/shell/report_painter.h"

#include <QClipboard>
#include <QGuiApplication>

void CalcWindowOutput::printReport(QWidget* parent, const std::vector<calvora::TReportPage>& pages,
                                   const calvora::TReportPrinterConfig& config,
                                   const QString& printerName, const QString& title) {
    PreviewReport(pages, config, printerName, title, parent);
}

void CalcWindowOutput::copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

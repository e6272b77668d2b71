/*
 * Turns laid-out report pages into painted output on a printer, a PDF file or a print preview.
 * PaintReport and WriteReportPdf set the page layout from the config before beginning a painter.
 * PaintPages then picks the page range, and PaintReportPage scales report coordinates to the
 * device. PreviewReport connects the preview's paint request to PaintReport and adds a PDF export
 * action to its tool bar.
 */
#include "app/shell/report_painter.h"

#include "app/shell/printer_catalog.h"
#include "app/shell/user_prompts.h"

#include <algorithm>

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

using calvora::TReportAlign;
using calvora::TReportPage;
using calvora::TReportPrinterConfig;

namespace {

QFont ReportFont(const calvora::TReportFont& font) {
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    // A non-positive size falls back to 10 points.
    qfont.setPointSizeF(font.Size > 0 ? font.Size : 10);
    qfont.setBold(font.Bold);
    return qfont;
}

QPageLayout LayoutOf(const TReportPrinterConfig& config) {
    // The page size is the config's paper width and height in inches. Zero margins, together with
    // setFullPage, keep report coordinates measured from the paper's edge.
    const QPageSize size(QSizeF(config.PaperWidth, config.PaperHeight), QPageSize::Inch);
    return QPageLayout(size, config.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

void PaintPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<TReportPage>& pages,
                const TReportPrinterConfig& config, double dpiX, double dpiY) {
    // Pages are numbered from 1. A FirstPage below 1 is raised to 1, and a LastPage beyond the
    // page count is cut to it, so 3 pages with a range of 0..9 paint pages 1 to 3. An inverted
    // range paints nothing.
    const int first = std::max(config.FirstPage, 1);
    const int last = std::min<int>(config.LastPage, static_cast<int>(pages.size()));
    for (int number = first; number <= last; ++number) {
        // The device already starts on a blank page, so newPage is called only before the second
        // and later pages.
        if (number > first)
            device.newPage();
        PaintReportPage(painter, pages[static_cast<std::size_t>(number - 1)], config, dpiX, dpiY);
    }
}

} // namespace

void PaintReportPage(QPainter& painter, const TReportPage& page, const TReportPrinterConfig& config,
                     double dotsPerInchX, double dotsPerInchY) {
    // Report positions are in inches, scaled by a percentage. At 600 dpi with ScaleX 50, scaleX is
    // 300, so a box at X 2 starts at 600 device units. A non-positive scale counts as 100.
    const double scaleX = dotsPerInchX * (config.ScaleX > 0 ? config.ScaleX : 100) / 100.0;
    const double scaleY = dotsPerInchY * (config.ScaleY > 0 ? config.ScaleY : 100) / 100.0;
    for (const calvora::TReportBox& box : page.Boxes) {
        // Grey runs from 0 (black) to 1 (white) and is clamped into that range before the colour
        // is built.
        const auto grey = static_cast<float>(std::clamp(box.Grey, 0.0, 1.0));
        painter.fillRect(
            QRectF(box.X * scaleX, box.Y * scaleY, box.Width * scaleX, box.Height * scaleY),
            QColor::fromRgbF(grey, grey, grey));
    }
    painter.setPen(Qt::black);
    for (const calvora::TReportText& text : page.Texts) {
        painter.setFont(ReportFont(text.Font));
        const QString shown = QString::fromStdString(text.Text);
        // The width is measured with the painter's device metrics, so alignment matches what is
        // actually drawn.
        const double width =
            QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(shown);
        // Right-aligned text ends at X and centred text has its middle at X. Y is passed to
        // drawText as the baseline.
        double x = text.X * scaleX;
        if (text.Align == TReportAlign::Right)
            x -= width;
        else if (text.Align == TReportAlign::Center)
            x -= width / 2;
        painter.drawText(QPointF(x, text.Y * scaleY), shown);
    }
}

bool PaintReport(QPrinter& printer, const std::vector<TReportPage>& pages,
                 const TReportPrinterConfig& config) {
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(config));
    // A copy count below 1 is raised to 1.
    printer.setCopyCount(std::max(config.Copies, 1));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintPages(painter, printer, pages, config, printer.resolution(), printer.resolution());
    return painter.end();
}

bool WriteReportPdf(const QString& fileName, const std::vector<TReportPage>& pages,
                    const TReportPrinterConfig& config, const QString& title) {
    QPdfWriter writer(fileName);
    // The resolution is fixed at 600 dpi, and the same value is passed to PaintPages for both
    // axes.
    writer.setResolution(600);
    writer.setPageLayout(LayoutOf(config));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Calvora"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintPages(painter, writer, pages, config, writer.resolution(), writer.resolution());
    return painter.end();
}

void PreviewReport(const std::vector<TReportPage>& pages, const TReportPrinterConfig& config,
                   const QString& defaultPrinter, const QString& title, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    ApplyReportPrinter(printer, SystemPrinters(), defaultPrinter);
    printer.setDocName(title);
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(config));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(
        title.isEmpty() ? QCoreApplication::translate("ReportPreview", "Print Preview") : title);
    // The preview asks for painting whenever it renders or prints. The pages and config are
    // captured by reference, which holds because exec blocks until the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&pages, &config](QPrinter* target) {
                         if (!PaintReport(*target, pages, config))
                             UserPrompts().fail(nullptr, QCoreApplication::translate(
                                                             "ReportPreview",
                                                             "The printer could not be started."));
                     });
    // The tool bar is found by type among the dialog's children; without one, no PDF action is
    // added.
    if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* pdf =
            bar->addAction(QCoreApplication::translate("ReportPreview", "Save as PDF..."));
        QObject::connect(pdf, &QAction::triggered, &preview, [&] {
            const QString name = QFileDialog::getSaveFileName(
                &preview, QCoreApplication::translate("ReportPreview", "Save as PDF"),
                title + QStringLiteral(".pdf"),
                QCoreApplication::translate("ReportPreview", "PDF files (*.pdf)"));
            // An empty name means the save dialog was cancelled, so nothing is written.
            if (!name.isEmpty() && !WriteReportPdf(name, pages, config, title))
                UserPrompts().fail(
                    &preview, QCoreApplication::translate("ReportPreview",
                                                          "The PDF file could not be written."));
        });
    }
    preview.exec();
}

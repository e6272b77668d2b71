// Printer selection, the default-printer dialog and reports rendered to PDF.
#include "app/shell/printer_catalog.h"
#include "app/shell/printer_form.h"
#include "app/shell/report_painter.h"
#include "app_test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Answers with the fixed name list and system default given at construction, so selection and
// dialog results depend only on what each test passes in.
class FixedPrinters : public PrinterCatalog {
public:
    // A system default left out is an empty name.
    explicit FixedPrinters(QStringList names, QString systemDefault = {})
        : m_names(std::move(names))
        , m_default(std::move(systemDefault)) {}
    QStringList printerNames() const override { return m_names; }
    QString defaultPrinterName() const override { return m_default; }

private:
    QStringList m_names;
    QString m_default;
};

// The order is deliberate: "Office LaserJet (2nd floor)" comes before "Laser" and contains it, so
// a match on "Laser" proves exact names are tried before partial ones. The lower-case "laserjet"
// row checks that partial matching ignores case.
const QStringList kInstalled = {QStringLiteral("Office LaserJet (2nd floor)"),
                                QStringLiteral("Laser"), QStringLiteral("Brother HL-L2350DW")};

// Two pages: a calculator report's opening, then one line on the next page.
std::vector<calvora::TReportPage> SampleReport(const calvora::TReportPrinterConfig& config) {
    // The lambda writes through the writer in call order. The tab-separated PrintLn lines carry a
    // label and a value that reportToPdfReadsBack expects on one line.
    return calvora::BuildReport(config, [](calvora::TReportWriter& writer) {
        writer.SetFont("Courier New", 10);
        calvora::SetReportColumns(writer, 4.25, 10);
        writer.SetYPos(1.5);
        writer.SetBold(true);
        writer.PrintCenter("Loan Calculator 1", 4.25);
        writer.SetBold(false);
        writer.NewLine();
        writer.NewLine();
        writer.PrintLn("\tAmount of Loan?:\t$10,000.00");
        writer.PrintLn("\tTotal Periods? (#):\t60");
        // NewPage puts "Second page" alone on page two, which pageRangeLimitsWhatIsWritten relies
        // on when it writes only from page 2.
        writer.NewPage();
        writer.PrintLeft("Second page", 1.0);
    });
}

// Runs pdftotext with -layout, so text at the same height stays on one line, and with "-" as
// output, so the text comes back on standard output. pdftotext separates pages with form feeds.
QString PdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Gives up after 30000 ms. An empty string then fails the callers' contains checks instead of
    // hanging the test.
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the wanted name with the expected pick, checked against kInstalled. The
    // stored-default and unknown rows match no installed name, so they expect an empty result.
    void selectsByExactThenPartialName_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("selected");
        QTest::newRow("exact beats an earlier partial") << "Laser"
                                                        << "Laser";
        QTest::newRow("partial") << "Brother"
                                 << "Brother HL-L2350DW";
        QTest::newRow("partial, any case") << "laserjet"
                                           << "Office LaserJet (2nd floor)";
        QTest::newRow("stored default name") << "DefaultPrinter"
                                             << "";
        QTest::newRow("unknown") << "Epson"
                                 << "";
    }

    // No system default is given, so the result comes from the wanted name alone.
    void selectsByExactThenPartialName() {
        QFETCH(QString, wanted);
        QFETCH(QString, selected);
        QCOMPARE(SelectReportPrinter(FixedPrinters(kInstalled), wanted), selected);
    }

    // The stored "Brother" matches partially, so the list highlights "Brother HL-L2350DW". The
    // program-default label still shows the raw stored text.
    void dialogHighlightsAndStoresThePrinter() {
        TempSettings settings;
        settings.store().Set(calvora::appkeys::DefaultPrinter, "Brother");
        RecordingPrompts prompts;
        TfrmSetPrinter dialog(settings.store(), prompts,
                              FixedPrinters(kInstalled, QStringLiteral("Laser")));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Calvora's Default Printer"));
        QCOMPARE(dialog.printerList()->count(), 3);
        QCOMPARE(dialog.printerList()->currentItem()->text(), QStringLiteral("Brother HL-L2350DW"));
        QCOMPARE(dialog.systemDefaultLabel()->text(), QStringLiteral("Laser"));
        QCOMPARE(dialog.programDefaultLabel()->text(), QStringLiteral("Brother"));

        // Row 1 is "Laser" in kInstalled order. Accepting stores the full list text, not the
        // partial name.
        dialog.printerList()->setCurrentRow(1);
        dialog.accept();
        // reopen reads the settings afresh. The "?" fallback shows up only if nothing was stored.
        QCOMPARE(settings.reopen().ReadString("Printer", "DefaultPrinter", "?"),
                 std::string("Laser"));
    }

    void cancelStoresNothing() {
        TempSettings settings;
        RecordingPrompts prompts;
        TfrmSetPrinter dialog(settings.store(), prompts, FixedPrinters(kInstalled));
        // With printers installed, the note stays hidden and the list shows.
        QVERIFY(!dialog.noPrintersNote()->isVisibleTo(&dialog));
        QVERIFY(dialog.printerList()->isVisibleTo(&dialog));
        dialog.printerList()->setCurrentRow(2);
        dialog.reject();
        // Reading back the "?" fallback proves reject wrote no key at all.
        QCOMPARE(settings.reopen().ReadString("Printer", "DefaultPrinter", "?"), std::string("?"));
    }

    void noPrintersInstalledStoresNothingOnOk() {
        TempSettings settings;
        settings.store().Set(calvora::appkeys::DefaultPrinter, "Old Printer");
        RecordingPrompts prompts;
        // An empty catalog gives an empty list.
        TfrmSetPrinter dialog(settings.store(), prompts, FixedPrinters({}));
        QCOMPARE(dialog.printerList()->count(), 0);
        // The empty list gives way to a note that names the PDF way out.
        QVERIFY(dialog.noPrintersNote()->isVisibleTo(&dialog));
        QVERIFY(!dialog.printerList()->isVisibleTo(&dialog));
        QVERIFY(
            dialog.noPrintersNote()->text().startsWith(QStringLiteral("No printer is installed.")));
        QVERIFY(dialog.noPrintersNote()->text().contains(QStringLiteral("PDF")));
        // OK still closes as Accepted, but with nothing to pick the earlier stored name is kept.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.reopen().ReadString("Printer", "DefaultPrinter", "?"),
                 std::string("Old Printer"));
    }

    void reportToPdfReadsBack() {
        // The check depends on the external pdftotext tool, so it is skipped rather than failed
        // when the tool is absent from PATH.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("loan.pdf"));
        // The same default config builds the pages and writes the PDF, so both use one page setup.
        const calvora::TReportPrinterConfig config;
        QVERIFY(WriteReportPdf(file, SampleReport(config), config,
                               QStringLiteral("Loan Calculator 1")));
        const QString text = PdfText(file);
        // SkipEmptyParts drops the empty piece after the final form feed.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(text));
        QVERIFY(pages[0].contains(QStringLiteral("Loan Calculator 1")));
        QVERIFY(pages[1].contains(QStringLiteral("Second page")));
        // Label and value share one line, the label to the left.
        const QStringList lines = pages[0].split(QLatin1Char('\n'));
        bool found = false;
        // The label must come first and its value later on the same line. The loop passes if any
        // line satisfies this.
        for (const QString& line : lines) {
            const qsizetype label = line.indexOf(QStringLiteral("Amount of Loan?:"));
            const qsizetype value = line.indexOf(QStringLiteral("$10,000.00"));
            if (label >= 0 && value > label)
                found = true;
        }
        QVERIFY2(found, qPrintable(pages[0]));
        QVERIFY(pages[0].contains(QStringLiteral("Total Periods? (#):")));
    }

    // Only pages from FirstPage on are written: "Second page" must appear and the first page's
    // title must not.
    void pageRangeLimitsWhatIsWritten() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("second.pdf"));
        // Left non-const so FirstPage can be set before both the build and the write.
        calvora::TReportPrinterConfig config;
        config.FirstPage = 2;
        QVERIFY(WriteReportPdf(file, SampleReport(config), config));
        const QString text = PdfText(file);
        QVERIFY(text.contains(QStringLiteral("Second page")));
        QVERIFY(!text.contains(QStringLiteral("Loan Calculator 1")));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintingTest)
#include "printing_test.moc"

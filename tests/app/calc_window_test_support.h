#pragma once

// Helpers of the calculator window tests: output that is kept instead of shown, a main
// window with the calculators registered, and the user's keys and clicks.
#include "app/calculators/calc_window.h"
#include "app/calculators/calc_window_output.h"
#include "app/shell/app_context.h"
#include "app/shell/app_dialogs.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/main_window.h"
#include "app/shell/report_painter.h"
#include "app/shell/skin_engine.h"
#include "app/widgets/num_edit.h"
#include "app_test_support.h"

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Keeps what a window would print and copy instead of opening a preview; with a PDF file
// named, a print also writes the pages there.
class RecordingOutput : public CalcWindowOutput {
public:
    void printReport(QWidget*, const std::vector<calvora::TReportPage>& pages,
                     const calvora::TReportPrinterConfig& config, const QString& printer,
                     const QString& title) override {
        printed = pages;
        printerName = printer;
        jobTitle = title;
        if (!pdfFile.isEmpty())
            pdfWritten = WriteReportPdf(pdfFile, pages, config, title);
    }
    void copyText(const QString& text) override { copied << text; }

    std::vector<calvora::TReportPage> printed;
    QString printerName;
    QString jobTitle;
    QString pdfFile;
    bool pdfWritten = false;
    QStringList copied;
};

// Whether pdftotext is installed; without it a test skips its check of the printed text.
inline bool HavePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text of a PDF file as pdftotext lays it out; check HavePdfToText() first.
inline QString PdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A tool window test's surroundings: fresh settings, a context on them with prompts and
// output that record instead of showing and a fixed clock, and the latest calculations a
// window table would hold. One per test case; a window made directly takes `tool()`.
struct ToolWindowTestContext {
    ToolWindowTestContext() {
        app.settings = &settings.store();
        app.prompts = &prompts;
        app.output = &output;
        app.clock = [] { return kTestToday; };
    }
    ToolWindowTestContext(const ToolWindowTestContext&) = delete;
    ToolWindowTestContext& operator=(const ToolWindowTestContext&) = delete;

    ToolWindowContext tool() { return {app, latest}; }

    // 8 December 2025, the settings store's today.
    static constexpr calvora::TDateTime kTestToday = 46000;

    TempSettings settings;
    RecordingPrompts prompts;
    RecordingOutput output;
    AppContext app;
    LatestCalculations latest;
};

// A settings store, recorded prompts and output, every tool window and dialog of the
// program (the tip of the day answered unseen), and a shown main window on them, for the
// test's lifetime. A test that wants other windows changes `app.windows` and calls
// `restart()`.
class CalcWindowFixture {
public:
    CalcWindowFixture() {
        app.settings = &settings.store();
        app.prompts = &prompts;
        app.output = &output;
        app.skins = &skins;
        RegisterToolWindows(app.windows);
        RegisterAppDialogs(app.dialogs);
        // The modal tip of the day at the main window's first activation would stop the
        // test; a test that wants it registers its own runner.
        app.dialogs.add(AppDialog::Tips, [](QWidget*, AppContext&) { return true; });
        restart();
    }
    ~CalcWindowFixture() { main.reset(); }

    // A new main window on the context (the old one is closed first).
    void restart() {
        main.reset();
        main = std::make_unique<TfrmCalvoraMain>(app, QSize(1024, 768));
        main->show();
    }

    // Opens the next copy of a kind from the main window and makes it the active window.
    TCalcWindow* open(ToolKind kind) {
        auto* window = qobject_cast<TCalcWindow*>(main->openWindow(kind));
        if (window != nullptr) {
            QApplication::setActiveWindow(window);
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
        }
        return window;
    }

    TempSettings settings;
    RecordingPrompts prompts;
    RecordingOutput output;
    TSkinEngine skins;
    AppContext app;
    std::unique_ptr<TfrmCalvoraMain> main;
};

// Focuses a numeric field and types keys into it as a user would.
inline void TypeInto(TCalcWindow& window, const char* name, const QString& keys) {
    TqvNumEdit* edit = window.field(QString::fromLatin1(name));
    QVERIFY2(edit != nullptr, name);
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    QTest::keyClicks(edit, keys);
}

inline double FieldValue(TCalcWindow& window, const char* name) {
    return window.field(QString::fromLatin1(name))->value();
}

inline void Press(TCalcWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

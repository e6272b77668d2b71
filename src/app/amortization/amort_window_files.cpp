// The amortization window's data files, recent files, drops, printing, copying, CSV export
// and closing.
#include "amortization/amort_report_values.h"
#include "amortization/amort_schedule_csv.h"
#include "amortization/amort_schedule_report.h"
#include "app/amortization/amort_details_form.h"
#include "app/amortization/amort_rows_model.h"
#include "app/amortization/amort_window.h"
#include "app/calculators/calc_window_output.h"
#include "app/shell/app_context.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/recent_files_menu.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "calculators/calc_buffer.h"
#include "calculators/loan_equation_base.h"

#include <algorithm>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Converts a std::string, read as UTF-8, to a QString for the buffer's messages, texts and labels.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Builds the path from UTF-16, so a name with non-ASCII letters reaches the buffer's LoadFile and
// SaveFile unchanged.
std::filesystem::path PathOf(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

// The clipboard of the desktop program for the buffer's copied text.
class WindowClipboard : public calvora::ICalcClipboard {
public:
    // Keeps only a reference to the window output, so the object must not outlive it; copy()
    // creates one on the stack for a single guarded call.
    explicit WindowClipboard(CalcWindowOutput& output)
        : m_output(output) {}

    // Forwards every text the buffer copies to the desktop clipboard through the window output.
    void SetText(const std::string& text) override {
        m_output.copyText(QString::fromStdString(text));
    }

private:
    CalcWindowOutput& m_output;
};

// The name with its extension made "bam": everything after the last "." of the file name
// is replaced, and a name without one gets ".bam".
QString WithBamExtension(const QString& name) {
    // Only the file name is searched for a dot, so a dot in a folder name is left alone. For
    // example, "C:/loans/home.v2.txt" has file "home.v2.txt" with its last dot at 7, so the base
    // is "home.v2" and the result is "C:/loans/home.v2.bam"; "notes" becomes "notes.bam".
    const QFileInfo info(name);
    const QString file = info.fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? file.left(dot) : file;
    // The folder is whatever precedes the file name in `name`, separators included as given, so a
    // relative name stays relative.
    const QString folder = name.left(name.size() - file.size());
    return folder + base + QStringLiteral(".bam");
}

// The size resetToDefaultSize gives the window.
constexpr QSize kResetSize(648, 586);

} // namespace

// The base class handles the event first; the load below runs on the first show only, and later
// shows (after a hide or restore) change nothing.
void TcalcAmortSimple::showEvent(QShowEvent* event) {
    TToolWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        openOnFirstShow();
    }
}

// Captions are set before any list is filled, then the recent files and options are read from the
// settings section, and results are hidden before a loan is loaded. The loan comes from the first
// of: a pending file, the latest calculation kept by the application, or the quick file and
// defaults.
void TcalcAmortSimple::openOnFirstShow() {
    m_pages->setCurrentIndex(CalculatorPage);
    const std::string section = m_section.toStdString();
    applyTexts();
    // Recent files are read at every show so the next remembered file keeps the list.
    m_buffer.LoadRecentFiles(m_settings, section);
    showRecentFiles();
    m_buffer.LoadOptions(m_settings, section);
    showOptions();
    setResultsShown(false);

    // The pending name is taken and cleared before opening, so it is opened at most once.
    const QString pending = m_pendingFile;
    m_pendingFile.clear();
    if (!pending.isEmpty()) {
        // A file named on the command line or dropped on the main window always opens.
        openFile(pending);
    } else if (const auto* last = latest().LastAmortCalculation.Get(); last != nullptr) {
        // The latest calculation's values replace the buffer's, and the editors show them.
        m_buffer.CopyValues(*last);
        showValues();
    } else {
        auto& options = m_options;
        // With the last-entered option, the quick file is reopened quietly. A quick file that does
        // not exist counts as opened, so the defaults below are not forced.
        if (options.LastEntered) {
            bool opened = false;
            try {
                // Passing quiet means a damaged quick file shows no message box and only sets
                // opened to false.
                opened = !QFileInfo::exists(quickFile()) || openFile(quickFile(), true);
                // openFile put the quick file's name in the caption; the plain title replaces it.
                if (opened && m_hasFile)
                    setWindowTitle(m_title);
            } catch (const std::exception&) {
                // A load that throws is handled like one that returned false.
                opened = false;
            }
            if (!opened) {
                // A quick file that cannot be read starts the loan from the local defaults.
                calvora::ChooseLocalSwitches(options);
                m_buffer.SetOptions(options);
                showOptions();
            }
        }
        // Defaults apply only without the last-entered option; Local is checked before Global, so
        // it wins when both are set.
        if (!options.LastEntered && options.Defaults) {
            if (options.Local)
                m_buffer.ApplyOptions();
            else if (options.Global)
                m_buffer.ApplyGlobalDefaults(m_settings.Fields());
        }
        // When the buffer holds no rows, the editors are filled here; a loaded file has already
        // shown its values in openFile.
        if (!m_buffer.HasRows())
            showValues();
    }
    // Whatever the window shows now came from a file, the latest calculation or the defaults, so
    // it starts as saved.
    m_unsaved = false;
    m_amount->setFocus();
}

// ---- files -----------------------------------------------------------------------------------

void TcalcAmortSimple::setCaptionWithFile(const QString& path) {
    // For example, the title "Amortization" with the path ".../home.bam" gives "Amortization  -
    // [home.bam]".
    setWindowTitle(m_title + QStringLiteral("  - [") + QFileInfo(path).fileName() +
                   QLatin1Char(']'));
}

// The wait cursor covers only the buffer's load and is restored before any message box appears.
bool TcalcAmortSimple::openFile(const QString& path, bool quiet) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = m_buffer.LoadFile(PathOf(path));
    QApplication::restoreOverrideCursor();
    // On success the file becomes current, joins the recent files and fills the editors and the
    // schedule; the unsaved flag is cleared last.
    if (loaded) {
        m_hasFile = true;
        m_currentFile = path;
        setCaptionWithFile(path);
        rememberRecentFile(path);
        showValues();
        showLoadedSchedule();
        m_unsaved = false;
        return true;
    }
    // The buffer kept its loan when the file could not be read; the window says so and
    // keeps it.
    if (quiet)
        return false;
    // The failure message ends with the path that could not be read.
    app().userPrompts().fail(
        this, tr("Data file was created with an unsupported version.\r\rOr unrecognized file "
                 "type.") +
                  QLatin1Char(' ') + path);
    return false;
}

// The tabs, grid and totals come from fillAll, and the results show only when the file held
// calculated rows.
void TcalcAmortSimple::showLoadedSchedule() {
    fillAll();
    setResultsShown(m_buffer.HasRows());
    // The buffer's year-length code 2 gives 365, code 1 gives 364, and any other code gives 360.
    const int days = m_buffer.YearLength() == 2 ? 365 : (m_buffer.YearLength() == 1 ? 364 : 360);
    const int last = m_buffer.LastPeriodNumber();
    // Panel 1 shows the days, panel 2 is cleared and panel 3 shows the last period number.
    showStatus([this, days, last] {
        m_panels[0]->setText(QString::number(days));
        m_panels[1]->clear();
        m_panels[2]->setText(tr("Last: %1").arg(last));
    });
    // Records the loaded loan as the latest calculation, the one openOnFirstShow offers to the
    // next window.
    latest().LastAmortCalculation.Set(m_buffer.Transfer());
}

// A loan kept in a file whose inputs were edited since: Yes saves it (calculating it first,
// since only calculated loans are written) and goes on only when it was written; No goes on
// without saving; Cancel stays.
bool TcalcAmortSimple::askAboutUnsavedLoan() {
    // The question is asked only for a loan that belongs to a file and was edited since it was
    // read or written.
    if (!m_hasFile || !m_unsaved)
        return true;
    // No is the default button.
    const QMessageBox::StandardButton answer = app().userPrompts().choose(
        this, tr("There is an active unsaved loan.\r\n\r\nDo you want to save it?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::No)
        return true;
    // Cancel, or a dismissed box, keeps the caller from going on.
    if (answer != QMessageBox::Yes)
        return false;
    // If calc fails there are still no rows, so nothing is saved and false stops the caller.
    if (!m_buffer.HasRows())
        calc();
    return m_buffer.HasRows() && save();
}

// The dialog starts in the data folder; a cancelled dialog gives an empty name and nothing
// happens.
void TcalcAmortSimple::open() {
    if (!askAboutUnsavedLoan())
        return;
    const QString name = QFileDialog::getOpenFileName(this, tr("Open"), dataFolder(),
                                                      tr("AMORT (*.bam);;All files (*.*)"));
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;
    openFile(name);
}

// The unsaved question comes first, so a Cancel leaves both the loan and the file untouched.
void TcalcAmortSimple::openNamedFile(const QString& path) {
    if (!askAboutUnsavedLoan())
        return;
    // The file is checked before anything shown is cleared.
    if (!QFileInfo::exists(path)) {
        app().userPrompts().inform(this, tr("Invalid file or file not found."));
        return;
    }
    openFile(path);
}

// Only a calculated loan is written; without rows the user is told to press Calc and false is
// returned.
bool TcalcAmortSimple::save() {
    if (!m_buffer.HasRows()) {
        // Save keeps only calculated loans: after an edit the user presses Calc first.
        app().userPrompts().inform(this, tr("Press Calc before saving this loan."));
        return false;
    }
    // The editors' values go to the buffer before the details form reads the account and loan
    // records. The form's result is ignored here, because saving goes on either way.
    readValues();
    TfrmAmortDetails details(m_settings, m_buffer.Account(), m_buffer.LoanRec(), this);
    details.exec();
    // A loan with no file, or one kept in a file named Last.bam, goes through Save As; any other
    // file is written again in place.
    if (!m_hasFile || QFileInfo(m_currentFile).fileName() == QLatin1String("Last.bam")) {
        return saveAs();
    }
    return writeFile(m_currentFile);
}

bool TcalcAmortSimple::saveAs() {
    // Proposes the current file, or Last.bam in the data folder when the loan has none.
    const QString proposed = m_hasFile ? m_currentFile : dataFolder() + QStringLiteral("Last.bam");
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Save As"), proposed, tr("Calvora Amortization Schedule (*.bam);;All Files (*.*)"),
        nullptr, QFileDialog::DontConfirmOverwrite);
    return !name.isEmpty() && saveAsFile(name);
}

bool TcalcAmortSimple::saveAsFile(const QString& name) {
    // The extension is replaced before asking, so the question names the file written.
    const QString target = WithBamExtension(name);
    // Replacing the current file needs no question; for any other existing file, Yes is the
    // default answer.
    if (QFileInfo::exists(target) && target != m_currentFile &&
        !app().userPrompts().ask(this,
                                 tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(target)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes))
        return false;
    // The editors are read only when rows exist, so an uncalculated edit is not pushed into the
    // buffer here.
    if (m_buffer.HasRows())
        readValues();
    return writeFile(target);
}

// The wait cursor covers only the buffer's write.
bool TcalcAmortSimple::writeFile(const QString& name) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_buffer.SaveFile(PathOf(name));
    QApplication::restoreOverrideCursor();
    if (!saved) {
        // Nothing changes: the current file, the recent files and the unsaved flag stay.
        app().userPrompts().warn(this, tr("This loan was not saved.") + QStringLiteral("\n\n") +
                                           Text(m_buffer.FileProblem()));
        return false;
    }
    // On success the written name becomes the current file, the caption and the newest recent
    // file, and the loan counts as saved.
    m_hasFile = true;
    m_currentFile = name;
    setCaptionWithFile(name);
    rememberRecentFile(name);
    m_unsaved = false;
    return true;
}

// The buffer stores the path in the settings section first, and the menu is then rebuilt from the
// buffer's list.
void TcalcAmortSimple::rememberRecentFile(const QString& path) {
    m_buffer.RememberRecentFile(m_settings, m_section.toStdString(), path.toStdString());
    showRecentFiles();
}

void TcalcAmortSimple::showRecentFiles() {
    // The menu is always rebuilt from the buffer's list, never kept on its own.
    m_recent->show(m_buffer.RecentFiles());
}

void TcalcAmortSimple::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries URLs is accepted; which file is opened is decided on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TcalcAmortSimple::dropEvent(QDropEvent* event) {
    // Only the first dropped file is used; an empty path means nothing is opened.
    event->acceptProposedAction();
    const QString path = FirstDroppedFile(*event->mimeData());
    if (!path.isEmpty())
        openNamedFile(path);
}

// ---- output ----------------------------------------------------------------------------------

void TcalcAmortSimple::print() {
    // Printing needs a calculated schedule; without rows the command does nothing.
    if (!m_buffer.HasRows())
        return;
    readValues();
    TfrmAmortDetails details(m_settings, m_buffer.Account(), m_buffer.LoanRec(), this);
    // Accepting the details dialog asks for the details in the report; cancelling prints without
    // them.
    m_buffer.SetDetailsWanted(details.exec() == QDialog::Accepted);
    // A details record that could not be stored is reported, but printing still goes on.
    if (!details.saveProblem().isEmpty())
        app().userPrompts().warn(this, details.saveProblem());
    // The report is built inside guarded, so an exception from the buffer or the report shows a
    // message instead of leaving the slot.
    guarded([this] {
        calvora::TAmortReportContext context;
        // The preparer is the user name from the settings, and the date comes from the
        // application's clock.
        context.Preparer = m_settings.Fields().UserName;
        context.Today = app().today();
        context.DetailsWanted = m_buffer.DetailsWanted();
        calvora::TReportAmortization report;
        FillAmortizationReport(m_buffer, context, report);
        const auto pages =
            calvora::BuildAmortizationSchedulePages(report, m_settings.Fields().ShowAlternateColor,
                                                    calvora::AmortizationReportAdditions(m_buffer));
        app().windowOutput().printReport(this, pages, calvora::AmortizationScheduleConfig(),
                                         Text(m_settings.Fields().DefaultPrinter), windowTitle());
    });
}

// The whole schedule is copied by the buffer in its own format, through the clipboard adapter.
void TcalcAmortSimple::copy() {
    if (!m_buffer.HasRows())
        return;
    readValues();
    WindowClipboard clipboard(app().windowOutput());
    guarded([&] { m_buffer.CopyToClipboard(clipboard); });
}

void TcalcAmortSimple::copySelectedRows() {
    // selectedRows gives one index for each fully selected row, in the order they were selected.
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    QList<int> lines;
    for (const QModelIndex& index : selected)
        lines << index.row();
    // The rows are sorted so the text runs top to bottom; for example, rows picked as 5 and then 2
    // are copied as 2 and then 5.
    std::sort(lines.begin(), lines.end());
    QString text;
    for (int line : lines) {
        QStringList cells;
        for (int column = 0; column < TAmortRowsModel::kColumnCount; ++column) {
            // The Extra column goes along only while it shows (a loan with extras).
            if (m_grid->isColumnHidden(column))
                continue;
            // Label and Date cells are copied as displayed. Amount cells are copied from the raw
            // number under Qt::UserRole, formatted by PlainMoney.
            const QModelIndex cell = m_model->index(line, column);
            const auto kind = static_cast<TAmortRowsModel::Column>(column);
            if (kind == TAmortRowsModel::Column::Label || kind == TAmortRowsModel::Column::Date)
                cells << m_model->data(cell).toString();
            else
                cells << Text(calvora::PlainMoney(m_model->data(cell, Qt::UserRole).toDouble()));
        }
        // Each row's cells are joined by tabs, and each row ends with CRLF.
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    app().windowOutput().copyText(text);
}

// The whole CSV is built in memory first, so a failure in the buffer leaves no file behind. Any
// tab but "All" (index 0) exports that fiscal year, using its tab text and the buffer's Selection
// as set by selectYearTab.
bool TcalcAmortSimple::exportCsv(const QString& fileName) {
    if (!m_buffer.HasRows())
        return false;
    std::ostringstream out;
    const bool done = guarded([&] {
        if (m_years->currentIndex() > 0) {
            calvora::TFiscalYearTotals year{m_years->tabText(m_years->currentIndex()).toStdString(),
                                            m_buffer.Selection()};
            calvora::WriteScheduleCsv(out, m_buffer, &year);
        } else {
            calvora::WriteScheduleCsv(out, m_buffer);
        }
    });
    if (!done)
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit leaves any existing file as it was and reports the error
    // string.
    QSaveFile file(fileName);
    const std::string text = out.str();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        app().userPrompts().warn(this, tr("The schedule was not exported.") +
                                           QStringLiteral("\n\n") + file.errorString());
        return false;
    }
    return true;
}

void TcalcAmortSimple::exportCsvAs() {
    // The dialog starts in the data folder.
    QString name = QFileDialog::getSaveFileName(this, tr("Export CSV"), dataFolder(),
                                                tr("CSV files (*.csv);;All Files (*.*)"));
    if (name.isEmpty())
        return;
    // An extension is added only when the name has none: "report" becomes "report.csv", while
    // "report.txt" stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv");
    exportCsv(name);
}

// ---- closing ---------------------------------------------------------------------------------

void TcalcAmortSimple::resetToDefaultSize() {
    // The size is fixed and does not depend on the screen.
    resize(kResetSize);
}

void TcalcAmortSimple::closeWindow() {
    // Goes through closeEvent, so the unsaved-loan question still applies.
    close();
}

// Cancelling the unsaved-loan question ignores the event, and the window stays open.
void TcalcAmortSimple::closeEvent(QCloseEvent* event) {
    if (!askAboutUnsavedLoan()) {
        event->ignore();
        return;
    }
    const std::string section = m_section.toStdString();
    try {
        // The Options page is read back only if it is the current page; leaving that page already
        // stores it through pageChanged.
        if (m_pages->currentIndex() == OptionsPage)
            collectOptions();
        // With the last-entered option, the editors are read into the buffer, written to the quick
        // file and stored in the settings for the next session.
        if (m_options.LastEntered) {
            readValues();
            m_buffer.SaveFile(PathOf(quickFile()));
            m_buffer.SaveLastEntered(m_settings, section);
        }
        // Bounds are stored under the section plus the copy number, for example "AmortSimple2", so
        // each copy of the window keeps its own place.
        if (setup().savePositions)
            m_settings.WriteBounds((m_section + QString::number(copyNumber())).toStdString(),
                                   BoundsToStore(*this));
    } catch (const std::exception& error) {
        // A settings or file error is shown, but the window still closes.
        app().userPrompts().warn(this, Text(error.what()));
    }
    // The window's loan is handed back to the latest-calculation store before the base class
    // closes the window.
    latest().LastAmortCalculation.Release(m_buffer.Transfer());
    TToolWindow::closeEvent(event);
}

// The refinance window's opening values, data files, recent files, drops, printing, copying,
// Reset and closing.
#include "app/calculators/calc_window_output.h"
#include "app/refinance/refinance_input_pages.h"
#include "app/refinance/refinance_window.h"
#include "app/shell/app_context.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/settings_writes.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/ui_text.h"
#include "persistence/ref_binary_reader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>

namespace {

// Built through UTF-16 so file names with non-Latin characters reach the file system unchanged.
std::filesystem::path PathOf(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

// The desktop program's clipboard and print preview for the buffer's copy and print.
class WindowOutput : public calvora::ICalcClipboard, public calvora::ICalcReportOutput {
public:
    WindowOutput(QWidget* window, CalcWindowOutput& output)
        : m_window(window)
        , m_output(output) {}

    void SetText(const std::string& text) override {
        m_output.copyText(QString::fromStdString(text));
    }
    // The fourth argument is not used; the print preview takes the window's current caption as its
    // title.
    void PrintReport(const std::vector<calvora::TReportPage>& pages,
                     const calvora::TReportPrinterConfig& config, const std::string& printerName,
                     const std::string&) override {
        m_output.printReport(m_window, pages, config, QString::fromStdString(printerName),
                             m_window->windowTitle());
    }

private:
    QWidget* m_window;
    CalcWindowOutput& m_output;
};

} // namespace

// ---- opening ---------------------------------------------------------------------------------

void TadvRefinance::showEvent(QShowEvent* event) {
    TToolWindow::showEvent(event);
    // Opening values are loaded once, on the first showing; later showings only show the window.
    if (!m_shownOnce) {
        m_shownOnce = true;
        openOnFirstShow();
    }
}

void TadvRefinance::openOnFirstShow() {
    m_pages->setCurrentIndex(GeneralPage);
    applyTexts();
    try {
        // When the stored options cannot be read, the local defaults are chosen instead.
        m_buffer.LoadOptions();
    } catch (const std::exception&) {
        m_buffer.ChooseLocalDefaults();
    }
    m_recent->show(m_buffer.RecentFiles());

    // Taken and cleared first so the pending file is opened at most once.
    const QString pending = m_pendingFile;
    m_pendingFile.clear();
    // The quick file is read only when no file is pending, no latest calculation is held, the Last
    // Entered option is on and Last.ref exists.
    const bool quick = pending.isEmpty() && latest().LastRefinanceCalculation.Get() == nullptr &&
                       m_buffer.Options().LastEntered && QFileInfo::exists(quickFile());
    // With an empty path the buffer is filled from the latest calculation or its own starting
    // values instead of a file.
    calvora::OpenRefinanceValues(m_buffer, latest().LastRefinanceCalculation,
                                 quick ? PathOf(quickFile()) : std::filesystem::path());
    showOptions();
    showValues();
    // Only a quick file that produced a calculation is listed and recorded as the latest.
    if (quick && m_buffer.HasCalculation()) {
        // The quick file is listed but not kept as the current file.
        rememberRecentFile(quickFile());
        latest().LastRefinanceCalculation.Set(m_buffer.Transfer());
    }
    // A file named on the command line or dropped always opens, whatever the options.
    if (!pending.isEmpty())
        openFile(pending);
    // Cleared last so the loaded opening values do not count as unsaved edits.
    m_modified = false;
    m_inputs[GeneralPage]->focusFirst();
}

// ---- files -----------------------------------------------------------------------------------

void TadvRefinance::setFileCaption() {
    setWindowTitle(plainCaption() + QStringLiteral(" - [") + QFileInfo(m_currentFile).fileName() +
                   QLatin1Char(']'));
}

bool TadvRefinance::openFile(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The buffer loads first; only a successful load changes the current file and caption
        // below.
        m_buffer.LoadFromFile(PathOf(path));
    } catch (const std::exception& error) {
        // Nothing changed: the window keeps its values and current file.
        QApplication::restoreOverrideCursor();
        QString message = UiText(QString::fromUtf8(error.what()));
        const QString reason = QString::fromStdString(m_buffer.LastProblem());
        // The buffer's own reason is appended only when it adds something to the exception text.
        if (!reason.isEmpty() && reason != message)
            message += QStringLiteral("\n\n") + reason;
        app().userPrompts().fail(this,
                                 message + QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
        return false;
    }
    m_currentFile = path;
    setFileCaption();
    rememberRecentFile(path);
    // Values that fail the analysis are still shown, without a narrative, with the message.
    const bool calculated = guarded([this] { m_buffer.Calculate(); });
    QApplication::restoreOverrideCursor();
    showValues();
    if (calculated)
        latest().LastRefinanceCalculation.Set(m_buffer.Transfer());
    m_modified = false;
    return true;
}

// Yes saves and goes on only when the plan was written; No goes on without saving; Cancel
// stays with the edited plan.
bool TadvRefinance::askToSave() {
    if (!m_modified)
        return true;
    // No is the default button, so pressing Enter keeps going without saving.
    const QMessageBox::StandardButton answer = app().userPrompts().choose(
        this, tr("Do you want to save changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::No)
        return true;
    // Yes goes on only when save wrote the file; Yes with a cancelled Save As dialog, or Cancel,
    // gives false.
    return answer == QMessageBox::Yes && save();
}

void TadvRefinance::open() {
    if (!askToSave())
        return;
    const QString name = QFileDialog::getOpenFileName(
        this, tr("Open"), dataFolder(), tr("Refinance Adviser (*.ref);;All files(*.*)"));
    // A cancelled dialog or a typed name that does not exist opens nothing.
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;
    openFile(name);
}

void TadvRefinance::openNamedFile(const QString& path) {
    if (!askToSave())
        return;
    if (!QFileInfo::exists(path)) {
        app().userPrompts().inform(this, tr("Invalid file or file not found."));
        return;
    }
    openFile(path);
}

bool TadvRefinance::save() {
    if (m_currentFile.isEmpty())
        return saveAs();
    return writeFile(m_currentFile);
}

bool TadvRefinance::saveAs() {
    QString folder = dataFolder();
    // When the data folder does not exist the dialog starts in the program's folder.
    if (!QFileInfo(folder).isDir())
        folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString proposed =
        m_currentFile.isEmpty() ? folder + QStringLiteral("Last.ref") : m_currentFile;
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Save As"), proposed, tr("Calvora Refinance Adviser (*.ref);;All Files (*.*)"));
    return !name.isEmpty() && saveAsFile(name);
}

bool TadvRefinance::saveAsFile(const QString& name) {
    // Adds ".ref" only when there is no suffix: "plan" becomes "plan.ref", "plan.txt" stays as it
    // is.
    const QString target =
        QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".ref") : name;
    return writeFile(target);
}

bool TadvRefinance::writeFile(const QString& name) {
    // The current field values go to the buffer first, so the file holds what is on screen; a
    // field out of range stops the save.
    if (!sendValues())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_buffer.SaveToFile(PathOf(name));
    QApplication::restoreOverrideCursor();
    if (!saved) {
        // The caption, the current file, the recent files and the modified flag stay.
        app().userPrompts().warn(this, tr("This file was not saved.") + QStringLiteral("\n\n") +
                                           QString::fromStdString(m_buffer.LastProblem()));
        return false;
    }
    m_currentFile = name;
    setFileCaption();
    rememberRecentFile(name);
    m_modified = false;
    return true;
}

void TadvRefinance::rememberRecentFile(const QString& path) {
    // The recent list is held by the buffer and written to the settings; the menu is then rebuilt
    // from it.
    StoreSettings(this, app().userPrompts(), m_settings,
                  [&] { m_buffer.AddRecentFile(path.toStdString()); });
    m_recent->show(m_buffer.RecentFiles());
}

void TadvRefinance::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted, so dropEvent always has a list to search.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TadvRefinance::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    const QString path = FirstDroppedFile(*event->mimeData());
    if (!path.isEmpty())
        openNamedFile(path);
}

// ---- output ----------------------------------------------------------------------------------

void TadvRefinance::print() {
    // Values on screen are sent first so the printed report matches them.
    if (!sendValues())
        return;
    WindowOutput output(this, app().windowOutput());
    // A narrative of older values is recalculated before it is printed.
    guarded([&] { m_buffer.Print(output); });
    // Print may recalculate, so the Results page is refreshed afterwards.
    showResults();
}

void TadvRefinance::copy() {
    if (!sendValues())
        return;
    WindowOutput output(this, app().windowOutput());
    guarded([&] { m_buffer.CopyToClipboard(output); });
    showResults();
}

// ---- reset and closing -----------------------------------------------------------------------

void TadvRefinance::reset() {
    // Values and options are reset to their starting state, then the stored options are read back
    // over them.
    m_buffer.InitTransfer();
    m_buffer.InitOptions();
    guarded([this] { m_buffer.LoadOptions(); });
    showOptions();
    const calvora::TAdvRefinOptionsTransferClass& options = m_buffer.Options();
    // Saved defaults apply only when Last Entered is off and Defaults is on; Local wins when both
    // Local and Global are set.
    if (!options.LastEntered && options.Defaults) {
        if (options.Local)
            m_buffer.ApplyLocalDefaults();
        else if (options.Global)
            m_buffer.ApplyGlobalDefaults();
    }
    showValues();
    m_modified = false;
    m_currentFile.clear();
    setWindowTitle(plainCaption());
    m_pages->setCurrentIndex(GeneralPage);
    m_inputs[GeneralPage]->focusFirst();
}

void TadvRefinance::resetToDefaultSize() {
    // The same size as the window's design size at construction.
    resize(671, 511);
}

void TadvRefinance::closeEvent(QCloseEvent* event) {
    // Edits of a named file are not lost without a question.
    if (!m_currentFile.isEmpty() && !askToSave()) {
        event->ignore();
        return;
    }
    // Closing does not change the page, so pageChanged never stores options left open on the
    // Options page; they are stored here.
    if (m_pages->currentIndex() == OptionsPage)
        storeOptions();
    StoreSettings(this, app().userPrompts(), m_settings, [this] {
        if (m_buffer.Options().LastEntered)
            m_buffer.SaveLastEntered();
        if (setup().savePositions)
            m_settings.WriteBounds(std::string(calvora::kRefinanceSection) +
                                       std::to_string(copyNumber()),
                                   BoundsToStore(*this));
    });
    latest().LastRefinanceCalculation.Release(m_buffer.Transfer());
    TToolWindow::closeEvent(event);
}

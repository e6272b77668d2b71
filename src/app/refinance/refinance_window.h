#pragma once

#include "app/shell/recent_files_menu.h"
#include "app/shell/tool_window.h"
#include "refinance/buf_refinance.h"

#include <array>
#include <functional>
#include <memory>

#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class TRefinanceInputPage;
class TRefinanceOptionsPage;
class TRefinanceResultsPage;

namespace calvora {
class TMasks;
} // namespace calvora

// The refinance advisor's step-by-step window ("Refinance Adviser"): three pages of inputs,
// the Results page with the narrative, its figures and the benefit chart, and the Options
// page, walked with Prior and Next (which reads "&Calc" on the last input page). It keeps
// data files, recent files, prints and copies. Every figure and text comes from the buffer;
// the window moves values and shows what comes back.
class TadvRefinance : public TToolWindow {
    Q_OBJECT

public:
    enum Page { GeneralPage = 0, CurrentPage, PossiblePage, ResultsPage, OptionsPage };
    static constexpr int kPageCount = 5;

    // Works with the settings store, masks, prompts and output of the context.
    TadvRefinance(QWidget* owner, const ToolWindowContext& context);
    ~TadvRefinance() override;

    void setupWindow(const ToolWindowSetup& setup) override;

    calvora::TbufRefinance& buffer() { return m_buffer; }
    TRefinanceResultsPage& results() const { return *m_results; }
    QTabWidget* pages() const { return m_pages; }
    int currentPage() const;
    bool modified() const { return m_modified; }
    QString currentFile() const { return m_currentFile; }
    QString quickFile() const;
    QAction* priorAction() const { return m_prior; }
    QAction* nextAction() const { return m_next; }
    QAction* navigateAction(Page page) const { return m_navigate.at(page); }
    QAction* recentFileItem(int slot) const;

public slots:
    void next();
    void prior();
    void showPage(int page);
    void undo();
    void reset();
    void print();
    void copy();
    void open();
    // False when the values were not written (cancelled or failed).
    bool save();
    bool saveAs();
    // Saves under `name` (".ref" added when it has no extension), which becomes the current
    // file. False, with the reason shown, when nothing was written.
    bool saveAsFile(const QString& name);
    // Opens a data file named by the user (recent file, drop, command line).
    void openNamedFile(const QString& path);
    void resetToDefaultSize();
    void showHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    QWidget* buildButtons();
    void applyTexts();
    // Every caption, menu, hint, list and shown narrative again in the interface language.
    void applyLanguage();
    // Prior, and Next or Calc on the last input page.
    void applyNavigationTexts();
    // Remembers an action's untranslated caption for applyLanguage.
    QAction* texted(QAction* action, const char* caption);
    void applyHints();
    void showValues();
    void showResults();
    // The fields into the buffer's values (SetTransfer). False with the message shown when a
    // count does not fit.
    bool sendValues();
    void calc();
    void openOnFirstShow();
    // Loads a file, calculates and shows it. Failures are reported; a file whose values fail
    // the analysis is still shown and kept as the current file.
    bool openFile(const QString& path);
    // Asks about unsaved edits; false when the step should end.
    bool askToSave();
    bool writeFile(const QString& name);
    void rememberRecentFile(const QString& path);
    void showOptions();
    void storeOptions();
    void pageChanged(int index);
    void setFileCaption();
    QString plainCaption() const;
    QString dataFolder() const;
    // Runs an action of the buffer; an error is shown in a message box. False on error.
    bool guarded(const std::function<void()>& action);

    calvora::TAppInfoXML& m_settings;
    const calvora::TMasks* m_masks;
    calvora::TbufRefinance m_buffer;
    calvora::TAdvRefinTransferClass m_values;
    calvora::TAdvRefinOptionsTransferClass m_options;
    QString m_title;
    QString m_pendingFile;
    QString m_currentFile;
    bool m_modified = false;
    bool m_shownOnce = false;
    int m_page = GeneralPage;

    QTabWidget* m_pages = nullptr;
    std::array<TRefinanceInputPage*, 3> m_inputs{};
    TRefinanceResultsPage* m_results = nullptr;
    TRefinanceOptionsPage* m_optionsPage = nullptr;
    QAction* m_prior = nullptr;
    QAction* m_next = nullptr;
    std::array<QAction*, kPageCount> m_navigate{};
    std::unique_ptr<RecentFilesMenu> m_recent;
    // Print, Copy, Reset, Undo: disabled on the Options page.
    std::vector<QWidget*> m_outputButtons;
    // Untranslated captions and hints, translated each time they are shown.
    std::vector<std::pair<QWidget*, const char*>> m_hints;
    std::vector<std::pair<QAction*, const char*>> m_captions;
    std::vector<std::pair<QPushButton*, const char*>> m_buttonCaptions;
    QLabel* m_status = nullptr;
};

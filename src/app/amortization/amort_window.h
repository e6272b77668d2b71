#pragma once

#include "amortization/amort_simple_buffer.h"
#include "app/shell/tool_window.h"

#include <array>
#include <functional>
#include <memory>

#include <QString>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTableView;
class QWidget;
class RecentFilesMenu;
class TAmortChartPage;
class TAmortExtrasPage;
class TAmortRowsModel;
class TqvNumEdit;

namespace calvora {
class TMasks;
} // namespace calvora

// The amortization schedule window: the loan's inputs, Calc, the schedule grid narrowed by
// fiscal-year tabs with that year's totals, the tool's data files, printing and copying.
// Every figure comes from the buffer; the window moves values and shows what comes back.
class TcalcAmortSimple : public TToolWindow {
    Q_OBJECT

public:
    enum Page { CalculatorPage = 0, OptionsPage = 1, ChartPage = 2, ExtrasPage = 3 };

    // Works with the settings store, masks, prompts, output and clock of the context.
    TcalcAmortSimple(QWidget* owner, const ToolWindowContext& context);
    ~TcalcAmortSimple() override;

    void setupWindow(const ToolWindowSetup& setup) override;

    calvora::TbufSimpleAmort& buffer() { return m_buffer; }
    TAmortRowsModel& rows() { return *m_model; }
    QTableView* grid() const { return m_grid; }
    QTabBar* yearTabs() const { return m_years; }
    TAmortChartPage* chartPage() const { return m_chart; }
    TAmortExtrasPage* extrasPage() const { return m_extrasPage; }
    // The annual percentage rate beside the rate ("APR 6.1895 %"), empty without points.
    QString aprText() const;
    // The savings line under the totals, empty without extra payments.
    QString savingsText() const;
    bool resultsShown() const;
    bool unsaved() const { return m_unsaved; }
    QString currentFile() const { return m_hasFile ? m_currentFile : QString(); }
    QString quickFile() const;
    QString statusText(int panel) const;
    // Annual totals then running totals (payments, principal, interest) as shown.
    QStringList totalsTexts() const;
    QAction* recentFileItem(int slot) const;

public slots:
    void calc();
    void undo();
    void reset();
    void print();
    void copy();
    // The selected grid rows as tab-separated text, amounts without currency signs.
    void copySelectedRows();
    void open();
    // False when the loan was not written (cancelled or failed).
    bool save();
    bool saveAs();
    // Saves under `name` with its extension made "bam"; asks before replacing a file. False
    // when nothing was written.
    bool saveAsFile(const QString& name);
    // Opens a data file named by the user (recent file, drop, command line).
    void openNamedFile(const QString& path);
    // Writes the schedule, or the fiscal year shown, as CSV. False (with the message shown)
    // when the file cannot be written.
    bool exportCsv(const QString& fileName);
    void exportCsvAs();
    void loanSettings();
    void selectYearTab(int tab);
    void firstYear();
    void previousYear();
    void nextYear();
    void lastYear();
    void resetToDefaultSize();
    // Help on the window (Calculator page) or on its Options page.
    void showHelp();
    void closeWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs `setTexts` now and again whenever the interface language changes.
    void translated(std::function<void()> setTexts);
    // Sets every text of the window again in the interface language, keeping what it shows.
    void retranslate();
    // The option page's captions, notes and list rows, keeping the chosen rows.
    void showOptionTexts();
    // Sets the status bar's panels now and again after a language change.
    void showStatus(std::function<void()> setPanels);
    void buildMenus(QWidget* holder);
    QWidget* buildCalculatorPage();
    QWidget* buildOptionsPage();
    QWidget* buildResults();
    QWidget* buildButtons();
    // The captions and lists of the loan's values (the buffer's labels, translated).
    void applyTexts();
    void showValues();
    void readValues();
    void inputChanged();
    void setResultsShown(bool shown);
    void fillAll();
    // Draws the schedule's chart, or the hint to calculate when no results show.
    void refreshChart();
    // The APR beside the rate, the Extra column and the savings, as the buffer has them.
    void showExtraResults(bool shown);
    void extrasEdited();
    void buildTabs();
    // Shares the grid's width among the columns as 10, 15, 18, 19, 19 and 19 percent.
    void fitColumns();
    void showAllTotals();
    void showTotals(const calvora::TAmortTotals& totals, bool annualFromRunning);
    void showLoadedSchedule();
    void openOnFirstShow();
    // Loads a data file; unless `quiet`, a file that cannot be read is reported.
    bool openFile(const QString& path, bool quiet = false);
    bool askAboutUnsavedLoan();
    bool writeFile(const QString& name);
    void rememberRecentFile(const QString& path);
    void showRecentFiles();
    void showOptions();
    void collectOptions();
    void defaultsEnabled();
    void pageChanged(int index);
    void setCaptionWithFile(const QString& path);
    QString dataFolder() const;
    std::string dateMask() const;
    // Runs an action of the buffer; an error is shown in a message box. False on error.
    bool guarded(const std::function<void()>& action);

    calvora::TAppInfoXML& m_settings;
    const calvora::TMasks* m_masks;
    calvora::TbufSimpleAmort m_buffer;
    calvora::TcalcAmortSimpleTransferRec m_values;
    calvora::TcalcAmortSimpleOptionsTransferRec m_options;
    std::unique_ptr<TAmortRowsModel> m_model;
    QString m_title;
    QString m_section = QStringLiteral("AmortSimple");
    QString m_pendingFile;
    QString m_currentFile;
    bool m_hasFile = false;
    bool m_unsaved = false;
    bool m_showingValues = false;
    bool m_shownOnce = false;

    QTabWidget* m_pages = nullptr;
    TAmortChartPage* m_chart = nullptr;
    TAmortExtrasPage* m_extrasPage = nullptr;
    QLabel* m_apr = nullptr;
    QLabel* m_savings = nullptr;
    TqvNumEdit* m_amount = nullptr;
    TqvNumEdit* m_count = nullptr;
    TqvNumEdit* m_rate = nullptr;
    TqvNumEdit* m_points = nullptr;
    QDateEdit* m_origination = nullptr;
    QDateEdit* m_firstPayment = nullptr;
    QComboBox* m_paymentPeriod = nullptr;
    QComboBox* m_compounding = nullptr;
    std::array<QLabel*, 8> m_captions{};
    QWidget* m_results = nullptr;
    QTabBar* m_years = nullptr;
    QTableView* m_grid = nullptr;
    std::array<QLabel*, 6> m_totals{};
    QPushButton* m_calcButton = nullptr;
    std::vector<QWidget*> m_withResults;
    QStatusBar* m_status = nullptr;
    std::array<QLabel*, 4> m_panels{};
    std::unique_ptr<RecentFilesMenu> m_recent;
    QAction* m_printItem = nullptr;
    QAction* m_csvItem = nullptr;
    std::vector<QMenu*> m_menus;
    std::vector<std::function<void()>> m_textSetters;
    std::function<void()> m_statusSetter;
    // Options page.
    std::array<QRadioButton*, 5> m_choices{};
    TqvNumEdit* m_defaultRate = nullptr;
    TqvNumEdit* m_defaultPoints = nullptr;
    std::array<QComboBox*, 5> m_defaultLists{};
};

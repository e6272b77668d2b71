// The preference dialogs, the tip of the day and the About box, driven as a user would.
#include "accelerator_test_support.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/file_delete_form.h"
#include "app/dialogs/folder_picker.h"
#include "app/dialogs/global_settings_form.h"
#include "app/dialogs/start_date_set_form.h"
#include "app/dialogs/tip_dialog.h"
#include "app/dialogs/tip_texts.h"
#include "app/shell/app_dialogs.h"
#include "app/shell/app_language.h"
#include "app/shell/app_notices.h"
#include "app/shell/skin_dialog.h"
#include "app/shell/skin_engine.h"
#include "app/shell/tool_window.h"
#include "app/widgets/num_edit.h"
#include "calc_window_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Day numbers from Python: (date(y, m, d) - date(1899, 12, 30)).days.
constexpr calvora::TDateTime k31January2011 = 40574;
// The constants are plain day counts, so calendar steps are integer steps: k1February2011 is
// k31January2011 plus 1, and k1January2012 is k15December2011 plus 17.
constexpr calvora::TDateTime k1February2011 = 40575;
constexpr calvora::TDateTime k15December2011 = 40892;
constexpr calvora::TDateTime k1January2012 = 40909;

// Answers the folder dialog and remembers where it was asked to start.
class FakeFolderPicker : public IFolderPicker {
public:
    // Records each request and returns the preset answer, so a test can check the caption and
    // start folder the dialog passed. An empty answer stands for a cancelled folder dialog.
    QString pickFolder(QWidget*, const QString& caption, const QString& start) override {
        asked << caption;
        starts << start;
        return answer;
    }
    QString answer;
    QStringList asked;
    QStringList starts;
};

// Supplies fixed system facts in place of the real machine, so the About box texts can be compared
// exactly. Only the disk figure can be changed per test, through the disk field.
class FakeFacts : public ISystemFactsSource {
public:
    QString userName() const override { return QStringLiteral("Pat Example"); }
    QString organization() const override { return QStringLiteral("Example Co"); }
    QString systemName() const override { return QStringLiteral("Debian GNU/Linux 12"); }
    QString kernel() const override { return QStringLiteral("linux 6.1.0-18-amd64"); }
    // Gives the text in the processor listing's field layout, so the collector has to find the
    // model name line among the others.
    QString cpuInfoText() const override {
        return QStringLiteral("processor\t: 0\nvendor_id\t: AuthenticAMD\n"
                              "model name\t: AMD Ryzen 7 5800X 8-Core Processor\n");
    }
    // MemFree and MemAvailable differ here, so the expected About text shows which of the two the
    // collector reports: MemAvailable, shown against MemTotal.
    QString memInfoText() const override {
        return QStringLiteral("MemTotal:       32768000 kB\nMemFree:         1000000 kB\n"
                              "MemAvailable:   20480000 kB\n");
    }
    QSize screenSize() const override { return {1920, 1080}; }
    // An empty optional means the disk figure could not be read; aboutBoxUnknownFacts sets it so.
    std::optional<std::uint64_t> freeDiskBytes() const override { return disk; }
    std::optional<std::uint64_t> disk = 250ull * 1024 * 1024 * 1024; // 250 GiB
};

// Returns an empty array when the file cannot be opened. A missing file then compares equal to an
// empty one, and the non-empty check in settingsWrittenInGermanAreTheEnglishBytes guards against
// that.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder string is joined to the file name with no separator added; the reset tests build
// their side files the same way.
QString SettingsPath(TempSettings& settings) {
    return settings.folder() + QStringLiteral("Calvora.xml");
}

// Every label whose caption has an accelerator letter moves the focus somewhere.
void VerifyBuddies(QWidget& dialog) {
    // Any caption that contains "&&" is skipped as a whole, so only captions with a single
    // accelerator ampersand must have a buddy. The caption is printed when the check fails.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.contains(QLatin1Char('&')) && !text.contains(QStringLiteral("&&")))
            QVERIFY2(label->buddy() != nullptr, qPrintable(text));
    }
}

// Applies a language and delivers the LanguageChange events it posts to the windows.
void ApplyLanguage(TAppLanguage& language, const char* name) {
    // The apply result is checked here. The LanguageChange events it posts are then sent at once,
    // so open windows retranslate before the next comparison without running an event loop.
    QVERIFY(language.apply(QString::fromLatin1(name)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Returns the first label whose buddy is the given field, or null if none. The language test reads
// a field's caption through it.
QLabel* BuddyOf(QWidget& dialog, QWidget* field) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// Returns the first push button marked default, or null when no button is.
QPushButton* DefaultButton(QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault())
            return button;
    return nullptr;
}

} // namespace

// Each test builds its own dialogs on a fresh context from init. Tests that need the main window
// drop that context and use a full application fixture from makeApp instead.
class PreferenceDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ToolWindowTestContext> m_context;
    // Counts how often the main window asked for the tip of the day; only the tip test reads it,
    // after setting it to zero.
    int m_tipsShown = 0;

    // The program's windows and dialogs on a shown main window, but for the tip of the day,
    // which is counted: a modal tip at the main window's first activation would stop the
    // tests. (The tip is shown after the activation has been handled, so the count taken
    // here is the one that main window asks for.)
    std::unique_ptr<CalcWindowFixture> makeApp() {
        // The fixture comes back with its main window already shown, which is what triggers the
        // first-activation tip counted below.
        auto app = std::make_unique<CalcWindowFixture>();
        // Replaces the real Tips dialog with a counter that reports success, so no modal window
        // blocks the event loop.
        app->app.dialogs.add(AppDialog::Tips, [this](QWidget*, AppContext&) {
            ++m_tipsShown;
            return true;
        });
        return app;
    }

    UserPrompts& prompts() { return m_context->prompts; }

private slots:
    // Sets the default locale to US English, so any text formatted through the default QLocale
    // matches the English texts the tests expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls init and cleanup around every test function and every data row, so no settings
    // file or prompt record carries over between them.
    void init() { m_context = std::make_unique<ToolWindowTestContext>(); }
    void cleanup() { m_context.reset(); }

    // ---- global options --------------------------------------------------------------------

    void globalOptionsOpenWithTheStoredValuesAndWriteOnlyChanges() {
        // The values are put into the store before the dialog is built, because the dialog reads
        // them only when it is constructed.
        calvora::TAppInfoXML& settings = m_context->settings.store();
        settings.Set(calvora::appkeys::RateText, 6.75L);
        settings.Set(calvora::appkeys::PointsText, 1.25L);
        settings.Set(calvora::appkeys::PYRText, 3);
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        QCOMPARE(dialog.rateEdit()->value(), 6.75);
        QCOMPARE(dialog.pointsEdit()->value(), 1.25);
        QCOMPARE(dialog.choice(2)->currentIndex(), 3);

        // Only the preparer is changed. The reopened store must still hold the other three values
        // as they were stored.
        dialog.preparerEdit()->setText(QStringLiteral("Grace Hopper"));
        dialog.accept();
        // Reading back from the reopened store checks what reached the file, not only the
        // in-memory copy.
        calvora::TAppInfoXML& again = m_context->settings.reopen();
        QCOMPARE(double(again.Fields().RateText), 6.75);
        QCOMPARE(double(again.Fields().PointsText), 1.25);
        QCOMPARE(again.Fields().PYRText, 3);
        QCOMPARE(QString::fromStdString(again.Fields().Preparer), QStringLiteral("Grace Hopper"));
    }

    // The value is typed key by key rather than set. The stored figure therefore comes from what
    // the edit made of the keystrokes.
    void globalOptionsStorePointsTyped() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        QApplication::setActiveWindow(&dialog);
        dialog.show();
        dialog.pointsEdit()->setFocus();
        QTest::keyClicks(dialog.pointsEdit(), QStringLiteral("2.5"));
        dialog.accept();
        // Checked twice: in the store that stays in memory, and after reopening from the file.
        QCOMPARE(double(settings.Fields().PointsText), 2.5);
        QCOMPARE(double(m_context->settings.reopen().Fields().PointsText), 2.5);
    }

    // Runs the same Defaults click twice, once closed with OK and once with Escape.
    void globalOptionsDefaultsThenOkOrCancel_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Defaults, OK") << true;
        QTest::newRow("Defaults, Cancel") << false;
    }
    void globalOptionsDefaultsThenOkOrCancel() {
        QFETCH(bool, ok);
        calvora::TAppInfoXML& settings = m_context->settings.store();
        // Every field is set away from its default first, so each comparison after OK shows the
        // Defaults click changed it.
        settings.Set(calvora::appkeys::PYRText, 1);
        settings.Set(calvora::appkeys::CmpPYRText, 12);
        settings.Set(calvora::appkeys::AmortMthdText, 4);
        settings.Set(calvora::appkeys::PmtMthdText, 1);
        settings.Set(calvora::appkeys::YearLengthText, 2);
        settings.Set(calvora::appkeys::ApplyUS, 1);
        settings.Set(calvora::appkeys::AmortPointsAreText, 0);
        settings.Set(calvora::appkeys::RateText, 8.0L);
        // Snapshot of the file before the dialog opens; each later comparison against it proves
        // nothing was written yet.
        const QByteArray before = FileBytes(SettingsPath(m_context->settings));
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        // Defaults fills the controls at once; the tests expect nothing on disk to change until
        // OK.
        QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
        // Shown at once, written only on OK.
        QCOMPARE(dialog.choice(2)->currentText(), QStringLiteral("Monthly"));
        QCOMPARE(dialog.rateEdit()->value(), 0.0);
        QCOMPARE(FileBytes(SettingsPath(m_context->settings)), before);
        if (!ok) {
            // Escape rejects the dialog, so the defaults shown on screen are thrown away and the
            // file stays byte for byte the same.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(FileBytes(SettingsPath(m_context->settings)), before);
            return;
        }
        // The expected row numbers are the Defaults values: row 5 of the payments-per-year list
        // and row 6 of the compounding list are both Monthly, matching the caption checked above.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        const calvora::TAppInfoFields& f = m_context->settings.reopen().Fields();
        QCOMPARE(f.PYRText, 5);
        QCOMPARE(f.CmpPYRText, 6);
        QCOMPARE(f.AmortMthdText, 0);
        QCOMPARE(f.PmtMthdText, 0);
        QCOMPARE(f.YearLengthText, 0);
        QCOMPARE(f.ApplyUS, 0);
        QCOMPARE(f.AmortPointsAreText, 1);
        QCOMPARE(double(f.RateText), 0.0);
    }

    // The preparer field keeps 40 characters, counted as characters, not as bytes in the stored
    // string.
    void globalOptionsPreparerKeepsFortyCharacters() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        // 50 characters, none of them ASCII, typed: the first 40 are kept.
        const QString fifty = QStringLiteral("ÅéØüç").repeated(10);
        QCOMPARE(fifty.size(), 50);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.preparerEdit()->setFocus();
        // Selecting all first makes the typed text replace whatever the field held, so only the 50
        // typed characters count.
        dialog.preparerEdit()->selectAll();
        // Key by key, each carrying its character, as a keyboard with these letters sends them.
        for (const QChar ch : fifty)
            QTest::sendKeyEvent(QTest::Click, dialog.preparerEdit(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        dialog.accept();
        QCOMPARE(QString::fromStdString(m_context->settings.reopen().Fields().Preparer),
                 fifty.left(40));
    }

    // Both stored rows lie outside their lists: 40 past the end, -1 before the start. The test
    // expects each combo to fall back to Monthly and OK to write the Monthly rows, 6 and 5.
    void globalOptionsStoredRowOutsideItsList() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        settings.Set(calvora::appkeys::CmpPYRText, 40);
        settings.Set(calvora::appkeys::PYRText, -1);
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        QCOMPARE(dialog.choice(3)->currentText(), QStringLiteral("Monthly"));
        QCOMPARE(dialog.choice(2)->currentText(), QStringLiteral("Monthly"));
        dialog.accept();
        QCOMPARE(settings.Fields().CmpPYRText, 6);
        QCOMPARE(settings.Fields().PYRText, 5);
    }

    // The rows cover a typed folder that exists or is missing, with the picker returning a folder
    // or nothing.
    void globalOptionsBrowse_data() {
        QTest::addColumn<bool>("typedExists");
        QTest::addColumn<QString>("answer");
        QTest::newRow("existing folder, chosen") << true << QStringLiteral("/tmp/chosen");
        QTest::newRow("missing folder, chosen") << false << QStringLiteral("/tmp/chosen");
        QTest::newRow("existing folder, cancelled") << true << QString();
    }
    void globalOptionsBrowse() {
        QFETCH(bool, typedExists);
        QFETCH(QString, answer);
        QTemporaryDir existing;
        // A path under the temporary folder that does not exist, used to show the picker is then
        // given no start folder.
        const QString typed = typedExists ? existing.path() : existing.path() + "/no/such";
        FakeFolderPicker folders;
        folders.answer = answer;
        TfrmGlobalSettings dialog(m_context->settings.store(), prompts(), folders, nullptr);
        dialog.dataPathEdit()->setText(typed);
        QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
        QCOMPARE(folders.asked, QStringList{QStringLiteral("Calvora's default save folder.")});
        // The typed path is passed as the start folder only when it exists. A missing one gives an
        // empty start.
        QCOMPARE(folders.starts.value(0), typedExists ? typed : QString());
        // A chosen folder is shown with a trailing "/" added. A cancelled pick (empty answer)
        // leaves the typed text as it was.
        QCOMPARE(dialog.dataPathEdit()->text(), answer.isEmpty() ? typed : answer + "/");
    }

    void globalOptionsLongDataPathIsKeptWhole() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        // Five characters of prefix, 300 letters and a slash give 306 characters. Unlike the
        // preparer, the data path is expected back with none cut off.
        const QString path = QStringLiteral("/srv/") + QString(300, QLatin1Char('p')) + "/";
        FakeFolderPicker folders;
        TfrmGlobalSettings dialog(settings, prompts(), folders, nullptr);
        dialog.dataPathEdit()->setText(path);
        dialog.accept();
        QCOMPARE(QString::fromStdString(m_context->settings.reopen().Fields().DataPath), path);
    }

    // ---- assumed start date ----------------------------------------------------------------

    void startDateRuleWithAnInjectedClock_data() {
        // Rule rows as the cases use them: 0 keeps today, 1 adds a day, 3 moves to the first of
        // the next month. The rows are chosen to cross a month end and a year end.
        QTest::addColumn<double>("today");
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("expected");
        QTest::newRow("first of next month, 31 January") << k31January2011 << 3 << k1February2011;
        QTest::newRow("first of next month, 15 December") << k15December2011 << 3 << k1January2012;
        QTest::newRow("tomorrow, 31 January") << k31January2011 << 1 << k1February2011;
        QTest::newRow("today, 15 December") << k15December2011 << 0 << k15December2011;
    }
    void startDateRuleWithAnInjectedClock() {
        QFETCH(double, today);
        QFETCH(int, rule);
        QFETCH(double, expected);
        calvora::TAppInfoXML& settings = m_context->settings.store();
        // With the fixed-date option stored as on, the dialog opens with the fixed date button
        // checked, the picker enabled and the rule box disabled.
        settings.Set(calvora::appkeys::AssumedStartDateOptedText, true);
        TAppNotices notices;
        // The spy counts each assumedStartDateChanged signal; two are expected, one when the
        // dialog opens and one on OK.
        QSignalSpy told(&notices, &TAppNotices::assumedStartDateChanged);
        // The clock is injected as a lambda returning a fixed day number, so the expected dates do
        // not depend on the real date.
        TfrmStartDateSettings dialog(
            settings, prompts(), [today] { return today; }, "MM/dd/yyyy", nullptr, &notices);
        QVERIFY(dialog.fixedDateButton()->isChecked());
        QVERIFY(dialog.datePicker()->isEnabled());
        QVERIFY(!dialog.ruleBox()->isEnabled());
        dialog.show();
        // Waits until the window is exposed, so the mouse click lands on a mapped button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.ruleButton(), Qt::LeftButton);
        QVERIFY(dialog.ruleButton()->isChecked());
        // Choosing the rule button swaps which pair of controls is enabled: date picker and its
        // label off, rule box and its label on.
        QVERIFY(!dialog.datePicker()->isEnabled() && !dialog.dateLabel()->isEnabled());
        QVERIFY(dialog.ruleBox()->isEnabled() && dialog.ruleLabel()->isEnabled());
        dialog.ruleBox()->setCurrentIndex(rule);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        // For k31January2011 with rule 3 the expected result is k1February2011, one day later; for
        // k15December2011 it is k1January2012.
        QCOMPARE(settings.AssumedStartDate(), expected);
        // Choosing the rule turns the stored fixed-date option off, and the chosen row is stored
        // as the method.
        QVERIFY(!settings.Fields().AssumedStartDateOptedText);
        QCOMPARE(settings.Fields().AssumedStartDateMthdText, rule);
        // Once on opening, once on OK: the windows follow each time.
        QCOMPARE(told.count(), 2);
    }

    void startDateShowsInOpenCalculatorsAtOnce() {
        // The per-test context is dropped first; this test works on the application fixture's own
        // settings, prompts and notices.
        m_context.reset();
        const auto fixture = makeApp();
        CalcWindowFixture& app = *fixture;
        TCalcWindow* loan = app.open(ToolKind::Loan);
        QVERIFY(loan != nullptr);
        // The main window is the parent and the application's notices object is passed, so the
        // open loan window hears of the change.
        TfrmStartDateSettings dialog(
            app.settings.store(), app.prompts, [] { return k15December2011; }, "MM/dd/yyyy",
            app.main.get(), app.app.notices.get());
        // The dialog is accepted without being shown. With the clock at k15December2011, rule 3
        // must put 1/1/2012 into the loan window's status text.
        dialog.ruleBox()->setCurrentIndex(3);
        dialog.accept();
        QVERIFY2(loan->statusText().endsWith(QStringLiteral(" 1/1/2012")),
                 qPrintable(loan->statusText()));
        // The same dialog accepted a second time, now with rule row 2: the status text must follow
        // again and show 12/1/2011, the first of the current month.
        dialog.ruleBox()->setCurrentIndex(2);
        dialog.accept();
        QVERIFY2(loan->statusText().endsWith(QStringLiteral(" 12/1/2011")),
                 qPrintable(loan->statusText()));
    }

    void startDateFixedDate() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        TfrmStartDateSettings dialog(
            settings, prompts(), [] { return k31January2011; }, "MM/dd/yyyy");
        // With nothing stored, the dialog is expected to open on the rule, set to First of Next
        // Month.
        QVERIFY(dialog.ruleButton()->isChecked());
        QCOMPARE(dialog.ruleBox()->currentText(), QStringLiteral("First of Next Month"));
        dialog.fixedDateButton()->click();
        dialog.datePicker()->setDate(QDate(2011, 3, 15));
        dialog.accept();
        // Counting on from k31January2011 (40574): 28 days of February reach 40602, the last day
        // of February, and 15 more days give 40617.
        QCOMPARE(settings.AssumedStartDate(), 40617.0); // 15 March 2011
        const QString file = QString::fromUtf8(FileBytes(SettingsPath(m_context->settings)));
        // The date is stored as text in the dialog's MM/dd/yyyy format, with leading zeros, next
        // to the fixed-date flag set to 1.
        QVERIFY2(file.contains("<AssumedStartDateDefaultText>03/15/2011<"), qPrintable(file));
        QVERIFY2(file.contains("<AssumedStartDateOptedText>1<"), qPrintable(file));
    }

    void startDateCancelStillFollowsTheCalendar() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        // Rule 0 means today. Even after Escape, the stored date follows the injected clock
        // instead of a saved day.
        settings.Set(calvora::appkeys::AssumedStartDateMthdText, 0);
        TfrmStartDateSettings dialog(
            settings, prompts(), [] { return k15December2011; }, "MM/dd/yyyy");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(settings.AssumedStartDate(), k15December2011);
    }

    // ---- reset -----------------------------------------------------------------------------

    void resetWithAnOpenCalculatorThatThenCloses() {
        m_context.reset();
        const auto fixture = makeApp();
        CalcWindowFixture& app = *fixture;
        calvora::TAppInfoXML& settings = app.settings.store();
        settings.Set(calvora::appkeys::RateText, 9.5L);
        TCalcWindow* loan = app.open(ToolKind::Loan);
        QVERIFY(loan != nullptr);
        // The temporary QFile creates the empty file on opening and closes it when the statement
        // ends. The reset is expected to delete it.
        QFile(app.settings.folder() + "Last.ref").open(QIODevice::WriteOnly);
        TfrmFileDeleteFormSettings dialog(settings, app.prompts, app.main.get());
        // Clicking Yes performs the reset. The tests expect the dialog accepted, no failure
        // prompt, the rate back to 0 and the side file gone.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnYes")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(app.prompts.failed.isEmpty());
        QCOMPARE(double(settings.Fields().RateText), 0.0);
        QVERIFY(!QFile::exists(app.settings.folder() + "Last.ref"));
        // The window still holds the same store and writes into it as it closes.
        QPointer<TCalcWindow> guard(loan);
        loan->close();
        // QTRY_VERIFY keeps processing events until the condition holds or its timeout runs out,
        // since the window may be deleted later on.
        QTRY_VERIFY(guard.isNull());
        // The settings file deleted by the reset exists again, written by the closing window
        // through the store it still holds.
        QVERIFY(QFile::exists(SettingsPath(app.settings)));
    }

    void resetFailsWhenTheSettingsFileIsMissing() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        settings.Set(calvora::appkeys::RateText, 9.5L);
        QFile(m_context->settings.folder() + "Last.amo").open(QIODevice::WriteOnly);
        // Removing the settings file first makes the reset fail. The tests expect a failure
        // prompt, the rate kept at 9.5 and the side file untouched.
        QVERIFY(QFile::remove(SettingsPath(m_context->settings)));
        TfrmFileDeleteFormSettings dialog(settings, prompts());
        dialog.accept();
        QCOMPARE(m_context->prompts.failed,
                 QStringList{QStringLiteral("Program Options failed to reset!")});
        QCOMPARE(double(settings.Fields().RateText), 9.5);
        QVERIFY(QFile::exists(m_context->settings.folder() + "Last.amo"));
    }

    void resetNoChangesNothing() {
        // The snapshot is taken before the dialog is built, so the comparison covers anything
        // written while it was open.
        const QByteArray before = FileBytes(SettingsPath(m_context->settings));
        TfrmFileDeleteFormSettings dialog(m_context->settings.store(), prompts());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FileBytes(SettingsPath(m_context->settings)), before);
    }

    // ---- tips ------------------------------------------------------------------------------

    void tipsWrapRound() {
        TKTTipDialog tips;
        // FirstTip gets the number of tips and returns the first index; returning count - 1 starts
        // on the last tip, so Next must wrap to the first.
        tips.FirstTip = [](int count) { return count - 1; };
        const auto window = tips.MakeWindow(nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tip of the Day"));
        QCOMPARE(window->tipText(), QString::fromUtf8(kTipTexts.back()));
        QTest::mouseClick(window->nextButton(), Qt::LeftButton);
        QCOMPARE(window->tipText(), QString::fromUtf8(kTipTexts.front()));
        QTest::mouseClick(window->nextButton(), Qt::LeftButton);
        // A second Next goes on from the first tip to index 1, showing that the wrap did not reset
        // the order.
        QCOMPARE(window->tipText(), QString::fromUtf8(kTipTexts[1]));
        // As the main window shows it: no help buttons, the check box ticked and fixed.
        QVERIFY(window->helpButton()->isHidden());
        QVERIFY(window->moreTipsButton()->isHidden());
        QVERIFY(window->startupCheck()->isChecked());
        QVERIFY(!window->startupCheck()->isEnabled());
        // The Close button is the default one, so Enter closes the tip window.
        QCOMPARE(DefaultButton(*window), window->closeButton());
    }

    void tipsShownOnceAtFirstActivation() {
        // The counter is shared by the whole test object, so it is cleared before this test
        // counts.
        m_tipsShown = 0;
        m_context.reset();
        {
            const auto fixture = makeApp();
            CalcWindowFixture& app = *fixture;
            // QTRY_COMPARE runs the event loop until the tip is requested; the fixture's first
            // activation asks for it once.
            QTRY_COMPARE(m_tipsShown, 1);
            // Hiding, showing and activating the main window again must not ask for another tip.
            // The short wait gives any such request time to arrive.
            app.main->hide();
            app.main->show();
            QApplication::setActiveWindow(app.main.get());
            QTest::qWait(50);
            QCOMPARE(m_tipsShown, 1);
        }
    }

    // ---- About -----------------------------------------------------------------------------

    void aboutBoxTextsFromAFakeSource() {
        FakeFacts source;
        // The "," argument is the thousands separator: with it, MemAvailable 20480000 kB and
        // MemTotal 32768000 kB become "20,480,000 of 32,768,000 in KB".
        const TAboutFacts facts = CollectAboutFacts(source, QStringLiteral(","));
        const auto window = TAboutBoxDlg::ForCalvora().MakeWindow(facts, nullptr);
        const struct {
            const char* caption;
            const char* value;
        } lines[] = {
            {"User:", "Pat Example"},
            {"Company:", "Example Co"},
            {"System Version:", "Debian GNU/Linux 12"},
            {"Other OS Info:", "linux 6.1.0-18-amd64"},
            {"CPU:", "AMD Ryzen 7 5800X 8-Core Processor"},
            {"Screen Resolution:", "1920 x 1080"},
            {"Free Memory:", "20,480,000 of 32,768,000 in KB"},
            // 250 GiB = 268,435,456,000 bytes = 256,000 MiB.
            {"Free Disk Space:", "256,000 MB"},
        };
        for (const auto& line : lines)
            QCOMPARE(window->factText(QString::fromUtf8(line.caption)),
                     QString::fromUtf8(line.value));
        // A caption the box does not have gives an empty string, not a failure.
        QCOMPARE(window->factText(QStringLiteral("Windows Version:")), QString());
        QCOMPARE(window->windowTitle(), QStringLiteral("About"));
        // The bit count is the pointer size in bytes times 8, so an 8-byte pointer gives "64-bit".
        const QString bits = QString::number(int(sizeof(void*)) * 8) + QStringLiteral("-bit");
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version: 3.0d     01/03/2010     ") + bits);

        QCOMPARE(window->page(), 0);
        // More switches to page 1 and becomes Prior; a second click goes back to page 0 and Mo&re.
        QTest::mouseClick(window->moreButton(), Qt::LeftButton);
        QCOMPARE(window->page(), 1);
        QCOMPARE(window->moreButton()->text(), QStringLiteral("P&rior"));
        // The extra-information text is expected to start with two spaces and end with a newline.
        QVERIFY(window->moreInfoText().startsWith(QStringLiteral("  ")));
        QVERIFY(window->moreInfoText().endsWith(QLatin1Char('\n')));
        QTest::mouseClick(window->moreButton(), Qt::LeftButton);
        QCOMPARE(window->page(), 0);
        QCOMPARE(window->moreButton()->text(), QStringLiteral("Mo&re"));
        // OK is the default button, so Enter closes the About box.
        QCOMPARE(DefaultButton(*window), window->okButton());
    }

    void aboutBoxUnknownFacts() {
        FakeFacts source;
        // No disk figure is given, so the collector has to report Unknown for it.
        source.disk = std::nullopt;
        // Overrides only the memory listing, returning it empty, so the memory line alone is
        // tested without any figures.
        class NoProc : public FakeFacts {
        public:
            QString memInfoText() const override { return {}; }
        } noProc;
        // The separator differs between the two calls; only the fallback text is compared.
        QCOMPARE(CollectAboutFacts(source, ".").freeDisk, QStringLiteral("Unknown"));
        QCOMPARE(CollectAboutFacts(noProc, ",").freeMemory, QStringLiteral("Unknown"));
    }

    // ---- skins -------------------------------------------------------------------------------

    // After UnSkin the engine still holds the old skin: OK with nothing chosen keeps the
    // program unskinned, as the settings say.
    void skinDialogOkWithNothingChosenAfterUnskin() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Dusk.skn"));
        QFile skin(file);
        QVERIFY(skin.open(QIODevice::WriteOnly));
        // A minimal skin file with a name and one colour, enough for the engine to load.
        skin.write("[Skin]\nName=Dusk\nFaceColor=#334455\n");
        skin.close();
        TSkinEngine skins;
        QVERIFY(skins.loadSkinFile(file));
        // Deactivating after loading leaves the engine unskinned while the loaded skin is still
        // held.
        skins.setActive(false);
        calvora::TAppInfoXML& settings = m_context->settings.store();
        // The skin dialog works on the context's application object; the settings read below are
        // the same store.
        TfrmSkin dialog(m_context->app, skins);
        dialog.accept();
        // OK with nothing chosen must not select the held skin or mark the settings as skinned.
        QVERIFY(!dialog.skinChosen());
        QVERIFY(!skins.isActive());
        QVERIFY(!settings.Fields().HasSkinned);
        QVERIFY(settings.Fields().SkinName.empty());
    }

    // ---- every dialog -------------------------------------------------------------------------

    // Open dialogs set their texts again on a change of language, and keep what was chosen.
    void openDialogsFollowTheInterfaceLanguage() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        settings.Set(calvora::appkeys::PYRText, 3);
        FakeFolderPicker folders;
        TfrmGlobalSettings global(settings, prompts(), folders, nullptr);
        TfrmStartDateSettings start(
            settings, prompts(), [] { return k31January2011; }, "MM/dd/yyyy");
        TfrmFileDeleteFormSettings reset(settings, prompts());
        TKTTipDialog tips;
        tips.FirstTip = [](int) { return 1; };
        const auto tip = tips.MakeWindow(nullptr);
        const auto about = TAboutBoxDlg::ForCalvora().MakeWindow(
            CollectAboutFacts(FakeFacts(), QStringLiteral(",")), nullptr);
        // The row count before the change of language; after it, the same count shows the rows
        // were retranslated, not added again.
        const int rows = global.choice(2)->count();

        TAppLanguage language;
        // The five dialogs already exist when German is applied. Every text checked below comes
        // from their response to LanguageChange, not from construction.
        ApplyLanguage(language, "de");
        QCOMPARE(global.windowTitle(), QStringLiteral("Globale Einstellungen"));
        QCOMPARE(BuddyOf(global, global.rateEdit())->text(), QStringLiteral("&Jahreszins?:"));
        QCOMPARE(global.browseButton()->text(), QStringLiteral("Durch&suchen..."));
        QCOMPARE(global.choice(2)->count(), rows);
        // The chosen row 3 survives the retranslation.
        QCOMPARE(global.choice(2)->currentIndex(), 3);
        QCOMPARE(start.windowTitle(), QStringLiteral("Startdatum festlegen"));
        QCOMPARE(reset.windowTitle(), QStringLiteral("Programmoptionen zurücksetzen"));
        QCOMPARE(tip->windowTitle(), QStringLiteral("Tipp des Tages"));
        QCOMPARE(tip->tipText(),
                 QStringLiteral("Sie können jederzeit mit [F1] die Hilfe aufrufen?"));
        QCOMPARE(tip->nextButton()->text(), QStringLiteral("&Nächster Tipp"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Über"));
        QCOMPARE(about->moreButton()->text(), QStringLiteral("&Mehr"));
        // The facts are still found by their English captions.
        QCOMPARE(about->factText(QStringLiteral("CPU:")),
                 QStringLiteral("AMD Ryzen 7 5800X 8-Core Processor"));
        // Buddies and accelerators are checked in German, where captions and accelerator letters
        // differ from the English ones.
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&global, &start, &reset, tip.get(), about.get()}) {
            VerifyBuddies(*dialog);
            // A non-empty list fails the test, and its entries are printed one per line.
            const QStringList clashes = AcceleratorClashes(*dialog);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        }

        // Switching back to English must restore the English texts and still keep row 3 and tip
        // index 1.
        ApplyLanguage(language, "en");
        QCOMPARE(global.windowTitle(), QStringLiteral("Global Settings"));
        QCOMPARE(BuddyOf(global, global.rateEdit())->text(), QStringLiteral("Annual &Rate?:"));
        QCOMPARE(global.choice(2)->currentIndex(), 3);
        QCOMPARE(tip->tipText(), QString::fromUtf8(kTipTexts[1]));
        QCOMPARE(about->moreButton()->text(), QStringLiteral("Mo&re"));
        QCOMPARE(start.windowTitle(), QStringLiteral("Start Date Setting"));
    }

    // The settings file written with German applied is the one written in English.
    void settingsWrittenInGermanAreTheEnglishBytes() {
        // Each call gets its own settings folder, prompts and language object, so the German run
        // starts from the same empty state as the English one.
        auto write = [this](bool german) {
            TempSettings settings;
            RecordingPrompts prompts;
            TAppLanguage language;
            if (german)
                language.apply(QStringLiteral("de"));
            FakeFolderPicker folders;
            TfrmGlobalSettings global(settings.store(), prompts, folders, nullptr);
            // The same choices in both runs: row 4 of the payments list, a preparer name, and rule
            // row 2 for the start date.
            global.choice(2)->setCurrentIndex(4);
            global.preparerEdit()->setText(QStringLiteral("Pat Example"));
            global.accept();
            TfrmStartDateSettings start(
                settings.store(), prompts, [] { return k31January2011; }, "MM/dd/yyyy");
            start.ruleButton()->setChecked(true);
            start.ruleBox()->setCurrentIndex(2);
            start.accept();
            // Each run has a folder of its own, which the file names.
            return FileBytes(SettingsPath(settings))
                .replace(settings.folder().toUtf8(), "<folder>/");
        };
        const QByteArray english = write(false);
        // Guards against comparing two empty arrays, which FileBytes returns when the file cannot
        // be read.
        QVERIFY(!english.isEmpty());
        QCOMPARE(write(true), english);
    }

    void everyDialogHasBuddiesADefaultButtonAndEscape() {
        calvora::TAppInfoXML& settings = m_context->settings.store();
        FakeFolderPicker folders;
        TfrmGlobalSettings global(settings, prompts(), folders, nullptr);
        TfrmStartDateSettings start(
            settings, prompts(), [] { return k31January2011; }, "MM/dd/yyyy");
        TfrmFileDeleteFormSettings reset(settings, prompts());
        // The three dialogs that edit or reset settings go through the same checks.
        QDialog* dialogs[] = {&global, &start, &reset};
        for (QDialog* dialog : dialogs) {
            VerifyBuddies(*dialog);
            // The object name is printed to tell which dialog failed.
            QVERIFY2(DefaultButton(*dialog) != nullptr, qPrintable(dialog->objectName()));
            dialog->show();
            // Escape must both hide the shown dialog and leave it rejected.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY2(!dialog->isVisible(), qPrintable(dialog->objectName()));
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
    }

    void everyMenuItemOfTheDialogsIsEnabled() {
        // The context is dropped before the fixture is built, as in the other tests that need the
        // main window.
        m_context.reset();
        const auto fixture = makeApp();
        CalcWindowFixture& app = *fixture;
        // The captions are looked for in every top-level menu of the main window.
        const QStringList captions = {"Assumed Start Date...", "Global Options...",
                                      "Reset Options...", "Tips...", "About..."};
        for (const QString& caption : captions) {
            QAction* found = nullptr;
            // Searches every item of every menu bar entry; a later match replaces an earlier one,
            // so the last item with the caption is the one checked.
            for (QAction* menu : app.main->menuBar()->actions())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == caption)
                        found = item;
            QVERIFY2(found != nullptr, qPrintable(caption));
            QVERIFY2(found->isEnabled(), qPrintable(caption));
        }
    }
};

// Builds the main function that creates the application object and runs every private slot as a
// test.
QTEST_MAIN(PreferenceDialogsTest)
#include "preference_dialogs_test.moc"

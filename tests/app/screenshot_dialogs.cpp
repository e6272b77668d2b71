// The preference dialogs, the tip of the day and the About box for calvora_screenshots.
#include "screenshot_dialogs.h"

#include "app/dialogs/about_box.h"
#include "app/dialogs/file_delete_form.h"
#include "app/dialogs/folder_picker.h"
#include "app/dialogs/global_settings_form.h"
#include "app/dialogs/start_date_set_form.h"
#include "app/dialogs/tip_dialog.h"
#include "app/shell/skin_dialog.h"
#include "app/shell/skin_engine.h"
#include "persistence/app_info_xml.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// A folder picker that returns an empty QString for every request, so the global settings dialog
// can be built without a real folder chooser.
class NoFolders : public IFolderPicker {
public:
    QString pickFolder(QWidget*, const QString&, const QString&) override { return {}; }
};

// Shows the widget and lets events run for 150 ms through QTest::qWait so it is laid out and
// painted. It then grabs it into a pixmap, saves it as "<folder>/<name>.png" and hides it again,
// so only one dialog is on screen at a time.
void Shot(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    QTest::qWait(150);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    widget.hide();
}

} // namespace

void SavePreferenceDialogs(QWidget& owner, calvora::TAppInfoXML& settings, TSkinEngine& skins,
                           const QString& folder) {
    NoFolders folders;
    {
        // Each dialog is built inside its own block, so it is destroyed before the next one is
        // made.
        TfrmGlobalSettings global(settings, folders, nullptr, &owner);
        Shot(global, folder, QStringLiteral("global-options"));
    }
    {
        // A fixed day, so the picture does not change with the calendar.
        TfrmStartDateSettings start(
            settings, [] { return 40574.0; }, "MM/dd/yyyy", &owner);
        Shot(start, folder, QStringLiteral("start-date"));
    }
    {
        TfrmFileDeleteFormSettings reset(settings, &owner);
        Shot(reset, folder, QStringLiteral("reset-options"));
    }
    {
        TKTTipDialog tips;
        // FirstTip always returns 4 whatever its argument, so the window opens on the same tip
        // every run.
        tips.FirstTip = [](int) { return 4; };
        const auto window = tips.MakeWindow(&owner);
        Shot(*window, folder, QStringLiteral("tips"));
    }
    {
        // QFileInfo::path drops the file name from the data path, so a data path of
        // "/home/x/loans.xml" gives "/home/x" as the disk shown in the About facts.
        const QString disk = QFileInfo(QString::fromStdString(settings.Fields().DataPath)).path();
        const TLiveSystemFacts live(QStringLiteral("Pat Example"), QStringLiteral("Example Co"),
                                    disk);
        const auto about =
            TAboutBoxDlg::ForCalvora().MakeWindow(CollectAboutFacts(live, ","), &owner);
        Shot(*about, folder, QStringLiteral("about"));
        // After toggleMore the same window is shot a second time, giving the "about-more" picture
        // beside the plain "about" one.
        about->toggleMore();
        Shot(*about, folder, QStringLiteral("about-more"));
    }
    // The skin dialog under each skin: the preview shows the chosen skin alone.
    const QStringList files = TSkinEngine::skinFiles(TSkinEngine::programSkinsFolder());
    // The pass with active == -1 shoots the dialog with no skin loaded ("plain"). Each later pass
    // loads and activates one skin file before the dialog is built, so the dialog is drawn under
    // that skin.
    for (int active = -1; active < files.size(); ++active) {
        if (active >= 0) {
            skins.loadSkinFile(TSkinEngine::programSkinsFolder() + files[active]);
            skins.setActive(true);
        }
        TfrmSkin dialog(settings, skins, &owner);
        // The box selects the skin two places on from the active one, wrapping round. For example,
        // with three files, active -1 selects index 1, active 0 selects 2, active 1 selects 0 and
        // active 2 selects 1.
        dialog.skinBox()->setCurrentIndex((active + 2) % files.size());
        const QString under =
            active >= 0 ? QFileInfo(files[active]).completeBaseName() : QStringLiteral("plain");
        Shot(dialog, folder, QStringLiteral("skin-dialog-under-") + under);
        dialog.reject();
    }
    // Switches the last loaded skin off again, so it does not stay applied to the application
    // after the loop.
    skins.setActive(false);
}

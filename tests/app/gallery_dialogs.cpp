// The preference dialogs, the tip of the day and the About box of the window gallery.
#include "gallery_dialogs.h"

#include "app/dialogs/about_box.h"
#include "app/dialogs/file_delete_form.h"
#include "app/dialogs/folder_picker.h"
#include "app/dialogs/global_settings_form.h"
#include "app/dialogs/start_date_set_form.h"
#include "app/dialogs/tip_dialog.h"
#include "app/shell/app_context.h"
#include "app/shell/skin_dialog.h"
#include "app/shell/skin_engine.h"
#include "persistence/app_info_xml.h"

#include <QComboBox>
#include <QFileInfo>

namespace {

class NoFolders : public IFolderPicker {
public:
    QString pickFolder(QWidget*, const QString&, const QString&) override { return {}; }
};

} // namespace

void ShowPreferenceDialogs(const GalleryShow& show, QWidget& owner, AppContext& app) {
    calvora::TAppInfoXML& settings = app.settingsStore();
    UserPrompts& prompts = app.userPrompts();
    TSkinEngine& skins = *app.skins;
    // Each dialog is hidden after its view, so the next one is the only dialog shown.
    auto shot = [&show](QWidget& dialog, const QString& name) {
        show(dialog, name);
        dialog.hide();
    };
    NoFolders folders;
    {
        TfrmGlobalSettings global(settings, prompts, folders, app.masks, &owner);
        shot(global, QStringLiteral("global-options"));
    }
    {
        // A fixed day, so the picture does not change with the calendar.
        TfrmStartDateSettings start(
            settings, prompts, [] { return 40574.0; }, "MM/dd/yyyy", &owner);
        shot(start, QStringLiteral("start-date"));
    }
    {
        TfrmFileDeleteFormSettings reset(settings, prompts, &owner);
        shot(reset, QStringLiteral("reset-options"));
    }
    {
        TKTTipDialog tips;
        tips.FirstTip = [](int) { return 4; };
        const auto window = tips.MakeWindow(&owner);
        shot(*window, QStringLiteral("tips"));
    }
    {
        const QString disk = QFileInfo(QString::fromStdString(settings.Fields().DataPath)).path();
        const TLiveSystemFacts live(QStringLiteral("Pat Example"), QStringLiteral("Example Co"),
                                    disk);
        const auto about =
            TAboutBoxDlg::ForCalvora().MakeWindow(CollectAboutFacts(live, ","), &owner);
        shot(*about, QStringLiteral("about"));
        about->toggleMore();
        shot(*about, QStringLiteral("about-more"));
    }
    // The skin dialog under each skin: the preview shows the chosen skin alone.
    const QStringList files = TSkinEngine::skinFiles(TSkinEngine::programSkinsFolder());
    for (int active = -1; active < files.size(); ++active) {
        if (active >= 0) {
            skins.loadSkinFile(TSkinEngine::programSkinsFolder() + files[active]);
            skins.setActive(true);
        }
        TfrmSkin dialog(app, skins, &owner);
        dialog.skinBox()->setCurrentIndex((active + 2) % files.size());
        const QString under =
            active >= 0 ? QFileInfo(files[active]).completeBaseName() : QStringLiteral("plain");
        shot(dialog, QStringLiteral("skin-dialog-under-") + under);
        dialog.reject();
    }
    skins.setActive(false);
}

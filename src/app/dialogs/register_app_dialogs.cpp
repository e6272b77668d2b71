// The preference dialogs, the tip of the day and the About box, each registered as the
// runner of its menu item.
#include "app/dialogs/about_box.h"
#include "app/dialogs/dialog_parts.h"
#include "app/dialogs/file_delete_form.h"
#include "app/dialogs/folder_picker.h"
#include "app/dialogs/global_settings_form.h"
#include "app/dialogs/start_date_set_form.h"
#include "app/dialogs/tip_dialog.h"
#include "app/shell/app_context.h"
#include "app/shell/app_dialogs.h"
#include "persistence/app_info_xml.h"
#include "persistence/masks_unit.h"

namespace {

std::string DateMask(const calvora::TAppInfoXML& settings) {
    if (App().masks != nullptr)
        return App().masks->DateMask();
    return calvora::TMasks::BuildDateMask(settings.Regional().ShortDateFormat);
}

bool RunGlobalOptions(QWidget* parent) {
    TDesktopFolderPicker folders;
    TfrmGlobalSettings dialog(AppSettings(), folders, App().masks, parent);
    return RunWindowModal(dialog);
}

bool RunStartDate(QWidget* parent) {
    calvora::TAppInfoXML& settings = AppSettings();
    TfrmStartDateSettings dialog(settings, {}, DateMask(settings), parent);
    return RunWindowModal(dialog);
}

bool RunResetOptions(QWidget* parent) {
    TfrmFileDeleteFormSettings dialog(AppSettings(), parent);
    return RunWindowModal(dialog);
}

bool RunTips(QWidget* parent) {
    // Shown at every start: the check box is shown ticked and cannot be changed.
    TKTTipDialog tips;
    tips.ShowAtStartup = true;
    tips.CanDisableStartUp = false;
    tips.Execute(parent);
    return true;
}

bool RunAbout(QWidget* parent) {
    const calvora::TAppInfoXML& settings = AppSettings();
    const calvora::TAppInfoFields& fields = settings.Fields();
    const TLiveSystemFacts facts(QString::fromStdString(fields.UserName),
                                 QString::fromStdString(fields.Organization),
                                 QString::fromStdString(fields.DataPath));
    const QString thousands = QString::fromStdString(settings.Regional().ThousandSeparator);
    return TAboutBoxDlg::ForCalvora().Execute(CollectAboutFacts(facts, thousands), parent);
}

} // namespace

void RegisterAppDialogs() {
    AppDialogRegistry::add(AppDialog::GlobalOptions, &RunGlobalOptions);
    AppDialogRegistry::add(AppDialog::AssumedStartDate, &RunStartDate);
    AppDialogRegistry::add(AppDialog::ResetOptions, &RunResetOptions);
    AppDialogRegistry::add(AppDialog::Tips, &RunTips);
    AppDialogRegistry::add(AppDialog::About, &RunAbout);
}

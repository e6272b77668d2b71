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

// The picker's date format: the masks object's when the context has one, otherwise a mask built
// from the stored regional short-date format.
std::string DateMask(const AppContext& context) {
    if (context.masks != nullptr)
        return context.masks->DateMask();
    return calvora::TMasks::BuildDateMask(context.settingsStore().Regional().ShortDateFormat);
}

bool RunGlobalOptions(QWidget* parent, AppContext& context) {
    // The dialog holds the picker by reference; both live to the end of this call, after the modal
    // run.
    TDesktopFolderPicker folders;
    TfrmGlobalSettings dialog(context.settingsStore(), context.userPrompts(), folders,
                              context.masks, parent);
    return RunWindowModal(dialog);
}

bool RunStartDate(QWidget* parent, AppContext& context) {
    TfrmStartDateSettings dialog(context.settingsStore(), context.userPrompts(),
                                 context.todayClock(), DateMask(context), parent,
                                 context.notices.get());
    return RunWindowModal(dialog);
}

bool RunResetOptions(QWidget* parent, AppContext& context) {
    TfrmFileDeleteFormSettings dialog(context.settingsStore(), context.userPrompts(), parent);
    return RunWindowModal(dialog);
}

// Nothing returns false, and the ShowAtStartup value that Execute reads back is dropped along with
// `tips`.
bool RunTips(QWidget* parent, AppContext&) {
    // Shown at every start: the check box is shown ticked and cannot be changed.
    TKTTipDialog tips;
    tips.ShowAtStartup = true;
    tips.CanDisableStartUp = false;
    tips.Execute(parent);
    return true;
}

// The About box gets the stored user name, organization and data folder, with the regional
// thousands separator passed alongside the collected facts.
bool RunAbout(QWidget* parent, AppContext& context) {
    const calvora::TAppInfoXML& settings = context.settingsStore();
    const calvora::TAppInfoFields& fields = settings.Fields();
    const TLiveSystemFacts facts(QString::fromStdString(fields.UserName),
                                 QString::fromStdString(fields.Organization),
                                 QString::fromStdString(fields.DataPath));
    const QString thousands = QString::fromStdString(settings.Regional().ThousandSeparator);
    return TAboutBoxDlg::ForCalvora().Execute(CollectAboutFacts(facts, thousands), parent);
}

} // namespace

// Binds each menu item to its runner above; every runner takes the parent window and the shared
// context.
void RegisterAppDialogs(AppDialogRegistry& dialogs) {
    dialogs.add(AppDialog::GlobalOptions, &RunGlobalOptions);
    dialogs.add(AppDialog::AssumedStartDate, &RunStartDate);
    dialogs.add(AppDialog::ResetOptions, &RunResetOptions);
    dialogs.add(AppDialog::Tips, &RunTips);
    dialogs.add(AppDialog::About, &RunAbout);
}

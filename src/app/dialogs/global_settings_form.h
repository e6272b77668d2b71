#pragma once

#include "app/widgets/text_bindings.h"
#include "persistence/global_settings.h"

#include <array>

#include <QDialog>

class IFolderPicker;
class QComboBox;
class QLineEdit;
class QPushButton;
class TqvNumEdit;
class UserPrompts;

namespace calvora {
class TAppInfoXML;
class TMasks;
} // namespace calvora

inline constexpr int kHelpTopicGlobalOptions = 338;

// "Global Settings": the global default values every calculator may open with, the
// default data folder and the preparer's name. Opens with the stored values; OK writes
// those that changed, Cancel nothing.
class TfrmGlobalSettings : public QDialog {
    Q_OBJECT

public:
    static constexpr int kChoiceCount = 6;

    TfrmGlobalSettings(calvora::TAppInfoXML& settings, UserPrompts& prompts, IFolderPicker& folders,
                       const calvora::TMasks* masks, QWidget* parent = nullptr);

    TqvNumEdit* rateEdit() const { return m_rate; }
    TqvNumEdit* pointsEdit() const { return m_points; }
    QComboBox* choice(int index) const { return m_choices.at(static_cast<std::size_t>(index)); }
    QLineEdit* dataPathEdit() const { return m_dataPath; }
    QLineEdit* preparerEdit() const { return m_preparer; }
    QPushButton* defaultsButton() const { return m_defaults; }
    QPushButton* browseButton() const { return m_browse; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

public slots:
    // Defaults: every value to its Defaults-button value; nothing is written.
    void setDefaults();
    // The folder picker, starting at the typed folder when it exists.
    void browse();

private:
    void showValues();
    void collectValues();

    UserPrompts& m_prompts;
    calvora::TbufGlobalSettings m_buffer;
    IFolderPicker& m_folders;
    TTextBindings m_texts{"TfrmGlobalSettings"};
    TqvNumEdit* m_rate = nullptr;
    TqvNumEdit* m_points = nullptr;
    std::array<QComboBox*, kChoiceCount> m_choices{};
    QLineEdit* m_dataPath = nullptr;
    QLineEdit* m_preparer = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_defaults = nullptr;
};

#pragma once

#include "app/widgets/text_bindings.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class TSkinEngine;
struct AppContext;

namespace calvora {
class TAppInfoXML;
}

// "Select Skin": the skins beside the program (or any other skin file), a live preview,
// OK to take the chosen skin, Cancel to put the stored one back.
class TfrmSkin : public QDialog {
    Q_OBJECT

public:
    // Takes the settings store, masks and prompts of the context.
    TfrmSkin(const AppContext& context, TSkinEngine& skins, QWidget* parent = nullptr);

    QComboBox* skinBox() const { return m_box; }
    QString candidatePath() const { return m_candidatePath; }
    // True after OK with an existing skin file chosen.
    bool skinChosen() const { return m_chosen; }

    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(const QString& fileName);
    void chooseOtherSkin();
    void showPreview(const QString& path);
    void storeHasSkinned(bool on);

    const AppContext& m_context;
    calvora::TAppInfoXML& m_settings;
    TSkinEngine& m_skins;
    TTextBindings m_texts{"TfrmSkin"};
    QString m_folder;
    QString m_candidateName;
    QString m_candidatePath;
    bool m_chosen = false;
    QComboBox* m_box = nullptr;
    QLabel* m_selected = nullptr;
    QLabel* m_picture = nullptr;
    QFrame* m_sample = nullptr;
};

#pragma once

// Shared helpers of the desktop program's tests: a settings store in a temporary folder
// and prompts that answer for the user.
#include "app/shell/user_prompts.h"
#include "persistence/app_info_xml.h"

#include <memory>

#include <QStringList>
#include <QTemporaryDir>

class TempSettings {
public:
    TempSettings() { reopen(); }

    calvora::TAppInfoXML& store() { return *m_store; }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    // Reads the file again, as the next run of the program in that region would.
    calvora::TAppInfoXML& reopen(
        const calvora::TRegionalSettings& regional = calvora::TRegionalSettings::UnitedStates()) {
        m_store.reset();
        calvora::TAppInfoEnvironment environment;
        environment.AppFolder = folder().toStdString();
        environment.Regional = regional;
        environment.Owner = &m_owner;
        environment.Today = 46000; // 8 December 2025
        m_store = std::make_unique<calvora::TAppInfoXML>(environment);
        return *m_store;
    }

private:
    QTemporaryDir m_dir;
    calvora::TFixedSystemOwner m_owner{"Pat Example", "Example Co"};
    std::unique_ptr<calvora::TAppInfoXML> m_store;
};

// Records every message instead of showing it; questions get `answer`. Put it in the
// context the windows are given.
class RecordingPrompts : public UserPrompts {
public:
    void inform(QWidget*, const QString& text) override { informed << text; }
    void warn(QWidget*, const QString& text) override { warned << text; }
    void fail(QWidget*, const QString& text) override { failed << text; }
    bool ask(QWidget*, const QString& text, QMessageBox::StandardButtons,
             QMessageBox::StandardButton) override {
        asked << text;
        return answer;
    }
    QMessageBox::StandardButton choose(QWidget*, const QString& text, QMessageBox::StandardButtons,
                                       QMessageBox::StandardButton) override {
        asked << text;
        if (choice != QMessageBox::NoButton)
            return choice;
        return answer ? QMessageBox::Yes : QMessageBox::No;
    }

    QStringList informed;
    QStringList warned;
    QStringList failed;
    QStringList asked;
    bool answer = false;
    // The button choose() answers; none: Yes or No as `answer` says.
    QMessageBox::StandardButton choice = QMessageBox::NoButton;
};

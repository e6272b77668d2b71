#pragma once

// A region a desktop test runs in: the C library's locale and Qt's default locale switched
// to it, as the program gets them at start-up from the environment, and the program's masks
// made from its regional settings, put in the given context. Everything is put back when the
// region goes.
#include "app/shell/app_context.h"
#include "persistence/masks_unit.h"
#include "persistence/regional_settings.h"

#include <clocale>
#include <string>

#include <QByteArray>
#include <QLocale>

class RegionGuard {
public:
    explicit RegionGuard(const QByteArray& locale, AppContext* context = nullptr)
        : m_context(context)
        , m_savedLocale(std::setlocale(LC_ALL, nullptr))
        , m_savedQtLocale(QLocale())
        , m_installed(std::setlocale(LC_ALL, locale.constData()) != nullptr)
        , m_settings(calvora::RegionalSettingsOfLocale(locale.toStdString()))
        , m_masks(m_settings) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        if (m_context != nullptr)
            m_context->masks = &m_masks;
    }
    ~RegionGuard() {
        if (m_context != nullptr)
            m_context->masks = nullptr;
        QLocale::setDefault(m_savedQtLocale);
        std::setlocale(LC_ALL, m_savedLocale.c_str());
    }
    RegionGuard(const RegionGuard&) = delete;
    RegionGuard& operator=(const RegionGuard&) = delete;

    // Whether the system has the locale (tools/install-deps.sh generates the ones tested).
    bool installed() const { return m_installed; }
    const calvora::TRegionalSettings& settings() const { return m_settings; }
    const calvora::TMasks& masks() const { return m_masks; }

private:
    AppContext* m_context;
    std::string m_savedLocale;
    QLocale m_savedQtLocale;
    bool m_installed;
    calvora::TRegionalSettings m_settings;
    calvora::TMasks m_masks;
};

/*
 * Turns skin text files into a palette, a face colour and a style sheet, and applies them to the
 * whole application. Reading goes readSkinFile → parseSkin. loadSkinFile keeps the result in
 * m_skin and m_file, and setActive and applyToAllWindows put either that skin or the plain palette
 * on QApplication. The plain palette starts as the palette captured at construction and is
 * replaced by followSystemScheme. Class mappings from addClassMapping are expanded into the style
 * sheet each time it is applied. The static path helpers find the skins folder in a build tree or
 * in an installed tree.
 */
#include "app/shell/skin_engine.h"

#include "app/shell/system_color_scheme.h"
#include "persistence/guarded_read.h"
#include "persistence/skin_text.h"

#include <array>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Pairs a skin-file key with the palette role it sets; kRoles lists the thirteen keys the parser
// accepts, and they are matched without regard to case.
struct PaletteRole {
    const char* key;
    QPalette::ColorRole role;
};

constexpr std::array<PaletteRole, 13> kRoles = {{
    {"Window", QPalette::Window},
    {"WindowText", QPalette::WindowText},
    {"Base", QPalette::Base},
    {"AlternateBase", QPalette::AlternateBase},
    {"Text", QPalette::Text},
    {"Button", QPalette::Button},
    {"ButtonText", QPalette::ButtonText},
    {"Highlight", QPalette::Highlight},
    {"HighlightedText", QPalette::HighlightedText},
    {"ToolTipBase", QPalette::ToolTipBase},
    {"ToolTipText", QPalette::ToolTipText},
    {"Link", QPalette::Link},
    {"PlaceholderText", QPalette::PlaceholderText},
}};

// The current style's standard palette, the base every parsed skin starts from, so a role the skin
// leaves out keeps the style's default rather than the desktop's colour.
QPalette PlainPalette() {
    return QApplication::style()->standardPalette();
}

} // namespace

// The palette captured here is what the plain look falls back to, so constructing the engine after
// a skin was already on QApplication would capture that skin's palette.
TSkinEngine::TSkinEngine()
    : m_systemPalette(QApplication::palette())
    , m_plainPalette(m_systemPalette) {}

std::optional<SkinData> TSkinEngine::parseSkin(const QString& text) {
    // The file's lines and sections are read by the core; the colours are Qt's.
    const calvora::TSkinText parts = calvora::ParseSkinText(text.toStdString());
    SkinData skin;
    skin.palette = PlainPalette();
    skin.name = QString::fromStdString(parts.Name);
    skin.faceColor = QColor::fromString(QString::fromStdString(parts.FaceColor));
    skin.styleSheet = QString::fromStdString(parts.StyleSheet);
    // Each entry is compared with every role key. Unknown keys and colours QColor cannot read are
    // skipped silently: "text=#e8eaed" sets Text because case is ignored, while "Text=bluish"
    // leaves Text at the style default and does not set hasPalette.
    for (const auto& [key, value] : parts.Entries) {
        for (const PaletteRole& role : kRoles) {
            if (QString::fromStdString(key).compare(QLatin1String(role.key), Qt::CaseInsensitive) !=
                0)
                continue;
            const QColor color = QColor::fromString(QString::fromStdString(value));
            if (color.isValid()) {
                skin.palette.setColor(role.role, color);
                skin.hasPalette = true;
            }
        }
    }
    // The checks come after the palette loop, so a file without the [Skin] section, a name or a
    // readable FaceColor gives nothing, however many colours it lists.
    if (!parts.HasSkinSection || skin.name.isEmpty() || !skin.faceColor.isValid())
        return std::nullopt;
    if (skin.hasPalette) {
        // Disabled texts: the normal text colour half-way to the window colour.
        const QColor window = skin.palette.color(QPalette::Window);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            const QColor c = skin.palette.color(role);
            // Only runs when the skin set a palette colour; a sheet-only skin keeps the style's
            // own disabled colours. Example: Text (232,234,237) over Window (38,42,48) gives
            // disabled (135,138,142), since the integer division truncates 285/2 to 142.
            skin.palette.setColor(QPalette::Disabled, role,
                                  QColor((c.red() + window.red()) / 2,
                                         (c.green() + window.green()) / 2,
                                         (c.blue() + window.blue()) / 2));
        }
    }
    return skin;
}

std::optional<SkinData> TSkinEngine::readSkinFile(const QString& path) {
    // A pipe, a device or a huge file named as a skin must not hang or fill the program.
    const calvora::TGuardedRead file =
        calvora::ReadFileGuarded(QFile::encodeName(path).toStdString(), calvora::kDataFileLimit);
    // An unreadable, non-regular or oversized file gives nothing before any text is decoded; the
    // bytes that were read are taken as UTF-8.
    if (!file)
        return std::nullopt;
    return parseSkin(
        QString::fromUtf8(file.Bytes.data(), static_cast<qsizetype>(file.Bytes.size())));
}

bool TSkinEngine::loadSkinFile(const QString& path) {
    std::optional<SkinData> skin = readSkinFile(path);
    if (!skin)
        return false;
    // m_skin and m_file change only after a successful parse, so a bad file leaves the previous
    // skin loaded. The new skin shows at once only when skinning is already on.
    m_skin = std::move(skin);
    m_file = path;
    if (m_active)
        applyToAllWindows();
    return true;
}

void TSkinEngine::setActive(bool active) {
    // A request for "on" with no skin loaded becomes "off", so m_active is never true without a
    // skin. Every window is repainted in either case.
    if (active && !m_skin)
        active = false;
    m_active = active;
    applyToAllWindows();
}

void TSkinEngine::applyToAllWindows() {
    if (m_active && m_skin) {
        // A skin without palette entries keeps the plain palette (system or dark), so only its
        // style sheet changes the look.
        QApplication::setPalette(m_skin->hasPalette ? m_skin->palette : m_plainPalette);
        qApp->setStyleSheet(effectiveStyleSheet());
    } else {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_plainPalette);
    }
}

void TSkinEngine::followSystemScheme(ColorScheme scheme) {
    // The dark palette is used only when the desktop asks for dark and the captured system palette
    // is not dark already. Light, no preference, or an already-dark theme all restore the captured
    // palette. A skin with its own palette is unaffected, because the plain palette is used only
    // when the skin has none.
    const bool dark = scheme == ColorScheme::Dark && !IsDarkPalette(m_systemPalette);
    m_plainPalette = dark ? DarkPalette() : m_systemPalette;
    applyToAllWindows();
}

void TSkinEngine::addClassMapping(const QString& widgetClass, const QString& kind) {
    // Mappings only accumulate; adding the same pair twice makes its copied rules appear twice.
    m_mappings.emplace_back(widgetClass, kind);
}

QString TSkinEngine::effectiveStyleSheet() const {
    if (!m_skin)
        return {};
    QString sheet = m_skin->styleSheet;
    QString added;
    // Every rule whose selector names a mapped kind is repeated for the mapped class.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString selectors = match.captured(1).trimmed();
        for (const auto& [widgetClass, kind] : m_mappings) {
            // The kind is matched as a whole word. With kind "QLineEdit" and class "TqvNumEdit",
            // the rule "QLineEdit, QSpinBox { color: red }" adds "TqvNumEdit, QSpinBox { color:
            // red }", while a selector "QLineEditX" is left alone.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(kind));
            if (!selectors.contains(word))
                continue;
            QString mapped = selectors;
            mapped.replace(word, widgetClass);
            added += QLatin1Char('\n') + mapped + QStringLiteral(" {") + match.captured(2) +
                     QLatin1Char('}');
        }
    }
    // The copies go after the untouched original, so both the kind's selectors and the mapped
    // class's selectors keep the rules.
    return sheet + added;
}

QColor TSkinEngine::faceColor() const {
    if (m_active && m_skin)
        return m_skin->faceColor;
    return m_plainPalette.color(QPalette::Button);
}

QString TSkinEngine::programSkinsFolder() {
    // Beside the program in a build folder; installed, in share/calvora/ beside bin/.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("skins"));
    const QString installed = programDir.filePath(QStringLiteral("../share/calvora/skins"));
    // The build-tree folder wins whenever it exists. The installed folder is used only when it
    // exists and the build-tree one does not. When neither exists, the build-tree path is still
    // returned, always with a trailing "/".
    const QString folder =
        QDir(beside).exists() || !QDir(installed).exists() ? beside : QDir::cleanPath(installed);
    return folder + QLatin1Char('/');
}

QString TSkinEngine::skinFilePath(const QString& skinPath, const QString& skinName) {
    if (skinName.isEmpty())
        return {};
    QString folder = skinPath;
    // A stored "skins\" becomes "skins/" here, so it works as a relative path.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A relative folder ("skins\" by default, with its backslash) is read from where the program's
    // own skins folder lies, so it holds both in a build folder and installed.
    if (QDir::isRelativePath(folder)) {
        // cdUp goes to the parent of the program's skins folder, so the default "skins/" resolves
        // back to that same skins folder, both beside the program and under share.
        QDir base(programSkinsFolder());
        base.cdUp();
        folder = base.filePath(folder);
    }
    return QDir::cleanPath(QDir(folder).filePath(skinName));
}

QStringList TSkinEngine::skinFiles(const QString& folder) {
    QDir dir(folder);
    // Only regular files matching "*.skn" are listed, sorted by name; a folder that does not exist
    // gives an empty list.
    return dir.entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
}

/*
 * Opens a link with the given opener or the desktop default. On failure it puts the shown address
 * on the clipboard and tells the user, in the current interface language.
 */
#include "app/shell/desktop_links.h"

#include "app/shell/user_prompts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {

// Only marked for the catalogues here; the translation is looked up when the message is shown, so
// it follows a language switch.
constexpr const char* kNoBrowser = QT_TRANSLATE_NOOP(
    "DesktopLinks", "No web browser could be started. The address is now on the clipboard:");
constexpr const char* kNoMailProgram = QT_TRANSLATE_NOOP(
    "DesktopLinks", "No e-mail program could be started. The address is now on the clipboard:");

} // namespace

bool OpenDesktopLink(QWidget* parent, const QUrl& link, const QString& shown, DesktopLinkKind kind,
                     UserPrompts& prompts, const DesktopLinkOpener& opener) {
    const bool opened = opener ? opener(link) : QDesktopServices::openUrl(link);
    if (opened)
        return true;
    QGuiApplication::clipboard()->setText(shown);
    const char* text = kind == DesktopLinkKind::WebPage ? kNoBrowser : kNoMailProgram;
    // The translated sentence, a blank line, then the address, so the user can read it even
    // without pasting.
    prompts.inform(parent, QCoreApplication::translate("DesktopLinks", text) +
                               QStringLiteral("\r\n\r\n") + shown);
    return false;
}

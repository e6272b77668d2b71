#pragma once

#include <functional>

#include <QString>
#include <QUrl>

class QWidget;
class UserPrompts;

// Web pages and mail links of the Help menu, opened by the desktop's browser and mail
// program. Where none can be started, the user is told so and gets the address on the
// clipboard, instead of a menu item that seems to do nothing.
enum class DesktopLinkKind { WebPage, Mail };

// What opens links; empty takes QDesktopServices::openUrl. Tests give one that fails.
using DesktopLinkOpener = std::function<bool(const QUrl&)>;

// Opens the link; on failure shows the address (`shown`: a page's address, a mail
// recipient) in a message and puts it on the clipboard. True when the link was opened.
bool OpenDesktopLink(QWidget* parent, const QUrl& link, const QString& shown, DesktopLinkKind kind,
                     UserPrompts& prompts, const DesktopLinkOpener& opener = {});

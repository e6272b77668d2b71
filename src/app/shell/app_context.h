#pragma once

#include "app/shell/app_dialogs.h"
#include "app/shell/app_notices.h"
#include "app/shell/desktop_links.h"
#include "app/shell/tool_window.h"
#include "calculators/account_info.h"
#include "finance/clock.h"

#include <memory>

class CalcWindowOutput;
class QString;
class TAppLanguage;
class TSkinEngine;
class UserPrompts;

namespace calvora {
class TAppInfoXML;
class TMasks;
} // namespace calvora

// What the windows of a run work with, made by the program entry (or a test) before the
// main window and handed down to every window and dialog: the settings store, the regional
// masks, the skin engine, the interface language, where messages, reports and links go,
// the clock, and the tool windows and dialogs the menus open. (Help requests go through the
// application to the help router installed on it.) Pointers left null fall back to
// the standard behaviour, as the accessors say.
struct AppContext {
    calvora::TAppInfoXML* settings = nullptr;
    const calvora::TMasks* masks = nullptr;
    TSkinEngine* skins = nullptr;
    // Without a language the Language menu only stores the choice.
    TAppLanguage* language = nullptr;
    UserPrompts* prompts = nullptr;
    CalcWindowOutput* output = nullptr;
    // What opens web pages and mail links; empty takes the desktop's.
    DesktopLinkOpener openLink;
    // Today's date; empty takes the system clock.
    calvora::TClock clock;
    ToolWindowRegistry windows;
    AppDialogRegistry dialogs;
    // The borrower the run's schedules share: loaded from the settings at start, changed by
    // the borrower details dialog, printed at the head of every schedule.
    calvora::TAccountInfo account;
    // Tells open windows of changes a dialog made (shared by copies of the context).
    std::shared_ptr<TAppNotices> notices = std::make_shared<TAppNotices>();

    // The settings store; a window made without one is a programming error
    // (std::logic_error).
    calvora::TAppInfoXML& settingsStore() const;
    // The message boxes, unless prompts are given.
    UserPrompts& userPrompts() const;
    // The print preview and the system clipboard, unless an output is given.
    CalcWindowOutput& windowOutput() const;
    calvora::TDateTime today() const;
    // A clock that reads today() of this context (which must outlive it).
    calvora::TClock todayClock() const {
        return [this] { return today(); };
    }
};

#pragma once

// Every window and dialog of the desktop program built in turn and shown at its default
// size, in the states worth looking at: the main window (under each skin), the seven
// calculators with a calculation done, the amortization window and the refinance window on
// each of their pages with a loan worked out, and every dialog. Shared by the screenshot
// program and the check that every text fits its control.
#include <functional>

#include <QString>

class QWidget;

// One window in one of its states, shown and laid out.
struct GalleryView {
    QWidget& window;
    // A short name that says window and state: "calc-loan-options".
    QString name;
    // False when the view is a size of its own (a window made larger by hand).
    bool defaultSize = true;
};

using GalleryVisitor = std::function<void(const GalleryView& view)>;

struct GalleryOptions {
    // How long each shown window gets to settle (layouts, painting) before it is visited.
    int settleMs = 150;
};

// Builds each view, shows it, lets it settle and hands it to `visit`. Needs a QApplication;
// the installed translation applies to everything built.
void ShowWindowGallery(const GalleryVisitor& visit, const GalleryOptions& options = {});

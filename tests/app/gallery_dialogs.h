#pragma once

// The parts of the window gallery: how one view is shown and handed on, and the dialogs.
#include "window_gallery.h"

class QWidget;
struct AppContext;

// Shows a window, lets it settle and hands it to the gallery's visitor.
class GalleryShow {
public:
    GalleryShow(const GalleryVisitor& visit, const GalleryOptions& options)
        : m_visit(visit)
        , m_options(options) {}

    void operator()(QWidget& window, const QString& name, bool defaultSize = true) const;

private:
    const GalleryVisitor& m_visit;
    const GalleryOptions& m_options;
};

// The preference dialogs, the tip of the day, the About box (short and long) and the skin
// dialog under no skin and under each shipped skin, all on the settings, prompts and skin
// engine of `app`.
void ShowPreferenceDialogs(const GalleryShow& show, QWidget& owner, AppContext& app);

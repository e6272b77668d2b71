// Renders the main window and its dialogs to PNG files for looking at them (not a test).
// Usage: calvora_screenshots <output folder> [scale] [--language <code>]
// With a language other than English the windows show its catalogues and every file name
// gets "_<code>" ("main_de.png").
#include "app/shell/app_language.h"
#include "window_gallery.h"

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
    QString folder = QStringLiteral(".");
    QString language = QStringLiteral("en");
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            language = QString::fromLocal8Bit(argv[++i]);
        else if (positional++ == 0)
            folder = QString::fromLocal8Bit(argv[i]);
        else
            qputenv("QT_SCALE_FACTOR", argv[i]);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TAppLanguage translation;
    if (!translation.apply(language)) {
        std::fprintf(stderr, "No catalogue for the language %s\n", qPrintable(language));
        return 1;
    }
    const QString suffix =
        language == QLatin1String("en") ? QString() : QLatin1Char('_') + language;
    const QDir out(folder);
    ShowWindowGallery([&](const GalleryView& view) {
        view.window.grab().save(out.filePath(view.name + suffix + QStringLiteral(".png")));
    });
    return 0;
}

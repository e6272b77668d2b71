// Skin files: parsing, the shipped skins, class mappings and switching on and off.
#include "app/shell/skin_engine.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SkinEngineTest : public QObject {
    Q_OBJECT

private slots:
    // The text has a ';' comment line, a [Skin] section with Name, FaceColor and palette entries
    // keyed by role name (Window, Text), and a [StyleSheet] section.
    void parsesNameFaceColourPaletteAndStyleSheet() {
        const auto skin = TSkinEngine::parseSkin(QStringLiteral(
            "; comment\n[Skin]\nName=Night\nFaceColor=#102030\nWindow=#000000\nText=#fefefe\n"
            "[StyleSheet]\nQPushButton { color: red; }\nQLineEdit:focus { border: 1px solid blue; "
            "}\n"));
        QVERIFY(skin);
        QCOMPARE(skin->name, QStringLiteral("Night"));
        QCOMPARE(skin->faceColor, QColor(0x10, 0x20, 0x30));
        QVERIFY(skin->hasPalette);
        QCOMPARE(skin->palette.color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(skin->palette.color(QPalette::Text), QColor(0xfe, 0xfe, 0xfe));
        // The style sheet must begin with its first rule, so the section header and the keys above
        // it are not part of it.
        QVERIFY(skin->styleSheet.startsWith(QStringLiteral("QPushButton")));
        QVERIFY(skin->styleSheet.contains(QStringLiteral("QLineEdit:focus")));
    }

    // Each row must make parseSkin give nothing: empty text, keys outside a [Skin] section, a
    // [Skin] section with no Name, or a FaceColor that is no colour.
    void refusesFilesThatAreNoSkins_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no skin section") << "Name=A\nFaceColor=#ffffff\n";
        QTest::newRow("no name") << "[Skin]\nFaceColor=#ffffff\n";
        QTest::newRow("bad colour") << "[Skin]\nName=A\nFaceColor=notacolour\n";
    }

    void refusesFilesThatAreNoSkins() {
        QFETCH(QString, text);
        QVERIFY(!TSkinEngine::parseSkin(text));
    }

    // A skin named by the user that is a folder, a pipe with no writer or a device gives
    // nothing at once instead of blocking the program.
    void filesThatAreNoFilesAreRefusedWithoutWaiting() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.skn"));
        // mkfifo makes a named pipe with no writer. Opening it for reading in the usual way would
        // wait for a writer to appear.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero.skn"));
        // A link to /dev/zero: reading it never reaches an end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        TSkinEngine engine;
        // The folder, the pipe and the device are each checked with both the static reader and the
        // engine's loader. The engine must end with no skin.
        for (const QString& path : {dir.path(), pipe, zero}) {
            QVERIFY2(!TSkinEngine::readSkinFile(path), qPrintable(path));
            QVERIFY2(!engine.loadSkinFile(path), qPrintable(path));
        }
        QVERIFY(!engine.skin());
    }

    void shippedSkinsParse() {
        const QDir folder(QStringLiteral(CALVORA_SKINS_DIR));
        const QStringList files = TSkinEngine::skinFiles(folder.path());
        // At least three skins must be shipped. Each must parse and have a style sheet, and at
        // least one must have a Window colour with lightness below 100 on QColor's 0 to 255 scale.
        QVERIFY(files.size() >= 3);
        bool dark = false;
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto skin = TSkinEngine::parseSkin(QString::fromUtf8(file.readAll()));
            QVERIFY2(skin, qPrintable(name));
            QVERIFY(!skin->styleSheet.isEmpty());
            dark = dark || skin->palette.color(QPalette::Window).lightness() < 100;
        }
        QVERIFY2(dark, "no dark skin shipped");
    }

    void numericEditIsPaintedAsAnEdit() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.skn")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Skin]\nName=A\nFaceColor=#abcdef\n[StyleSheet]\n"
                   "QLineEdit, QComboBox { color: red; }\nQPushButton { color: blue; }\n");
        file.close();
        TSkinEngine engine;
        // The effective sheet must carry the QLineEdit rule with TqvNumEdit in its selector list.
        // TqvNumEdit must appear only once in the whole sheet, so the QPushButton rule does not
        // gain it.
        engine.addClassMapping(QStringLiteral("TqvNumEdit"), QStringLiteral("QLineEdit"));
        QVERIFY(engine.loadSkinFile(file.fileName()));
        const QString sheet = engine.effectiveStyleSheet();
        QVERIFY(sheet.contains(QStringLiteral("TqvNumEdit, QComboBox { color: red; }")));
        QCOMPARE(sheet.count(QStringLiteral("TqvNumEdit")), 1);
    }

    void switchingOnAndOff() {
        // Taken before any skin is loaded, so the test can check that switching off restores the
        // plain Button colour as the face colour.
        const QColor plainFace = QApplication::palette().color(QPalette::Button);
        TSkinEngine engine;
        engine.setActive(true); // nothing loaded: stays off
        QVERIFY(!engine.isActive());
        // A load of a file that does not exist fails, and the engine stays off.
        QVERIFY(!engine.loadSkinFile(QStringLiteral("/no/such/file.skn")));
        QDir folder(QStringLiteral(CALVORA_SKINS_DIR));
        QVERIFY(engine.loadSkinFile(folder.filePath(QStringLiteral("Graphite.skn"))));
        engine.setActive(true);
        QVERIFY(engine.isActive());
        // While active, the skin puts a non-empty style sheet on the application and the face
        // colour is the skin's own. Switching off empties the sheet again.
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCOMPARE(engine.faceColor(), engine.skin()->faceColor);
        engine.setActive(false);
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(engine.faceColor(), plainFace);
    }

    void skinPathsBesideTheProgram() {
        // An empty skin name gives an empty path. An absolute folder is joined as it is. The
        // backslash folder ".\skins\" is taken relative to the program's folder, so ".\skins\"
        // with "a.skn" gives "<program folder>/skins/a.skn".
        QVERIFY(TSkinEngine::skinFilePath(QStringLiteral("./skins/"), QString()).isEmpty());
        QCOMPARE(TSkinEngine::skinFilePath(QStringLiteral("/opt/x/"), QStringLiteral("a.skn")),
                 QStringLiteral("/opt/x/a.skn"));
        QCOMPARE(TSkinEngine::skinFilePath(QStringLiteral(".\\skins\\"), QStringLiteral("a.skn")),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/skins/a.skn")));
    }
};

QTEST_MAIN(SkinEngineTest)
#include "skin_engine_test.moc"

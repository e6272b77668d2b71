// One running program per settings folder: the first start listens, a later one hands its
// file over; a socket left by a crashed program does not stop the next start.
#include "app/shell/single_instance.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Leaves a socket file no one listens on, as a program killed while running does.
bool LeaveStaleSocket(const QString& path) {
    // encodeName gives the path in the file system's 8-bit encoding, which is what bind needs in
    // sun_path.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the name and a terminating zero. The zero comes from the
    // value-initialised address, so a name that would fill the whole array is refused.
    if (static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind creates the socket file. Closing the descriptor without listen or unlink leaves that
    // file on disk with no one accepting on it, so success needs both the bind and the file to
    // exist.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function. It turns one settings path inside the object's single
    // temporary folder into the server name every test uses.
    void init() {
        QVERIFY(m_folder.isValid());
        m_name = SingleInstance::serverNameFor(m_folder.filePath(QStringLiteral("settings")));
    }
    // cleanup runs after every test and removes any socket file left under the name, so the next
    // test starts with none.
    void cleanup() { QFile::remove(m_name); }

    void serverNameFollowsSettingsFolder() {
        // Different settings folders must give different names. The same folder with a trailing
        // slash must give the same name as without it.
        const QString other = SingleInstance::serverNameFor(m_folder.filePath(QStringLiteral("x")));
        QVERIFY(other != m_name);
        QCOMPARE(SingleInstance::serverNameFor(m_folder.filePath(QStringLiteral("settings/"))),
                 m_name);
    }

    // ABS, REL and MISSING are placeholders, turned into real paths in the test once the temporary
    // file exists. arrives says whether the first start should receive that file's absolute path
    // or an empty string.
    void secondStartHandsFileToFirst_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("absolute file") << QStringLiteral("ABS") << true;
        QTest::newRow("file relative to the second start") << QStringLiteral("REL") << true;
        QTest::newRow("no file: the first comes forward") << QString() << false;
        QTest::newRow("missing file: the first comes forward")
            << QStringLiteral("MISSING") << false;
    }
    void secondStartHandsFileToFirst() {
        QFETCH(QString, given);
        QFETCH(bool, arrives);
        const QString file = m_folder.filePath(QStringLiteral("my loan.bam"));
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        // A relative path is expected to arrive made absolute. With no file or a missing file the
        // signal still comes, carrying an empty string.
        const QString expected = arrives ? QFileInfo(file).absoluteFilePath() : QString();
        if (given == QLatin1String("ABS"))
            given = file;
        else if (given == QLatin1String("REL"))
            given = QDir::current().relativeFilePath(file);
        else if (given == QLatin1String("MISSING"))
            given = m_folder.filePath(QStringLiteral("gone.bam"));

        SingleInstance first(m_name);
        QCOMPARE(first.start(QString()), SingleInstance::Role::First);
        QVERIFY(first.isListening());
        QSignalSpy received(&first, &SingleInstance::activationRequested);

        SingleInstance second(m_name);
        QCOMPARE(second.start(given), SingleInstance::Role::Second);
        QVERIFY(!second.isListening());
        // The message travels over the local socket, so wait has to run the event loop until the
        // signal is emitted, or until its default timeout of five seconds.
        QVERIFY(received.wait());
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toString(), expected);
    }

    void startWithNoneRunningBecomesFirst() {
        SingleInstance alone(m_name);
        QCOMPARE(alone.start(m_folder.filePath(QStringLiteral("a.bam"))),
                 SingleInstance::Role::First);
        QVERIFY(alone.isListening());
    }

    void socketOfCrashedProgramIsReplaced() {
        // With a socket file already present but no listener, the next start must still become
        // First and accept a later Second.
        QVERIFY(LeaveStaleSocket(m_name));
        SingleInstance next(m_name);
        QCOMPARE(next.start(QString()), SingleInstance::Role::First);
        QVERIFY(next.isListening());

        QSignalSpy received(&next, &SingleInstance::activationRequested);
        SingleInstance later(m_name);
        QCOMPARE(later.start(QString()), SingleInstance::Role::Second);
        QVERIFY(received.wait());
    }

    // When first goes out of scope at the end of the block, the name must be freed for the next
    // start.
    void startAfterFirstEndedBecomesFirst() {
        {
            SingleInstance first(m_name);
            QCOMPARE(first.start(QString()), SingleInstance::Role::First);
        }
        SingleInstance next(m_name);
        QCOMPARE(next.start(QString()), SingleInstance::Role::First);
    }

    void overlongMessageIsDroppedAndLaterStartsStillArrive() {
        SingleInstance first(m_name);
        QCOMPARE(first.start(QString()), SingleInstance::Role::First);
        QSignalSpy received(&first, &SingleInstance::activationRequested);

        QLocalSocket flood;
        flood.connectToServer(m_name);
        QVERIFY(flood.waitForConnected(2000));
        // Sends 100 KiB with no end. The first must close the connection (QTRY_COMPARE polls until
        // the client is unconnected) without emitting anything. A normal second start afterwards
        // must still deliver exactly one request.
        flood.write(QByteArray(100 * 1024, 'x'));
        QVERIFY(flood.waitForBytesWritten(2000));
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);

        SingleInstance second(m_name);
        QCOMPARE(second.start(QString()), SingleInstance::Role::Second);
        QVERIFY(received.wait());
        QCOMPARE(received.count(), 1);
    }

private:
    QTemporaryDir m_folder;
    QString m_name;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

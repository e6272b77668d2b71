#include "app/shell/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// A message is the path in UTF-8 ended by a NUL, which no file name contains.
constexpr char kEndOfMessage = '\0';
// Anything longer is not a path a later start sends; the connection is dropped.
constexpr qsizetype kMaximumMessage = 64 * 1024;

QString AbsoluteFile(const QString& path) {
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

} // namespace

QString SingleInstance::serverNameFor(const QString& settingsFolder) {
    const QString folder = QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString name = QStringLiteral("calvora-") + QString::fromLatin1(hash);
    // Without a runtime folder (a bare session, CI) the socket goes to the temporary folder
    // under the user's number, so two users never meet there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QDir(QDir::tempPath())
            .filePath(QStringLiteral("calvora-%1-").arg(::getuid()) + QString::fromLatin1(hash));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isListening() const {
    return m_server != nullptr && m_server->isListening();
}

SingleInstance::Role SingleInstance::start(const QString& filePath, int timeoutMs) {
    if (handOver(filePath, timeoutMs))
        return Role::Second;
    if (listen())
        return Role::First;
    // Another start won the race to listen between the two steps: it is the first.
    if (handOver(filePath, timeoutMs))
        return Role::Second;
    // No socket can be had at all (no writable runtime folder): run alone rather than not.
    return Role::First;
}

bool SingleInstance::handOver(const QString& filePath, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message = AbsoluteFile(filePath).toUtf8();
    message.append(kEndOfMessage);
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    // Nobody answered, so a socket file still there was left by a program that crashed.
    QLocalServer::removeServer(m_serverName);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (m_server->listen(m_serverName))
        return true;
    m_server.reset();
    return false;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket* socket) {
    for (;;) {
        const QByteArray pending = socket->peek(socket->bytesAvailable());
        const qsizetype end = pending.indexOf(kEndOfMessage);
        if (end < 0) {
            if (pending.size() > kMaximumMessage)
                socket->abort();
            return;
        }
        const QByteArray message = socket->read(end + 1);
        emit activationRequested(QString::fromUtf8(message.left(end)));
    }
}

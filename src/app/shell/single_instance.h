#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running program per user and settings folder. The first start listens on a local
// socket; a later start hands its data file (or an empty path, to bring the program forward)
// to the listener and ends before it touches the settings file.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { First, Second };

    // The socket of the settings folder: in the user's runtime folder, named after a hash of
    // the folder's absolute path, so a test with its own settings folder never reaches the
    // program the user is running.
    static QString serverNameFor(const QString& settingsFolder);

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands `filePath` to a running program and returns Second; with none running (or only
    // the socket a crashed one left behind) listens and returns First. `timeoutMs` bounds
    // the wait for a program that does not answer.
    Role start(const QString& filePath, int timeoutMs = 2000);

    bool isListening() const;
    const QString& serverName() const { return m_serverName; }

signals:
    // A later start asked to be shown; `filePath` is its data file, absolute, or empty.
    void activationRequested(const QString& filePath);

private:
    bool handOver(const QString& filePath, int timeoutMs);
    bool listen();
    void acceptConnections();
    void readMessage(QLocalSocket* socket);

    QString m_serverName;
    std::unique_ptr<QLocalServer> m_server;
};

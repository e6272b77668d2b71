#pragma once

#include <cstdint>
#include <optional>

#include <QSize>
#include <QString>

// What the About box tells about the computer, read through this interface so tests can
// give their own.
class ISystemFactsSource {
public:
    virtual ~ISystemFactsSource() = default;
    virtual QString userName() const = 0;
    virtual QString organization() const = 0;
    // "Ubuntu 24.04 LTS", and the kernel: "Linux 6.8.0-45-generic".
    virtual QString systemName() const = 0;
    virtual QString kernel() const = 0;
    // The texts of /proc/cpuinfo and /proc/meminfo (empty where there are none).
    virtual QString cpuInfoText() const = 0;
    virtual QString memInfoText() const = 0;
    virtual QSize screenSize() const = 0;
    // Free bytes on the volume of the data folder; none when unknown.
    virtual std::optional<std::uint64_t> freeDiskBytes() const = 0;
};

// The running system: QSysInfo, /proc, the primary screen and the data folder's volume.
class TLiveSystemFacts : public ISystemFactsSource {
public:
    TLiveSystemFacts(QString userName, QString organization, QString dataFolder);

    QString userName() const override { return m_userName; }
    QString organization() const override { return m_organization; }
    QString systemName() const override;
    QString kernel() const override;
    QString cpuInfoText() const override;
    QString memInfoText() const override;
    QSize screenSize() const override;
    std::optional<std::uint64_t> freeDiskBytes() const override;

private:
    QString m_userName;
    QString m_organization;
    QString m_dataFolder;
};

// The About box's lines of facts, each a caption and its value.
struct TAboutFacts {
    QString user;
    QString company;
    QString systemVersion;
    QString otherOsInfo;
    QString cpu;
    QString screen;
    QString freeMemory;
    QString freeDisk;
};

// The facts as shown: the CPU's model name, available of total physical memory in KB with
// `thousands` between groups, free disk space in MB of 1,048,576 bytes.
TAboutFacts CollectAboutFacts(const ISystemFactsSource& source, const QString& thousands);

// "Version: 3.0d     01/03/2010     64-bit": the word size is the program's own.
QString AboutVersionText();

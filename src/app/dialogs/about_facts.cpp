/*
 * Gathers and formats what the About box shows about the machine. TLiveSystemFacts reads from Qt's
 * system queries, /proc files, the primary screen and the storage volume of the data folder.
 * CollectAboutFacts accepts any ISystemFactsSource, parses the raw /proc texts with the calvora
 * helpers and turns each value into display text. Where a value is missing it falls back to the
 * CPU architecture or a translated "Unknown". AboutVersionText builds the version line.
 */
#include "app/dialogs/about_facts.h"

#include "persistence/app_info_fields.h"
#include "persistence/system_facts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>

namespace {

// /proc files report a size of 0: they are read as a stream, up to a limit.
QString ProcText(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Reads at most 1 << 20 bytes, which is 1,048,576; a file that is missing or cannot be opened
    // gives an empty string.
    return QString::fromUtf8(file.read(qint64{1} << 20));
}

} // namespace

TLiveSystemFacts::TLiveSystemFacts(QString userName, QString organization, QString dataFolder)
    : m_userName(std::move(userName))
    , m_organization(std::move(organization))
    , m_dataFolder(std::move(dataFolder)) {}

QString TLiveSystemFacts::systemName() const {
    return QSysInfo::prettyProductName();
}

QString TLiveSystemFacts::kernel() const {
    return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
}

QString TLiveSystemFacts::cpuInfoText() const {
    return ProcText("/proc/cpuinfo");
}

QString TLiveSystemFacts::memInfoText() const {
    return ProcText("/proc/meminfo");
}

QSize TLiveSystemFacts::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize();
}

std::optional<std::uint64_t> TLiveSystemFacts::freeDiskBytes() const {
    // The data folder may not exist yet: its nearest existing parent is on the same volume.
    QString folder = m_dataFolder.isEmpty() ? QDir::homePath() : m_dataFolder;
    // Climbs to parent paths until an existing folder is found. The second test stops at a path
    // that is its own parent, such as the root, so the loop ends even when nothing exists.
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    const QStorageInfo storage(folder);
    // A negative count means unknown, so it is rejected before the cast to unsigned.
    if (!storage.isValid() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(storage.bytesAvailable());
}

TAboutFacts CollectAboutFacts(const ISystemFactsSource& source, const QString& thousands) {
    const std::string separator = thousands.toStdString();
    TAboutFacts facts;
    facts.user = source.userName();
    facts.company = source.organization();
    facts.systemVersion = source.systemName();
    facts.otherOsInfo = source.kernel();
    const std::string cpu = calvora::ParseCpuModel(source.cpuInfoText().toStdString());
    // When no model name can be parsed, for example from an empty cpuinfo text, the CPU
    // architecture name is shown instead.
    facts.cpu = cpu.empty() ? QSysInfo::currentCpuArchitecture() : QString::fromStdString(cpu);
    const QSize screen = source.screenSize();
    // An invalid size, which TLiveSystemFacts returns when there is no primary screen, shows as
    // Unknown; otherwise the text reads, for example, 1920 x 1080.
    facts.screen = screen.isValid()
                       ? QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height())
                       : QCoreApplication::translate("TAboutFacts", "Unknown");
    facts.freeMemory = QString::fromStdString(calvora::FreeMemoryText(
        calvora::ParseMemInfo(source.memInfoText().toStdString()), separator));
    const std::optional<std::uint64_t> free = source.freeDiskBytes();
    // The free bytes are converted to whole megabytes and grouped with the separator before " MB"
    // is appended.
    facts.freeDisk = free ? QString::fromStdString(
                                calvora::GroupedWhole(calvora::WholeMegabytes(*free), separator)) +
                                QStringLiteral(" MB")
                          : QCoreApplication::translate("TAboutFacts", "Unknown");
    return facts;
}

QString AboutVersionText() {
    // The version is built from kProgramVersion's pointer and explicit size, so that text does not
    // need a terminating null.
    return QCoreApplication::translate("TAboutFacts", "Version: %1     01/03/2010     %2-bit")
        .arg(QString::fromLatin1(calvora::kProgramVersion.data(),
                                 static_cast<qsizetype>(calvora::kProgramVersion.size())))
        .arg(QSysInfo::WordSize);
}

/*
 * Chooses a tool by the path's last suffix only, so "plan.bak.BAM" opens the amortization schedule
 * and a name without a dot opens nothing.
 */
#include "app/shell/data_file_kind.h"

#include <QFileInfo>

std::optional<ToolKind> DataFileKind(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("ref"))
        return ToolKind::Refinance;
    if (extension == QLatin1String("bam"))
        return ToolKind::Amortization;
    return std::nullopt;
}

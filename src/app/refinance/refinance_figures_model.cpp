/*
 * Presents refinance figures as a flat two-column table for a view. setFigures swaps the whole
 * list inside a model reset, data serves the label or the value text by column with values
 * right-aligned, and the headers are translated each time they are asked for.
 */
#include "app/refinance/refinance_figures_model.h"

// The reset tells attached views to drop every row they had and count again, so the new list may
// be longer or shorter.
void TRefinanceFiguresModel::setFigures(std::vector<calvora::TRefinanceFigure> figures) {
    beginResetModel();
    m_figures = std::move(figures);
    endResetModel();
}

void TRefinanceFiguresModel::retranslateHeaders() {
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int TRefinanceFiguresModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows, because a valid parent is a cell, which has none.
    return parent.isValid() ? 0 : static_cast<int>(m_figures.size());
}

int TRefinanceFiguresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TRefinanceFiguresModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const calvora::TRefinanceFigure& figure = m_figures[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<Column>(index.column());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(column == Column::Label ? figure.Label : figure.Value);
    if (role == Qt::TextAlignmentRole && column == Column::Value)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TRefinanceFiguresModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return static_cast<Column>(section) == Column::Label ? tr("Figure") : tr("Value");
}

#pragma once

#include "refinance/refinance_benefit.h"

#include <vector>

#include <QAbstractTableModel>

// The figures a refinance narrative is made of, as a two-column table: what the figure is,
// and its value as the buffer formatted it.
class TRefinanceFiguresModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Label = 0, Value = 1 };
    static constexpr int kColumnCount = 2;

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the figures (none after a failed or missing calculation).
    void setFigures(std::vector<calvora::TRefinanceFigure> figures);
    // The column headers are translated when asked for; views ask again after this.
    void retranslateHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<calvora::TRefinanceFigure> m_figures;
};

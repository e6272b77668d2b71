#pragma once

#include "finance/financial_types.h"

#include <string>

#include <QAbstractTableModel>

namespace calvora {
class TbufSimpleAmort;
} // namespace calvora

// The amortization schedule for a view: one line per row of the buffer between the first
// and last period of the current selection. DisplayRole gives the texts the grid shows,
// Qt::UserRole the raw values (the label as text, the date as a day number, amounts as
// doubles).
class TAmortRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Extra: the part of the payment beyond the scheduled one (shown only with extras).
    enum class Column { Label, Date, Payment, Principal, Interest, Balance, Extra };
    static constexpr int kColumnCount = 7;

    explicit TAmortRowsModel(const calvora::TbufSimpleAmort& buffer, QObject* parent = nullptr);

    // Date pattern in d/M/y letters and whether the currency sign goes in front.
    void setFormats(const std::string& dateMask, bool currencyInFront);
    // Shows rows first..last, counted from 0; an empty range when last < first.
    void showRange(int first, int last);
    // Shows every row of the buffer.
    void showAll();
    // Shows nothing (the buffer's rows were cleared).
    void clear();
    // Tells the views to fetch the column heads again in the interface language.
    void retranslate();
    // Index among the buffer's rows (from 0) of a line of the model.
    int bufferRow(int line) const { return m_first + line; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A money amount as the grid shows it: "#,##0.00" with the system's currency sign.
    QString moneyText(calvora::Extended value) const;

private:
    const calvora::TbufSimpleAmort& m_buffer;
    std::string m_dateMask = "MM/dd/yyyy";
    bool m_currencyInFront = true;
    int m_first = 0;
    int m_count = 0;
};

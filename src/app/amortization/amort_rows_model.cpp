/*
 * Presents a range of the amortization buffer's rows as a seven-column table for Qt views.
 * showRange clamps a first/last pair into m_first and m_count, and data maps each model line to
 * buffer row m_first + line. The date and amounts come from that row, and the extra amount from
 * the buffer's RowExtra. Display texts follow the date mask and currency placement given to
 * setFormats, while Qt::UserRole gives numbers. Every change of range or format resets the model,
 * so attached views fetch everything again.
 */
#include "app/amortization/amort_rows_model.h"

#include "amortization/amort_simple_buffer.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>

namespace {

// The heads share the printed schedule's and the clipboard's translations.
constexpr std::array<const char*, TAmortRowsModel::kColumnCount> kHeads = {
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "#/Yr"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Date"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Payment"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Principal"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Interest"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Balance"),
    QT_TRANSLATE_NOOP("TbufSimpleAmort", "Extra")};

} // namespace

// Only a reference to the buffer is kept, so the buffer must outlive the model.
TAmortRowsModel::TAmortRowsModel(const calvora::TbufSimpleAmort& buffer, QObject* parent)
    : QAbstractTableModel(parent)
    , m_buffer(buffer) {}

// A reset rather than dataChanged, because every shown date and amount text may change with the
// formats.
void TAmortRowsModel::setFormats(const std::string& dateMask, bool currencyInFront) {
    beginResetModel();
    m_dateMask = dateMask;
    m_currencyInFront = currencyInFront;
    endResetModel();
}

void TAmortRowsModel::showRange(int first, int last) {
    beginResetModel();
    const int rows = m_buffer.RowCount();
    m_first = std::clamp(first, 0, rows);
    // The clamps keep the range inside the buffer. With 10 rows, first 3 and last 5 give m_first 3
    // and count clamp(5,2,9)-3+1 = 3. First 3 and last 1 give clamp(1,2,9)-3+1 = 0. First 12
    // becomes 10, and clamp(last,9,9) gives count 0. On an empty buffer first is 0 and last clamps
    // to -1, so the count is 0.
    m_count = std::clamp(last, m_first - 1, rows - 1) - m_first + 1;
    endResetModel();
}

void TAmortRowsModel::showAll() {
    // On an empty buffer this passes last = -1, which showRange turns into an empty range.
    showRange(0, m_buffer.RowCount() - 1);
}

void TAmortRowsModel::retranslate() {
    // Only the heads change, so no reset is needed. headerData translates at each call and so
    // picks up the new language.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TAmortRowsModel::clear() {
    beginResetModel();
    m_first = 0;
    m_count = 0;
    endResetModel();
}

int TAmortRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : m_count;
}

int TAmortRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// The sign is joined without a space, and a minus stays outermost. If FormatNumber gives "-12.50"
// and the sign is "$", the result is "-$12.50" in front and "-12.50$" behind.
QString TAmortRowsModel::moneyText(calvora::Extended value) const {
    const calvora::TRegionalSettings& regional = m_buffer.Regional();
    const QString number = QString::fromStdString(calvora::FormatNumber(value, 2, regional));
    const QString sign = QString::fromStdString(regional.CurrencyString);
    if (number.startsWith(QLatin1Char('-')))
        return m_currencyInFront ? QLatin1Char('-') + sign + number.mid(1) : number + sign;
    return m_currencyInFront ? sign + number : number + sign;
}

QVariant TAmortRowsModel::data(const QModelIndex& index, int role) const {
    // Lines at or past m_count answer nothing, so an index held across a range reset reads no row.
    if (!index.isValid() || index.row() >= m_count)
        return {};
    // Line numbers are relative to the shown range; the buffer is indexed from m_first.
    const calvora::TTransactionClass& row = m_buffer.Row(m_first + index.row());
    const auto column = static_cast<Column>(index.column());
    // Alignment is answered for every column before the role check: dates centred, everything else
    // right-aligned.
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = column == Column::Date ? Qt::AlignHCenter : Qt::AlignRight;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    // With Qt::UserRole the date comes back as a day number and amounts as doubles; the label is
    // text in both roles.
    const bool raw = role == Qt::UserRole;
    calvora::Extended amount = 0;
    switch (column) {
    case Column::Label:
        return QString::fromStdString(std::string(row.Label));
    case Column::Date:
        if (raw)
            return static_cast<double>(row.Date);
        return QString::fromStdString(calvora::FormatDateText(row.Date, m_dateMask));
    case Column::Payment:
        amount = row.Payment;
        break;
    case Column::Principal:
        amount = row.Principal;
        break;
    case Column::Interest:
        amount = row.Interest;
        break;
    case Column::Balance:
        amount = row.Balance;
        break;
    // The extra amount is not a field of the row; the buffer works it out from the row's index.
    case Column::Extra:
        amount = m_buffer.RowExtra(m_first + index.row());
        break;
    }
    // Only the amount columns reach this point; the label and date returned above.
    return raw ? QVariant(static_cast<double>(amount)) : QVariant(moneyText(amount));
}

// Heads exist only for the horizontal header and the seven known sections.
QVariant TAmortRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("TbufSimpleAmort",
                                           kHeads[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

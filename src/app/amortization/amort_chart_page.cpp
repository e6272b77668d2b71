/*
 * Draws two Qt charts from a TAmortChartData: a line chart of the remaining balance over dates,
 * optionally beside the balance without extra payments, and a bar chart of principal and interest
 * per fiscal year. showChart keeps the data in m_shown and rebuilds both charts. changeEvent
 * rebuilds them from m_shown on a language change, so titles and series names are translated
 * again. Each rebuild first clears every series and axis, then adds the series to the chart before
 * creating the axes they attach to.
 */
#include "app/amortization/amort_chart_page.h"

#include "app/calculators/calc_field.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QEvent>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Builds a chart view around a fresh empty chart, with antialiasing, a 180-pixel minimum height,
// the legend at the bottom and 4-pixel margins; both views of the page are made here.
QChartView* NewView(QWidget* parent, const QString& name) {
    auto* view = new QChartView(new QChart(), parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    return view;
}

// Drops the old series and axes of a chart.
void Clear(QChart* chart) {
    chart->removeAllSeries();
    // removeAxis only detaches an axis and hands it back to the caller, so each one is deleted
    // here; otherwise every redraw, including each language change, would leave the old axes
    // behind.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// A left axis of whole amounts from 0 to a round value above `highest`.
void AddMoneyAxis(QChart* chart, QAbstractSeries* series, double highest) {
    // applyNiceNumbers widens the range to round tick values, so a highest of 9,730 may end at
    // 10,000; the labels show no decimals.
    auto* money = new QValueAxis(chart);
    money->setRange(0, highest);
    money->setLabelFormat(QStringLiteral("%.0f"));
    money->applyNiceNumbers();
    chart->addAxis(money, Qt::AlignLeft);
    series->attachAxis(money);
}

} // namespace

// The two views share the height equally with a stretch of 1 each; showChart with empty data puts
// the press-Calc hint on the balance chart and leaves the years chart untitled.
TAmortChartPage::TAmortChartPage(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_balance = NewView(this, QStringLiteral("chtBalance"));
    m_years = NewView(this, QStringLiteral("chtYears"));
    layout->addWidget(m_balance, 1);
    layout->addWidget(m_years, 1);
    showChart({});
}

// Gives the chart inside each view; the pointer stays the same across redraws, because only series
// and axes are replaced.
QChart* TAmortChartPage::balanceChart() const {
    return m_balance->chart();
}

QChart* TAmortChartPage::yearsChart() const {
    return m_years->chart();
}

// Keeps a copy so changeEvent can rebuild the same charts in a new language.
void TAmortChartPage::showChart(const calvora::TAmortChartData& data) {
    m_shown = data;
    showBalance(m_shown);
    showYears(m_shown);
}

void TAmortChartPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showBalance(m_shown);
        showYears(m_shown);
    }
}

namespace {

// A line of balances over dates; raises `highest` to the largest balance.
QLineSeries* BalanceSeries(QChart* chart, const QString& name,
                           const std::vector<calvora::TAmortBalancePoint>& balances,
                           double& highest) {
    // X is milliseconds since the epoch, as QDateTimeAxis expects, with each date placed at noon
    // local time; highest is only ever raised, so after two calls it holds the largest balance of
    // both lines.
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(balances.size()));
    for (const calvora::TAmortBalancePoint& point : balances) {
        const QDateTime when(ToQDate(point.Date), QTime(12, 0));
        const auto balance = static_cast<double>(point.Balance);
        points.append(QPointF(static_cast<double>(when.toMSecsSinceEpoch()), balance));
        highest = std::max(highest, balance);
    }
    series->replace(points);
    chart->addSeries(series);
    return series;
}

} // namespace

void TAmortChartPage::showBalance(const calvora::TAmortChartData& data) {
    QChart* chart = m_balance->chart();
    Clear(chart);
    // The without-extras line alone decides the comparison; with it the legend is shown to tell
    // the two lines apart, and a single Balance line gets no legend.
    const bool compared = !data.BalanceWithoutExtras.empty();
    chart->setTitle(data.Balance.empty() ? tr("Press Calc to see the balance over time")
                    : compared           ? tr("Balance with and without extra payments")
                                         : tr("Balance"));
    chart->legend()->setVisible(compared);
    if (data.Balance.empty())
        return;
    double highest = 0;
    std::vector<QLineSeries*> lines;
    // The loan without extras runs longer, so it sets the date axis.
    if (compared) {
        lines.push_back(
            BalanceSeries(chart, tr("Without extra payments"), data.BalanceWithoutExtras, highest));
        // A dashed grey pen of width 2 sets the comparison line apart from the solid line with
        // extras.
        lines.back()->setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    }
    lines.push_back(BalanceSeries(chart, compared ? tr("With extra payments") : tr("Balance"),
                                  data.Balance, highest));
    auto* dates = new QDateTimeAxis(chart);
    dates->setFormat(QStringLiteral("yyyy"));
    // At most 11 ticks, otherwise one per fiscal year plus one: 3 years give 4 ticks, 25 years
    // give 11.
    dates->setTickCount(std::min<int>(11, static_cast<int>(data.Years.size()) + 1));
    chart->addAxis(dates, Qt::AlignBottom);
    for (QLineSeries* line : lines)
        line->attachAxis(dates);
    // The range uses highest as raised by both lines, so neither line is cut off at the top.
    auto* money = new QValueAxis(chart);
    money->setRange(0, highest);
    money->setLabelFormat(QStringLiteral("%.0f"));
    money->applyNiceNumbers();
    chart->addAxis(money, Qt::AlignLeft);
    for (QLineSeries* line : lines)
        line->attachAxis(money);
}

void TAmortChartPage::showYears(const calvora::TAmortChartData& data) {
    QChart* chart = m_years->chart();
    Clear(chart);
    // Without fiscal years the chart gets no title and no legend and stays blank.
    chart->setTitle(data.Years.empty() ? QString() : tr("Principal and interest by fiscal year"));
    chart->legend()->setVisible(!data.Years.empty());
    if (data.Years.empty())
        return;
    auto* principal = new QBarSet(tr("Principal"));
    auto* interest = new QBarSet(tr("Interest"));
    QStringList labels;
    double highest = 0;
    for (const calvora::TAmortYearSplit& year : data.Years) {
        principal->append(static_cast<double>(year.Principal));
        interest->append(static_cast<double>(year.Interest));
        labels.append(QString::fromStdString(year.Label));
        // Bars of a QBarSeries stand side by side, so the axis needs the larger of the two amounts
        // of any year, not their sum: principal 4,000 and interest 6,000 give 6,000.
        highest = std::max(
            {highest, static_cast<double>(year.Principal), static_cast<double>(year.Interest)});
    }
    auto* series = new QBarSeries(chart);
    series->append(principal);
    series->append(interest);
    chart->addSeries(series);

    // Category labels come from each year's Label in order, one under each pair of bars.
    auto* years = new QBarCategoryAxis(chart);
    years->append(labels);
    chart->addAxis(years, Qt::AlignBottom);
    series->attachAxis(years);
    // Called after the series is in the chart, so the money axis can be attached to it.
    AddMoneyAxis(chart, series, highest);
}

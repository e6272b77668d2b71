/*
 * Shows one refinance calculation in three parts: a read-only narrative, a figures table backed by
 * TRefinanceFiguresModel, and a chart of cumulative net benefit against years held. showResults
 * puts all three in place from one calculation, and clear shows an empty one. drawBenefit rebuilds
 * the series each time, while the two axes made in the constructor persist and only get new ranges
 * and ticks. A language change retranslates the captions, and the content comes again from the
 * caller.
 */
#include "app/refinance/refinance_results_page.h"

#include "app/refinance/refinance_figures_model.h"
#include "app/shell/skin_engine.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// A round step for an axis spanning `span`: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int ticks) {
    // Worked example: a span of 4600 over 4 ticks gives raw 1150 and power 1000, and since 1150 ≤
    // 2000 the step is 2000. A span of 0 or less returns 1, so the step is never zero.
    if (span <= 0)
        return 1;
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The factor 10 catches raw values above 5 times the power; for example, raw 7 gives 10.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

} // namespace

TRefinanceResultsPage::TRefinanceResultsPage(QWidget* parent)
    : QWidget(parent)
    , m_figures(std::make_unique<TRefinanceFiguresModel>()) {
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    m_box = box;
    auto* boxLayout = new QVBoxLayout(box);

    m_narrative = new QPlainTextEdit(box);
    m_narrative->setObjectName(QStringLiteral("memNarrative"));
    m_narrative->setReadOnly(true);
    m_narrative->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_narrative->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boxLayout->addWidget(m_narrative, 2);

    // Below the narrative: the figures at their full width, the chart beside them.
    auto* bottom = new QHBoxLayout;
    m_table = new QTableView(box);
    m_table->setObjectName(QStringLiteral("tblFigures"));
    // m_figures owns the model rather than Qt parenting, so the view only borrows it.
    m_table->setModel(m_figures.get());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setMinimumSectionSize(m_table->fontMetrics().height() + 2);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a fixed size policy and no scroll bars, the table takes exactly the size of its rows
    // and columns and leaves the rest of the row to the chart.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bottom->addWidget(m_table, 0, Qt::AlignTop);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_chartView = new QChartView(chart, box);
    m_chartView->setObjectName(QStringLiteral("chtBenefit"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(240, 200);
    // The axes stay for the page's life; each calculation brings new series.
    m_years = new QValueAxis(chart);
    m_years->setLabelFormat(QStringLiteral("%d"));
    m_years->setTickType(QValueAxis::TicksDynamic);
    m_years->setTickAnchor(0);
    m_money = new QValueAxis(chart);
    m_money->setTickType(QValueAxis::TicksDynamic);
    m_money->setTickAnchor(0);
    m_money->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_years, Qt::AlignBottom);
    chart->addAxis(m_money, Qt::AlignLeft);
    bottom->addWidget(m_chartView, 1);
    boxLayout->addLayout(bottom, 3);
    layout->addWidget(box);
    applyCaptions();
}

void TRefinanceResultsPage::applyCaptions() {
    m_box->setTitle(tr(" Results "));
    QChart* chart = m_chartView->chart();
    chart->setTitle(tr("Net benefit of refinancing, after tax"));
    chart->setToolTip(tr("Cumulative net benefit of refinancing had you sold after each "
                         "payment: the interest saved after tax less closing costs, points "
                         "and any prepayment penalty, not discounted."));
    m_years->setTitleText(tr("Years held"));
    // The table hides its headers, but the model still announces them as changed, so any view that
    // asks again gets the new language.
    m_figures->retranslateHeaders();
}

void TRefinanceResultsPage::changeEvent(QEvent* event) {
    // The narrative, figures and series names come again from the window's calculation.
    if (event->type() == QEvent::LanguageChange)
        applyCaptions();
    QWidget::changeEvent(event);
}

TRefinanceResultsPage::~TRefinanceResultsPage() = default;

QChart* TRefinanceResultsPage::chart() const {
    return m_chartView->chart();
}

void TRefinanceResultsPage::setSkinFace(const QColor& face) {
    QPalette colours = m_narrative->palette();
    // An invalid colour puts back the page's own base colour.
    colours.setColor(QPalette::Base, face.isValid() ? face : palette().color(QPalette::Base));
    m_narrative->setPalette(colours);
}

void TRefinanceResultsPage::clear() {
    // Passes an empty narrative, no figures and an empty benefit, so the chart loses its series
    // and hides its axes.
    showResults({}, {}, {});
}

void TRefinanceResultsPage::showResults(const std::vector<std::string>& narrative,
                                        std::vector<calvora::TRefinanceFigure> figures,
                                        const calvora::TRefinanceBenefit& benefit) {
    QStringList lines;
    for (const std::string& line : narrative)
        lines << QString::fromStdString(line);
    m_narrative->setPlainText(lines.join(QLatin1Char('\n')));
    m_figures->setFigures(std::move(figures));
    drawBenefit(benefit);
}

void TRefinanceResultsPage::drawBenefit(const calvora::TRefinanceBenefit& benefit) {
    QChart* chart = m_chartView->chart();
    // removeAllSeries deletes the previous calculation's series, while the axes, created with the
    // chart as parent, stay.
    chart->removeAllSeries();
    m_years->setVisible(!benefit.Points.empty());
    m_money->setVisible(!benefit.Points.empty());
    if (benefit.Points.empty())
        return;

    auto* curve = new QLineSeries;
    curve->setName(tr("Net benefit"));
    // low and high start at zero, so the money range always includes the zero line, even when
    // every benefit is positive.
    double low = 0;
    double high = 0;
    for (const calvora::TRefinanceBenefitPoint& point : benefit.Points) {
        const auto value = static_cast<double>(point.Benefit);
        curve->append(point.Years, value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    const double lastYear = benefit.Points.back().Years;
    auto* zero = new QLineSeries;
    zero->setName(tr("No gain, no loss"));
    zero->append(0, 0);
    zero->append(lastYear, 0);
    zero->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The zero line is added first so the benefit curve is drawn over it, and its legend entry is
    // hidden below.
    chart->addSeries(zero);
    chart->addSeries(curve);
    for (QLegendMarker* marker : chart->legend()->markers(zero))
        marker->setVisible(false);

    QScatterSeries* mark = nullptr;
    // A negative BreakEvenPeriod means no break-even and no marker. Otherwise it indexes the point
    // whose benefit is marked.
    if (benefit.BreakEvenPeriod >= 0) {
        const calvora::TRefinanceBenefitPoint& point =
            benefit.Points[static_cast<std::size_t>(benefit.BreakEvenPeriod)];
        mark = new QScatterSeries;
        mark->setName(tr("Break-even, month %1")
                          .arg(calvora::BreakEvenMonth(point.Period, benefit.PeriodsPerYear)));
        mark->setMarkerSize(11);
        mark->setColor(Qt::darkGreen);
        mark->append(point.Years, static_cast<double>(point.Benefit));
        chart->addSeries(mark);
    }

    // The year range is at least 1 and the tick at least one year. For example, points ending at
    // 0.5 years still show 0 to 1 with a one-year tick.
    m_years->setRange(0, std::max(1.0, lastYear));
    m_years->setTickInterval(std::max(1.0, NiceStep(lastYear, 10)));
    const double step = NiceStep(high - low, 4);
    // Worked example: low -1200 and high 3400 give step 2000, bottom -2000 and top 4000. With
    // every point at 0 the step is 1 and the range is 0 to 1.
    const double bottom = std::floor(low / step) * step;
    m_money->setRange(bottom, std::max(bottom + step, std::ceil(high / step) * step));
    m_money->setTickInterval(step);
    // A series must already be in the chart before attachAxis, which is why attaching comes last.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_years);
        series->attachAxis(m_money);
    }
}

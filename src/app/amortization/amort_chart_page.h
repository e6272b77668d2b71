#pragma once

#include "amortization/amort_chart_data.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

// The amortization window's chart page: the balance over the life of the loan, and per
// fiscal year the principal paid against the interest. It draws what the core worked out.
class TAmortChartPage : public QWidget {
    Q_OBJECT

public:
    explicit TAmortChartPage(QWidget* parent = nullptr);

    // Replaces both charts; empty data shows a hint to press Calc.
    void showChart(const calvora::TAmortChartData& data);

    QChart* balanceChart() const;
    QChart* yearsChart() const;

protected:
    // Draws the charts again with their titles and legends in the new language.
    void changeEvent(QEvent* event) override;

private:
    void showBalance(const calvora::TAmortChartData& data);
    void showYears(const calvora::TAmortChartData& data);

    QChartView* m_balance = nullptr;
    QChartView* m_years = nullptr;
    calvora::TAmortChartData m_shown;
};

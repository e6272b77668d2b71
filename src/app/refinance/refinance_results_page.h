#pragma once

#include "refinance/refinance_benefit.h"

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QChart;
class QChartView;
class QGroupBox;
class QPlainTextEdit;
class QTableView;
class QValueAxis;
class TRefinanceFiguresModel;

// The "Results" page of the refinance window: the narrative in a read-only text view, the
// figures it is made of in a small table beside it, and below them a chart of the
// cumulative net benefit of refinancing over the years held with the break-even point
// marked. It only shows what the buffer computed.
class TRefinanceResultsPage : public QWidget {
    Q_OBJECT

public:
    explicit TRefinanceResultsPage(QWidget* parent = nullptr);
    ~TRefinanceResultsPage() override;

    // Shows a calculation; empty lists clear the page.
    void showResults(const std::vector<std::string>& narrative,
                     std::vector<calvora::TRefinanceFigure> figures,
                     const calvora::TRefinanceBenefit& benefit);
    void clear();

    QPlainTextEdit* narrative() const { return m_narrative; }
    QTableView* figuresTable() const { return m_table; }
    TRefinanceFiguresModel& figures() const { return *m_figures; }
    QChart* chart() const;
    // The narrative's background: the skin's face colour, or the plain base colour when
    // `face` is invalid (no skin).
    void setSkinFace(const QColor& face);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The page's own captions (group, chart title and hint, axis) in the interface language.
    void applyCaptions();
    void drawBenefit(const calvora::TRefinanceBenefit& benefit);

    std::unique_ptr<TRefinanceFiguresModel> m_figures;
    QGroupBox* m_box = nullptr;
    QPlainTextEdit* m_narrative = nullptr;
    QTableView* m_table = nullptr;
    QChartView* m_chartView = nullptr;
    QValueAxis* m_years = nullptr;
    QValueAxis* m_money = nullptr;
};

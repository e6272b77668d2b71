#pragma once

#include <QDialog>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;

// The loan settings of the amortization window: amortization method, days in the year
// and how points are paid, as positions in their lists.
struct TAmortSimpleSettingsTransferRec {
    int AmortMethod = 0;
    int YearLength = 0;
    int PointsPaid = 1;
};

// The small modal dialog "Options" that changes the three loan settings. The record is
// shown when the dialog opens and taken back from the lists whichever button closes it.
class TAmortSimpleSettingsForm : public QDialog {
    Q_OBJECT

public:
    TAmortSimpleSettingsForm(TAmortSimpleSettingsTransferRec& record, QWidget* parent);

    QComboBox* methodList() const { return m_method; }
    QComboBox* yearLengthList() const { return m_yearLength; }
    QComboBox* pointsList() const { return m_points; }

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    TAmortSimpleSettingsTransferRec& m_record;
    QComboBox* m_method = nullptr;
    QComboBox* m_yearLength = nullptr;
    QComboBox* m_points = nullptr;
    QGroupBox* m_group = nullptr;
    QLabel* m_note = nullptr;
    QFormLayout* m_form = nullptr;
};

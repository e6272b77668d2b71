#pragma once

#include "refinance/buf_refinance_records.h"

#include <array>

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TqvNumEdit;

namespace calvora {
class TMasks;
} // namespace calvora

// The "Options" page of the refinance window: what a new window opens with ("Last entered
// calculation" or "Defaults"), which defaults ("Local", "Global", "Publisher's") and the
// local defaults themselves. The defaults choices are enabled only with "Defaults", the
// local defaults only with "Local" too.
class TRefinanceOptionsPage : public QWidget {
    Q_OBJECT

public:
    using Rec = calvora::TAdvRefinOptionsTransferClass;

    explicit TRefinanceOptionsPage(const calvora::TMasks* masks, QWidget* parent = nullptr);

    void showOptions(const Rec& options);
    // The controls into options (the captions stay).
    void readOptions(Rec& options) const;
    QRadioButton* choice(std::size_t index) const { return m_choices.at(index); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyEnablingRules();
    // The group and radio button captions in the interface language.
    void applyCaptions();

    std::array<QRadioButton*, 5> m_choices{};
    QGroupBox* m_box = nullptr;
    QGroupBox* m_opens = nullptr;
    QGroupBox* m_defaultsAre = nullptr;
    QGroupBox* m_local = nullptr;
    std::array<QLabel*, 7> m_captions{};
    // In the order of the options record's captions: period, rate, points, deductible,
    // points-are, discount rate, invest difference.
    QComboBox* m_period = nullptr;
    TqvNumEdit* m_rate = nullptr;
    TqvNumEdit* m_points = nullptr;
    QComboBox* m_deductible = nullptr;
    QComboBox* m_pointsAre = nullptr;
    TqvNumEdit* m_discountRate = nullptr;
    QComboBox* m_invest = nullptr;
};

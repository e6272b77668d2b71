#pragma once

#include "refinance/buf_refinance_records.h"

#include <string>
#include <variant>
#include <vector>

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TqvNumEdit;

namespace calvora {
class TMasks;
} // namespace calvora

// What one field of a refinance input page edits, and how it is shown.
struct TRefinanceFieldSpec {
    using Rec = calvora::TAdvRefinTransferClass;
    enum class Kind { Name, Choice, Money, Rate, Count };
    using Member =
        std::variant<std::string Rec::*, calvora::ChoiceField Rec::*, std::int16_t Rec::*,
                     float Rec::*, double Rec::*, calvora::Extended Rec::*>;

    const char* name;  // control name ("oedNewPV")
    std::size_t label; // its caption among the page's labels
    Member member;
    Kind kind = Kind::Money;
    int digits = 9; // integer digits of a numeric field
    int helpTopic = 0;
};

// One input page of the refinance window: a group of introductory lines, then one row per
// field (a name box, a numeric edit or a drop-down list) editing the window's values. The
// captions come from the values record each time the texts are shown.
class TRefinanceInputPage : public QWidget {
    Q_OBJECT

public:
    using Rec = calvora::TAdvRefinTransferClass;

    // The page's first field gets the focus when the page is entered.
    void focusFirst();
    void showTexts(const Rec& texts);
    void showValues(const Rec& values);
    // Copies the fields into values: names cut to 30 characters, counts truncated to whole
    // numbers, choices with their shown text. Null when done; the field whose count does
    // not fit otherwise (values unchanged).
    QWidget* readValues(Rec& values) const;
    QWidget* control(const char* name) const;

signals:
    // Any field or choice was changed by the user.
    void edited();

protected:
    // `group`: the page's untranslated group caption (context "TRefinanceInputPage").
    TRefinanceInputPage(std::vector<std::string> Rec::*labels, std::size_t introLines,
                        const char* group, std::vector<TRefinanceFieldSpec> fields,
                        const calvora::TMasks* masks, QWidget* parent);

    void changeEvent(QEvent* event) override;

private:
    void applyGroupCaption();

    std::vector<std::string> Rec::*m_labels;
    std::size_t m_introLines;
    const char* m_group;
    QGroupBox* m_box = nullptr;
    std::vector<TRefinanceFieldSpec> m_fields;
    std::vector<QLabel*> m_captions; // intro lines, then one per field
    std::vector<QWidget*> m_controls;
    bool m_showing = false;
};

// "General Information": the asset, deductibility, points, years until sale, tax bracket,
// discount rate and whether to invest a larger loan's difference.
class TRefinanceGeneralPage : public TRefinanceInputPage {
    Q_OBJECT
public:
    TRefinanceGeneralPage(const calvora::TMasks* masks, QWidget* parent = nullptr);
};

// "Current Financing": the current lender, balance, periods remaining, rate and period.
class TRefinanceCurrentPage : public TRefinanceInputPage {
    Q_OBJECT
public:
    TRefinanceCurrentPage(const calvora::TMasks* masks, QWidget* parent = nullptr);
};

// "Possible Financing": the possible lender, amount, payments, rate, period, points,
// closing costs and prepayment penalty.
class TRefinancePossiblePage : public TRefinanceInputPage {
    Q_OBJECT
public:
    TRefinancePossiblePage(const calvora::TMasks* masks, QWidget* parent = nullptr);
};

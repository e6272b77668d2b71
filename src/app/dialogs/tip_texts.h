/*
 * Holds the English tips and the context they are translated under. Each entry is wrapped in
 * QT_TRANSLATE_NOOP, so Qt's extraction tools find it under "TipTexts" while the array keeps the
 * plain English pointer. TKTTipDialog copies the array into its Tips, and the tip window
 * translates each one under kTipTextContext when it is shown. The English text is the catalogue
 * key: rewording a tip leaves its translations unmatched, and it shows in English until the
 * catalogue is updated.
 */
#pragma once

#include <array>

#include <QtGlobal>

// The tips of the day, in the order "Next Tip" walks them; kept in English and shown in the
// interface language (context kTipTextContext).
inline constexpr const char* kTipTextContext = "TipTexts";

// The literal "TipTexts" in each macro must equal kTipTextContext, because extraction uses the
// literal and lookup uses the constant. The size must match the entries, 22 here: more entries
// fail to compile, and fewer leave null pointers at the end. Most tips finish the default title
// "Did you know..." and so end in a question mark. Braces and square brackets are shown as
// written.
inline constexpr std::array<const char*, 22> kTipTexts = {
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "You can run multiple copies of the same calculator? Just click on the calculator's button "
        "on the main form multiple times."),
    QT_TRANSLATE_NOOP("TipTexts", "You can press [F1] for help at any time?"),
    QT_TRANSLATE_NOOP("TipTexts",
                      "'Undo' cancels all changes since the last press of the 'Calc' button?"),
    QT_TRANSLATE_NOOP("TipTexts", "The 'Reset' button clears all values?"),
    QT_TRANSLATE_NOOP("TipTexts",
                      "The Loan Comparison Adviser will tell you which loan is a better deal for "
                      "you? A loan with "
                      "a rate of 8 3/4% and 3 points or one with a rate of 8 7/8% and 2.5 points."),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "We would appreciate hearing about what you like and don't like about this program. That "
        "way, we can make it better!"),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "That Brindlemoor's web site has news, answers to common questions and our other programs? "
        "See {Help}, Brindlemoor's Homepage..."),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "That if you don't like to use the mouse that's OK? You can easily use your keyboard. See "
        "the help topic \"Program Keys (Getting Around)\" for an explanation."),
    QT_TRANSLATE_NOOP("TipTexts", "That a calculator's last position can be saved when it is "
                                  "closed? Just make sure that from "
                                  "the {Options} menu, that {Save Positions} is checked."),
    QT_TRANSLATE_NOOP("TipTexts", "That this 'Tips' box could save more than 16,000 tips?"),
    QT_TRANSLATE_NOOP("TipTexts", "That no software is bug free? However, unlike many other "
                                  "software publishers, we will tell "
                                  "you what bugs we know about in our software."),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "That Brindlemoor has been publishing financial software for more than twenty years?"),
    QT_TRANSLATE_NOOP(
        "TipTexts", "That users can translate this program to other languages other than English?"),
    QT_TRANSLATE_NOOP("TipTexts",
                      "That the Help topic \"Feature List\" could be the most important topic?"),
    QT_TRANSLATE_NOOP("TipTexts", "The AboutBox (see About... under the {Help} menu selection) "
                                  "will show you information about "
                                  "your computer?"),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "You can press [Alt][W] when 2 or more calculators are displayed and you'll be able to "
        "select a calculator from a list of visible calculators?"),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "You can double click on a field to select that field's value and when you start typing, "
        "the current value will be cleared?"),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "A fixed principal amortization method results in a declining payment amount? The first "
        "payment will be the highest one."),
    QT_TRANSLATE_NOOP("TipTexts", "A loan Paid-in-Advance (Origination Date = First Payment Date) "
                                  "will require you to pay less "
                                  "interest than a loan Paid-in-Arrears?"),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "The best way to move the cursor from one input field to another is to use the [Tab] or "
        "[Shift][Tab] keys? Doing this selects the value. So the value can be cleared just by "
        "typing."),
    QT_TRANSLATE_NOOP(
        "TipTexts",
        "When a drop down combobox (such as those that ask for the payment frequency) is selected, "
        "you can change the value using the up or down arrow keys on your keyboard?"),
    QT_TRANSLATE_NOOP("TipTexts",
                      "That we encourage you to give a copy of this software to a friend?"),
};

#pragma once

#include <array>

// The tips of the day, in the order "Next Tip" walks them.
inline constexpr std::array<const char*, 22> kTipTexts = {
    "You can run multiple copies of the same calculator? Just click on the calculator's button "
    "on the main form multiple times.",
    "You can press [F1] for help at any time?",
    "'Undo' cancels all changes since the last press of the 'Calc' button?",
    "The 'Reset' button clears all values?",
    "The Loan Comparison Adviser will tell you which loan is a better deal for you? A loan with "
    "a rate of 8 3/4% and 3 points or one with a rate of 8 7/8% and 2.5 points.",
    "We would appreciate hearing about what you like and don't like about this program. That "
    "way, we can make it better!",
    "That Brindlemoor's web site has news, answers to common questions and our other programs? "
    "See {Help}, Brindlemoor's Homepage...",
    "That if you don't like to use the mouse that's OK? You can easily use your keyboard. See "
    "the help topic \"Program Keys (Getting Around)\" for an explanation.",
    "That a calculator's last position can be saved when it is closed? Just make sure that from "
    "the {Options} menu, that {Save Positions} is checked.",
    "That this 'Tips' box could save more than 16,000 tips?",
    "That no software is bug free? However, unlike many other software publishers, we will tell "
    "you what bugs we know about in our software.",
    "That Brindlemoor has been publishing financial software for more than twenty years?",
    "That users can translate this program to other languages other than English?",
    "That the Help topic \"Feature List\" could be the most important topic?",
    "The AboutBox (see About... under the {Help} menu selection) will show you information about "
    "your computer?",
    "You can press [Alt][W] when 2 or more calculators are displayed and you'll be able to "
    "select a calculator from a list of visible calculators?",
    "You can double click on a field to select that field's value and when you start typing, "
    "the current value will be cleared?",
    "A fixed principal amortization method results in a declining payment amount? The first "
    "payment will be the highest one.",
    "A loan Paid-in-Advance (Origination Date = First Payment Date) will require you to pay less "
    "interest than a loan Paid-in-Arrears?",
    "The best way to move the cursor from one input field to another is to use the [Tab] or "
    "[Shift][Tab] keys? Doing this selects the value. So the value can be cleared just by "
    "typing.",
    "When a drop down combobox (such as those that ask for the payment frequency) is selected, "
    "you can change the value using the up or down arrow keys on your keyboard?",
    "That we encourage you to give a copy of this software to a friend?",
};

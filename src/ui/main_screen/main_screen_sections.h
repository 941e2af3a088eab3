// The sections of the main screen's input area, built compactly for the
// fixed-size window: the welcome text, parent names, income with other
// income, qualified additional dependents, tax information, other
// deductions and the number of children for support. The main screen
// connects the inputs; this file only lays them out and names them.
#pragma once

#include <array>
#include <vector>

#include "app/main_screen/main_screen_fields.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm::ui {

class AmountLineEdit;
class ChoiceList;
class ClickableLabel;

struct PartyChoiceList {
    ChoiceField field;
    Party party;
    ChoiceList* list;
};

// The four flag columns of an other-income line, in this order.
inline constexpr std::array<const char*, 4> kOtherIncomeFlagNames = {"Federal Tax", "State Tax",
                                                                     "FICA", "EIC"};

struct MainScreenSections {
    QWidget* empty = nullptr;
    QWidget* welcome = nullptr;
    QWidget* parentNames = nullptr;
    QWidget* income = nullptr;
    QWidget* dependents = nullptr;
    QWidget* taxInformation = nullptr;
    QWidget* otherDeductions = nullptr;
    QWidget* supportChildren = nullptr;

    std::array<QLineEdit*, 2> names{};
    std::vector<AmountLineEdit*> amounts;
    std::array<std::array<QLineEdit*, 2>, 2> descriptions{};               // [party][line]
    std::array<std::array<std::array<QCheckBox*, 4>, 2>, 2> incomeFlags{};  // [party][line][flag]
    std::vector<PartyChoiceList> choices;
    ChoiceList* supportChildrenList = nullptr;
    ChoiceList* visitationBandList = nullptr;

    QPushButton* wageCalculatorButton = nullptr;
    QPushButton* additionalCreditsButton = nullptr;
    std::array<QPushButton*, 2> ipersButtons{};
    ClickableLabel* wageCaption = nullptr;
    // Column headings naming the two parents: a click shows the parties summary.
    std::vector<ClickableLabel*> partyHeadings;

    std::vector<QWidget*> pages() const {
        return {empty, welcome, parentNames, income, dependents, taxInformation, otherDeductions,
                supportChildren};
    }
};

// The welcome text of the first sections-list entry.
extern const char* const kWelcomeText;

MainScreenSections BuildMainScreenSections(QWidget* parent);

}  // namespace qm::ui

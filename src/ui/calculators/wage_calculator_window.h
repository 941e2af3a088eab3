// The hourly and overtime wage calculator: regular and overtime hours and
// wages per parent, the yearly income they make, and "Use This" to put it in
// the parent's wage income. Created once, empty; afterwards only shown and
// hidden, so its entries last for the run.
#pragma once

#include "ui/side_windows/side_window.h"
#include <array>

#include "case/party.h"

class QLabel;
class QLineEdit;

namespace qm::ui {

struct AppContext;
class MainScreen;

class WageCalculatorWindow : public SideWindow {
    Q_OBJECT
public:
    explicit WageCalculatorWindow(MainScreen& mainScreen);

    void Open();

    enum Entry { RegularHours, Wage, OvertimeHours, OvertimeWage, kEntryCount };
    QLineEdit* entry(Party party, Entry which) const { return entries_[Index(party)][which]; }
    QLabel* timeAndAHalf(Party party) const { return timeAndAHalf_[Index(party)]; }
    QLabel* yearlyIncome(Party party) const { return yearlyIncome_[Index(party)]; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowYearlyIncome(Party party);
    void UseThis(Party party);

    std::array<std::array<QLineEdit*, kEntryCount>, 2> entries_{};
    std::array<QLabel*, 2> timeAndAHalf_{};
    std::array<QLabel*, 2> yearlyIncome_{};
};

}  // namespace qm::ui

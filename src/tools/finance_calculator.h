// The finance calculator window's state and commands, without the window:
// the buttons it lists, which calculation each runs, and the amortization
// table mode in which "Exit" reads "Return".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm::finance {

inline constexpr const char* kFinanceWindowCaption = "Finance Calculator  -  Quillmark 2004";
inline constexpr const char* kCalculatorCaption = "Calculator";
inline constexpr const char* kExitCaption = "Exit";
inline constexpr const char* kReturnCaption = "Return";

enum class FinanceCalculation {
    MonthlyPayment,
    MonthsToRepay,
    InterestOwed,
    InterestRate,
    FutureValue,
    Depreciation,
};

struct FinanceButton {
    FinanceCalculation calculation;
    const char* caption;
};

// The calculation buttons, top to bottom; "Calculator" and "Exit" follow.
inline constexpr std::array<FinanceButton, 6> kFinanceButtons{{
    {FinanceCalculation::MonthlyPayment, "Find the monthly payment for a debt"},
    {FinanceCalculation::MonthsToRepay,
     "Monthly payment known, find the number of months to repay a debt"},
    {FinanceCalculation::InterestOwed, "Find the interest owed on a debt"},
    {FinanceCalculation::InterestRate, "Find the interest rate behind a debt payment"},
    {FinanceCalculation::FutureValue, "Future Value"},
    {FinanceCalculation::Depreciation, "Asset Depreciation (DDB Method, Straight Line, Sum of Years)"},
}};

class FinanceCalculatorSession {
public:
    // Runs one calculation's dialogue. The monthly payment first empties the
    // table and enters table mode when the user asks for the breakdown.
    void Run(FinanceCalculation calculation, Dialogs& dialogs);

    // Table mode: the table and its header cover the buttons, the first
    // button is hidden and "Exit" reads "Return".
    bool InTableMode() const { return tableMode_; }
    const std::vector<std::string>& TableLines() const { return tableLines_; }
    const char* ExitButtonCaption() const { return tableMode_ ? kReturnCaption : kExitCaption; }

    // "Exit"/"Return" pressed: in table mode it leaves table mode and returns
    // false; otherwise it returns true and the window closes.
    bool PressExit();

private:
    bool tableMode_ = false;
    std::vector<std::string> tableLines_;
};

}  // namespace qm::finance

// "Finance Calculator  -  Quillmark 2004": the loan, savings and depreciation
// calculations as buttons, and the amortization table that covers them after
// a monthly payment with its breakdown. All figures come from the core's
// finance session; this window only shows them.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "tools/finance_calculator.h"
#include "ui/session/app_context.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qm::ui {

class MainScreen;

class FinanceCalculatorWindow : public QWidget {
    Q_OBJECT
public:
    FinanceCalculatorWindow(AppContext& context, MainScreen* mainScreen);

    // Runs one calculation, as its button does.
    void RunCalculation(finance::FinanceCalculation calculation);
    // "Exit" / "Return".
    void PressExit();
    // "Calculator": the focus goes to "Exit", then the desktop calculator.
    void StartDesktopCalculator();

    const finance::FinanceCalculatorSession& session() const { return session_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTableMode();
    void LeaveToMainScreen(bool backToFirstSection);
    void CloseIfAnotherWindowOfOursIsActive();

    AppContext& context_;
    QPointer<MainScreen> mainScreen_;
    finance::FinanceCalculatorSession session_;
    std::vector<QPushButton*> calculationButtons_;
    QPushButton* calculatorButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QWidget* tableHeader_ = nullptr;
    QListWidget* table_ = nullptr;
    bool leaving_ = false;
};

// Shows the finance calculator (one at a time) and returns it. The main
// screen, when given, is where the window leads back to.
FinanceCalculatorWindow& OpenFinanceCalculator(AppContext& context, MainScreen* mainScreen);


}  // namespace qm::ui

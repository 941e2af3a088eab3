// "QUILLMARK 2004 - MAIN SCREEN - BRACKWELL": the sections list, the input
// area, the column of commands and the support display.
#pragma once

#include <QMainWindow>

#include "ui/app_context.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qm::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

    AppContext& context() { return context_; }

    // Shows what the last pass left in the session's display.
    void RefreshSupportDisplay();
    // Shows every value of the case in the fields, with the change reactions
    // held back (after opening a file, Start Over, Reverse, a side window).
    void ShowCase();
    // Chooses an entry of the sections list, as a click on it would.
    void ShowSection(int entry);
    // Puts a panel (the file panel) into the input area in place of the
    // section shown.
    void ShowInInputArea(QWidget* panel);

    // Side windows of the calculation, opened from the sections and buttons.
    void OpenProgramOverrides();
    void OpenAdditionalCredits();
    void OpenWageCalculator();
    void OpenIpersCalculator(int party);  // 0 noncustodial, 1 custodial
    // The wage fields behave differently while the wage calculator is open.
    void SetWageCalculatorOpen(bool open);
    // After the pension helper filled a parent's pension amount: the next
    // leaving of that field asks no period question.
    void MarkPensionFilledByHelper(int party);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onAbout();
    void onAffidavit();
    void onAnalysis();
    void onCalculator();
    void onClientFiles();
    void onClientInfo();
    void onFind();
    void onFormsPrint();
    void onGuidelines();
    void onHelp();
    void onReverse();
    void onSplit();
    void onStartOver();
    void onExit();

private:
    QWidget* BuildSectionsList();
    QWidget* BuildCommandColumn();
    QWidget* BuildStatusArea();
    QPushButton* AddCommand(QWidget* column, const QString& caption, const char* objectName,
                            void (MainWindow::*slot)());

    AppContext& context_;
    QListWidget* sections_ = nullptr;
    QStackedWidget* inputArea_ = nullptr;
    bool wageCalculatorOpen_ = false;
    QLabel* supportAmount_ = nullptr;
    QLabel* beyondGuidelines_ = nullptr;
    QLabel* payerLine_ = nullptr;
};

}  // namespace qm::ui

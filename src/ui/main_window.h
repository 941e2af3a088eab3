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
    QLabel* supportAmount_ = nullptr;
    QLabel* beyondGuidelines_ = nullptr;
    QLabel* payerLine_ = nullptr;
};

}  // namespace qm::ui

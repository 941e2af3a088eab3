// "QUILLMARK 2004 - VIEWING AND PRINTING": the documents window. The list of
// documents to view, the missing-information report, the weekly-amount
// option of Worksheet Form 1, the printing help, the word processor choice
// and "CLOSE WINDOW"; a hidden "ANALYSIS" command outside the visible area.
#pragma once

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace qm::ui {

class DocumentsDesk;

class ViewingAndPrintingWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewingAndPrintingWindow(DocumentsDesk& desk);

    QListWidget* documentsList() { return list_; }

    // "CLOSE WINDOW" and the title bar's close: no document is current any
    // more, the main screen comes back.
    void CloseWindow();
    // The hidden "ANALYSIS" command, pressed as "Go To Location" does.
    void PressAnalysis();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The documents' options as the case holds them.
    void ShowOptions();
    QWidget* BuildDocumentsColumn();
    QWidget* BuildCommandsColumn();
    void ShowPrintingHelp();

    DocumentsDesk& desk_;
    QListWidget* list_ = nullptr;
    QCheckBox* weeklyAmount_ = nullptr;
    QPushButton* hiddenAnalysis_ = nullptr;
};

}  // namespace qm::ui

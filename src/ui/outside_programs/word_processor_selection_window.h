// "Select a different word processor": the word processors found on the
// computer, the desktop's default application for RTF, or a program the
// user names. OK keeps the choice in the user's configuration folder for
// the launcher.
#pragma once

#include <QDialog>

#include <vector>

#include "app/outside_programs/word_processor_choice.h"
#include "ui/session/app_context.h"

class QLineEdit;
class QListWidget;

namespace qm::ui {

class WordProcessorSelectionWindow : public QDialog {
    Q_OBJECT
public:
    WordProcessorSelectionWindow(AppContext& context, ProgramStarter& starter, QWidget* parent);

    QListWidget* choicesList() { return list_; }
    QLineEdit* otherProgramEdit() { return otherProgram_; }

public slots:
    void accept() override;

private:
    void Browse();
    int OtherProgramRow() const;

    AppContext& context_;
    ProgramStarter& starter_;
    std::vector<WordProcessorChoice> offered_;  // one per list row but the last
    QListWidget* list_ = nullptr;
    QLineEdit* otherProgram_ = nullptr;
};

}  // namespace qm::ui

// "List of Lawyers": the lawyers kept in the data folder's list file, with
// Add, Delete and Help!; double-clicking (or Enter on) a lawyer puts the name
// and PIN into the case. Closes as soon as another window of the program
// becomes active.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "ui/session/app_context.h"

class QListWidget;

namespace qm::ui {

class ListOfLawyersWindow : public QWidget {
    Q_OBJECT
public:
    ListOfLawyersWindow(AppContext& context, QWidget* parent);

    // The lines as the list shows them.
    const std::vector<std::string>& lines() const { return lines_; }

signals:
    // A lawyer went into the case; the window closes after this.
    void lawyerPicked();

public slots:
    void OnAdd();
    void OnDelete();
    void OnHelp();
    void PickSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLines(int selectedLine);
    // Runs a command that may open message boxes: those must not count as
    // another window of the program taking the activation.
    template <typename Command>
    void WithDialogs(Command command);

    AppContext& context_;
    std::vector<std::string> lines_;
    QListWidget* list_ = nullptr;
    bool dialogOpen_ = false;
};

}  // namespace qm::ui

// "About the Quillmark 2004": what the program is, who publishes it, and
// which folders it works in; opening it checks that the data folder is
// still there and starts the data-location recovery when it is not, then
// checks the folder's tables and lists their problems.
#pragma once

#include <QWidget>

#include "ui/session/app_context.h"

class QLabel;
class QPlainTextEdit;

namespace qm::ui {

class MainScreen;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(MainScreen& mainScreen);

    // The data-folder check and the texts, as each activation does.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MainScreen& mainScreen_;
    QLabel* programText_ = nullptr;
    QLabel* foldersText_ = nullptr;
    QPlainTextEdit* tableCheck_ = nullptr;  // scrolls: a damaged table can have many problems
    // The check runs when the window is shown and again when it comes back
    // after the user was in another window; its own recovery questions do
    // not count as leaving.
    bool refreshing_ = false;
    bool checkOnActivation_ = false;
};

// The main screen's "About" command: the window at the main screen's top,
// 3360 twips right of its left edge.
AboutWindow& ShowAbout(MainScreen& mainScreen);

}  // namespace qm::ui

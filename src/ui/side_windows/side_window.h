// The frame every side window of the main screen shares: it stands beside
// the main screen, hides (keeping its values) on Esc or when the user turns
// to another window, answers F1 with its help, and its column headings
// show the parties summary. Each window adds only its own fields.
#pragma once

#include <QWidget>

#include "ui/side_windows/side_window_support.h"

namespace qm::ui {

struct AppContext;
class CaptionButton;
class MainScreen;

class SideWindow : public QWidget {
    Q_OBJECT
public:
    enum class OnDeactivate { Hide, Stay };

    SideWindow(MainScreen& mainScreen, Qt::WindowFlags flags, const QString& objectName, const QString& title,
               OnDeactivate onDeactivate);

protected:
    // Shows the window beside the main screen, in front and active.
    void ShowBeside();
    // A blue column heading that shows the parties summary when clicked.
    CaptionButton* AddPartiesHeading(const QString& text, QWidget* parent);

    // Esc: hides the window unless a window says otherwise.
    virtual void Escape() { hide(); }
    // F1: the window's help; none unless a window has one.
    virtual void Help() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    MainScreen& mainScreen_;
    AppContext& context_;
    // Dialogues the window runs: its own message box taking the focus is not
    // the user leaving it.
    int dialogueDepth_ = 0;

private:
    OnDeactivate onDeactivate_;
};

}  // namespace qm::ui

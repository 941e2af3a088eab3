/*
 * Base for the main screen's side windows. It keeps the main screen and its context, shows itself
 * beside that screen, and hides when deactivated if built with OnDeactivate::Hide. Esc and F1 go
 * to the virtual Escape and Help, which each window can replace.
 */
#include "ui/side_windows/side_window.h"

#include <QEvent>
#include <QKeyEvent>

#include "ui/accessibility/caption_button.h"
#include "ui/main_screen/main_screen.h"
#include "ui/side_windows/side_window_links.h"

namespace qm::ui {

SideWindow::SideWindow(MainScreen& mainScreen, Qt::WindowFlags flags, const QString& objectName,
                       const QString& title, OnDeactivate onDeactivate)
    : QWidget(&mainScreen, flags),
      mainScreen_(mainScreen),
      context_(mainScreen.context()),
      onDeactivate_(onDeactivate) {
    setObjectName(objectName);
    setWindowTitle(title);
}

void SideWindow::ShowBeside() {
    PlaceBeside(this, &mainScreen_);
    show();
    raise();
    activateWindow();
}

CaptionButton* SideWindow::AddPartiesHeading(const QString& text, QWidget* parent) {
    auto* heading = new CaptionButton(text, CaptionButton::Trigger::Click, parent);
    MakeBlueHeading(heading);
    connect(heading, &CaptionButton::activated, this, [this] { ShowPartiesSummaryFrom(mainScreen_); });
    return heading;
}

// It hides only when all three hold: the window is in Hide mode, no dialogue of its own is running
// (dialogueDepth_ 0), and it is visible. The event is passed on in every case.
bool SideWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && onDeactivate_ == OnDeactivate::Hide && dialogueDepth_ == 0 &&
        isVisible()) {
        hide();
    }
    return QWidget::event(event);
}

// Esc and F1 are consumed here, and every other key gets QWidget's default handling.
void SideWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Escape();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        Help();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace qm::ui

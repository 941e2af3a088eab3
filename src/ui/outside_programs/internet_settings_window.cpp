/*
 * Builds a fixed-size grey dialog, owned by the main screen, that holds two coloured panels, each
 * with one large bold button. The red panel's button runs the online update through the session's
 * dialogs, and the blue panel's button opens the web site through the documents desk. The
 * constructor lays out both panels through Panel, which ties each button's click to the callback
 * it is given. The window hides itself rather than closing whenever it is deactivated, so the
 * widget stays alive under its parent.
 */
#include "ui/outside_programs/internet_settings_window.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/outside_programs/outside_programs.h"
#include "ui/session/caption_lines.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// These sizes are in twips and are turned into pixels by TwipsSize for this widget.
constexpr int kWidthTwips = 6390;
constexpr int kHeightTwips = 3210;
constexpr int kButtonWidthTwips = 4815;
constexpr int kButtonHeightTwips = 855;

}  // namespace

// The window is parented to the main screen with Qt::Dialog, so it floats above that screen and is
// deleted with it. The hints leave only a title bar and a close button, and they keep the size
// fixed.
InternetSettingsWindow::InternetSettingsWindow(DocumentsDesk& desk)
    : QWidget(&desk.mainScreen(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      desk_(desk) {
    setObjectName(QStringLiteral("internetSettings"));
    setWindowTitle(QStringLiteral("QUILLMARK 2004 - INTERNET SETTINGS"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);

    auto* layout = new QVBoxLayout(this);
    // The lambdas capture this and reach desk_ only when clicked. Since desk_ is held by
    // reference, the desk must outlive this window.
    layout->addWidget(Panel(QColor(255, 0, 0), QStringLiteral("Click here to check for important FREE program updates"),
                            "updateButton", [this] { RunOnlineUpdate(desk_.context().dialogs); }),
                      0, Qt::AlignHCenter);
    layout->addWidget(Panel(QColor(0, 0, 255),
                            QStringLiteral("Click here to visit our web site at %1")
                                .arg(QString::fromLatin1(kWebSiteAddress)),
                            "webSiteButton", [this] { desk_.OpenWebSite(); }),
                      0, Qt::AlignHCenter);
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips, this));
}

QWidget* InternetSettingsWindow::Panel(const QColor& colour, const QString& caption, const char* objectName,
                                       const std::function<void()>& clicked) {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette filled = panel->palette();
    filled.setColor(QPalette::Window, colour);
    panel->setPalette(filled);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* button = new QPushButton(panel);
    button->setObjectName(QString::fromLatin1(objectName));
    // The size is worked out against the dialog rather than the panel, so both buttons come out
    // the same size.
    button->setFixedSize(TwipsSize(kButtonWidthTwips, kButtonHeightTwips, this));
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    // One line of the caption is wider than the button; two lines fit.
    SetCaptionInLines(button, caption);
    // The callback runs with this window as its context, so the connection ends when the window is
    // destroyed.
    connect(button, &QPushButton::clicked, this, clicked);
    layout->addWidget(button);
    return panel;
}

bool InternetSettingsWindow::event(QEvent* event) {
    // Any loss of activation hides the window, such as a click on the main screen or a browser
    // taking focus. The event still goes on to QWidget, so the usual handling is kept.
    if (event->type() == QEvent::WindowDeactivate) hide();
    return QWidget::event(event);
}

}  // namespace qm::ui

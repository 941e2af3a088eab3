/*
 * Builds the tool window that shows the about text, the program and data folders and the table
 * check, and keeps those texts current. The constructor lays out the picture, two framed labels
 * and the check text once. Refresh first tests the data folder and, when the about check file does
 * not open, reports a failed pass to the recalculation so that the data-location recovery starts;
 * only then does it fill the folder and check texts from the session's data path. showEvent
 * refreshes on every show, and changeEvent refreshes when the user comes back after leaving, or
 * closes the window when another non-dialog window of the program takes the focus. refreshing_
 * stops the activation changes caused by the recovery's own questions from starting a second
 * refresh.
 */
#include "ui/help/about_window.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/help/about_text.h"
#include "calc/table_check.h"
#include "ui/file_panel/file_panel.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/side_windows/side_windows.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

constexpr int kWidthTwips = 6330;
constexpr int kHeightTwips = 6555;
constexpr int kLeftOfMainScreenTwips = 3360;
const QColor kGrey(192, 192, 192);
const QColor kTextBackground(153, 204, 153);

// Both the Window and Base roles are set because a QLabel paints its background with Window and a
// QPlainTextEdit's text area with Base. autoFillBackground makes the colour actually drawn.
void PaintAsFramedText(QWidget* text) {
    QPalette colours = text->palette();
    colours.setColor(QPalette::Window, kTextBackground);
    colours.setColor(QPalette::Base, kTextBackground);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    text->setPalette(colours);
    text->setAutoFillBackground(true);
}

QLabel* FramedText(QWidget* parent, const char* objectName) {
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(objectName));
    text->setTextFormat(Qt::PlainText);  // folder names as they stand
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setMargin(6);
    // Mouse selection only, so the labels take no keyboard focus and Tab passes over them.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PaintAsFramedText(text);
    return text;
}

// The table check's lines, read-only but selectable so a clerk can copy them.
QPlainTextEdit* TableCheckText(QWidget* parent) {
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("aboutTableCheck"));
    text->setAccessibleName(QStringLiteral("Table check"));
    text->setReadOnly(true);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PaintAsFramedText(text);
    return text;
}

// The picture at the top: the program's name in the colours of its screens.
QLabel* Picture(QWidget* parent) {
    auto* picture = new QLabel(QStringLiteral("QUILLMARK 2004"), parent);
    picture->setObjectName(QStringLiteral("aboutPicture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(QStringLiteral("Quillmark 2004"));
    QFont font = picture->font();
    font.setPointSize(18);
    font.setBold(true);
    picture->setFont(font);
    QPalette colours = picture->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    picture->setPalette(colours);
    picture->setAutoFillBackground(true);
    picture->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // 900 twips are converted for the screen the parent is on, so the picture keeps its height at
    // any DPI.
    picture->setMinimumHeight(TwipsToPixels(900, parent));
    return picture;
}

}  // namespace

// A tool window owned by the main screen, with only a title and a close button:
// CustomizeWindowHint drops the other title-bar buttons.
AboutWindow::AboutWindow(MainScreen& mainScreen)
    : QWidget(&mainScreen, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint),
      mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("aboutWindow"));
    // The caption is converted with its explicit size, so it does not have to be null-terminated.
    setWindowTitle(QString::fromLatin1(kAboutCaption.data(), static_cast<int>(kAboutCaption.size())));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kGrey);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture(this));
    programText_ = FramedText(this, "aboutProgramText");
    programText_->setAccessibleName(QStringLiteral("About the program"));
    // The stretch factors 3:2:2 share the spare height between the program text, the folders and
    // the table check.
    layout->addWidget(programText_, 3);
    foldersText_ = FramedText(this, "aboutFoldersText");
    foldersText_->setAccessibleName(QStringLiteral("Program folders"));
    layout->addWidget(foldersText_, 2);
    tableCheck_ = TableCheckText(this);
    layout->addWidget(tableCheck_, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("aboutOkButton"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The focus still starts on "OK"; Tab reaches the table check after it.
    setTabOrder(ok, tableCheck_);

    // Fixed size from twips, set after the layout is filled so the layout cannot resize the
    // window.
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips, this));
    // The program text is set once; Refresh only renews the folders and the table check.
    programText_->setText(QString::fromStdString(AboutProgramText()));
}

void AboutWindow::Refresh() {
    // A refresh that is already running is not restarted, for example by a show or activation that
    // comes during the recovery.
    if (refreshing_) return;
    refreshing_ = true;
    AppContext& context = mainScreen_.context();
    // When the check file does not open, an incomplete pass that asks for data recovery and names
    // that file as the failed table is handed to the recalculation. This can change
    // session.dataPath before the texts below are built.
    if (!AboutCheckFileOpens(context.session.dataPath)) {
        PassOutcome missing;
        missing.completed = false;
        missing.dataRecoveryNeeded = true;
        missing.failedTable = std::string(kAboutCheckFile);
        context.recalculation.ReportCommandPass(missing);
    }
    // After the recovery the data folder shown is the one now in use.
    const std::string& dataPath = context.session.dataPath;
    foldersText_->setText(QString::fromStdString(
        AboutFoldersText(FilePanelOf(mainScreen_).currentFolder().toStdString(), dataPath)));
    // The tables are checked in the same folder that the folder text shows.
    tableCheck_->setPlainText(QString::fromStdString(AboutTableCheckText(CheckTables(dataPath))));
    // Any pending return check is used up, because the texts are now fresh.
    checkOnActivation_ = false;
    refreshing_ = false;
}

void AboutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show, including the first, runs the check.
    Refresh();
}

void AboutWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only activation changes count, and none while a refresh runs or while the window is hidden.
    if (event->type() != QEvent::ActivationChange || refreshing_ || !isVisible()) return;
    if (isActiveWindow()) {
        if (checkOnActivation_) Refresh();
    } else if (!QApplication::activeModalWidget()) {
        checkOnActivation_ = true;
        // Losing the focus to another of the program's windows closes it.
        QTimer::singleShot(0, this, [this] {
            QWidget* active = QApplication::activeWindow();
            if (active && active != this && !QApplication::activeModalWidget() &&
                !qobject_cast<QDialog*>(active)) {
                close();
            }
        });
    }
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The window belongs to the navigator, so each call reuses the same instance and moves it again.
AboutWindow& ShowAbout(MainScreen& mainScreen) {
    AboutWindow* window = &mainScreen.context().navigator.about();
    window->move(mainScreen.frameGeometry().topLeft() +
                 QPoint(TwipsToPixels(kLeftOfMainScreenTwips, &mainScreen), 0));
    // show() on a window that is already visible sends no show event, so the refresh is run here.
    // A hidden window gets its refresh from showEvent.
    if (window->isVisible()) window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace qm::ui

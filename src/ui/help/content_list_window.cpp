/*
 * Shows the Alphabetical Content List, whose rows are filled once from ContentListEntries in the
 * same order, so a row number is also the index of its entry. A typed character selects a row
 * through ContentEntryForKey. Enter, a double-click and "Go To Location" all go through
 * GoToSelected, which hides the window and passes the selected entry, or null when no row is
 * valid, to GoToLocation. "Help!" then sends F1 to the window that was reached. The window hides
 * on Escape and when another non-dialog window of the program becomes active.
 */
#include "ui/help/content_list_window.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/help/content_list.h"
#include "ui/help/go_to_location.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

constexpr int kWidthTwips = 4140;
constexpr int kHeightTwips = 6540;
const QColor kBackground(153, 204, 153);

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void ContentSubjectList::keyboardSearch(const QString& search) {
    if (search.isEmpty() || count() == 0) return;
    // The search text can hold several characters typed in quick succession; only the last one
    // counts, so each key starts a fresh lookup.
    const char32_t typed = search.toUcs4().back();
    const int found = static_cast<int>(ContentEntryForKey(typed));
    // The list first goes to its end so that the subject found comes to the
    // top of the view.
    scrollToBottom();
    setCurrentRow(found);
    scrollToItem(item(found), QAbstractItemView::PositionAtTop);
}

ContentListWindow::ContentListWindow(MainScreen& mainScreen)
    : QWidget(&mainScreen, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint),
      mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("contentList"));
    setWindowTitle(QStringLiteral("Alphabetical Content List"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    subjects_ = new ContentSubjectList(this);
    subjects_->setObjectName(QStringLiteral("contentSubjects"));
    subjects_->setAccessibleName(QStringLiteral("Subjects"));
    // The long affidavit subjects wrap rather than run out of the narrow window.
    subjects_->setWordWrap(true);
    subjects_->setTextElideMode(Qt::ElideNone);
    subjects_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are added in entry order; GoToSelected relies on this to turn a row back into its
    // entry.
    for (const ContentEntry& entry : ContentListEntries()) {
        subjects_->addItem(QString::fromUtf8(entry.subject.data(), static_cast<int>(entry.subject.size())));
    }
    // The filter lets Return and Enter on the list run "Go To Location" before the list handles
    // the key itself.
    subjects_->installEventFilter(this);
    layout->addWidget(subjects_, 1);
    // The window reached is not needed here, so the lambda drops it.
    connect(subjects_, &QListWidget::itemDoubleClicked, this, [this] { GoToSelected(); });

    auto* buttons = new QHBoxLayout;
    QPushButton* goTo = NewButton(this, QStringLiteral("Go To Location"), "goToLocationButton");
    QPushButton* help = NewButton(this, QStringLiteral("Help!"), "contentHelpButton");
    connect(goTo, &QPushButton::clicked, this, [this] { GoToSelected(); });
    connect(help, &QPushButton::clicked, this, &ContentListWindow::GoToAndHelp);
    buttons->addWidget(goTo);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips, this));
}

QWidget* ContentListWindow::GoToSelected() {
    const int row = subjects_->currentRow();
    const auto entries = ContentListEntries();
    // With no current row (-1) or a row outside the entries, the entry is null and GoToLocation
    // shows the main screen.
    const ContentEntry* entry =
        row >= 0 && row < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(row)] : nullptr;
    // Hiding first keeps this window out of the visible windows that GoToLocation compares, so it
    // can never be returned as the window reached.
    hide();
    return GoToLocation(mainScreen_, entry);
}

void ContentListWindow::GoToAndHelp() {
    QWidget* reached = GoToSelected();
    if (!reached) return;
    // When the main screen is reached, its help is called directly rather than sent to it as a
    // key.
    if (reached == &mainScreen_) {
        ShowMainScreenHelp(mainScreen_);
        return;
    }
    // F1 goes to the focused child of the reached window so that its own help handler answers, or
    // to the window itself when nothing has focus.
    QWidget* target = reached->focusWidget() ? reached->focusWidget() : reached;
    // A press and a release are both sent, so a handler that watches either one sees a whole
    // keystroke.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void ContentListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each show returns the main screen to section 0 and puts the list at the main screen's
    // top-left corner.
    mainScreen_.ShowSection(0);
    move(mainScreen_.frameGeometry().topLeft());
    subjects_->setFocus();
}

void ContentListWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ContentListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == subjects_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            GoToSelected();
            // The key is consumed so the list does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ContentListWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // Deferred so that the newly active window is known when the check runs.
        QTimer::singleShot(0, this, &ContentListWindow::HideIfAnotherWindowOfOursIsActive);
    }
}

void ContentListWindow::HideIfAnotherWindowOfOursIsActive() {
    QWidget* active = QApplication::activeWindow();
    // The list stays open when the focus left the program (null), came back to it, or went to a
    // modal window or a dialog.
    if (!active || active == this || QApplication::activeModalWidget() || qobject_cast<QDialog*>(active)) {
        return;
    }
    hide();
}

// The navigator's single instance is reused; show() runs showEvent only when the window was
// hidden.
ContentListWindow& OpenContentList(MainScreen& mainScreen) {
    ContentListWindow* window = &mainScreen.context().navigator.contentList();
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace qm::ui

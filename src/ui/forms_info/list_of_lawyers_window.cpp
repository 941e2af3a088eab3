/*
 * Builds the "List of Lawyers" tool window with twips-based geometry and fills it from the lawyer
 * list file in the session's data path. `lines_` is the shared state: Add and Delete change it
 * through the lawyer-list commands, and `ShowLines` redraws the list from it. Add, Delete and
 * Help! run inside `WithDialogs`, so a message box they open is not taken by `changeEvent` as
 * another window becoming active. Picking a line, by double-click or Enter, passes it to the
 * controller, emits `lawyerPicked` and closes the window.
 */
#include "ui/forms_info/list_of_lawyers_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/forms_info/lawyer_list_commands.h"
#include "files/lawyer_list_file.h"
#include "ui/session/case_controller.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// Window size in twips. The button column starts at x 6700 and is 1460 wide, so it sits just right
// of the list, which spans x 120 to 6580.
constexpr int kWidthTwips = 8280;
constexpr int kHeightTwips = 3045;
constexpr int kButtonsX = 6700;
constexpr int kButtonsWidth = 1460;

QLabel* FramedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

ListOfLawyersWindow::ListOfLawyersWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context) {
    setObjectName(QStringLiteral("listOfLawyers"));
    setWindowTitle(QStringLiteral("List of Lawyers"));
    // Every way out (RETURN, Esc, a pick, another window becoming active) goes through `close`, so
    // each one destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(153, 204, 153));
    setPalette(green);
    setAutoFillBackground(true);
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips, this));

    auto* caption = new QLabel(QStringLiteral("Lawyer Name"), this);
    caption->setGeometry(TwipsRect(120, 120, 3000, 260, this));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lawyerList"));
    list_->setAccessibleName(QStringLiteral("Lawyer Name"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Small enough that the 60 columns of a line fit the list.
    fixed.setPointSize(8);
    list_->setFont(fixed);
    list_->setGeometry(TwipsRect(120, 420, 6460, 1880, this));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter turns Enter or Return on the list into a pick.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ListOfLawyersWindow::PickSelected);

    auto* howTo = FramedLabel(QStringLiteral(" To select a lawyer, double-click on the lawyer name "), this);
    howTo->setGeometry(TwipsRect(120, 2400, 6460, 330, this));
    auto* title = FramedLabel(QStringLiteral("    List of Lawyers   "), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(TwipsRect(4700, 60, 8160 - 4700, 300, this));
    // With the filter installed, a click released on any of these three labels opens the help.
    for (QLabel* label : {caption, howTo, title}) label->installEventFilter(this);

    const auto addButton = [this](const QString& text, const char* name, int y, void (ListOfLawyersWindow::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(text);
        button->setGeometry(TwipsRect(kButtonsX, y, kButtonsWidth, 380, this));
        if (slot) connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    addButton(QStringLiteral("Add"), "addLawyerButton", 620, &ListOfLawyersWindow::OnAdd);
    addButton(QStringLiteral("Delete"), "deleteLawyerButton", 1060, &ListOfLawyersWindow::OnDelete);
    addButton(QStringLiteral("Help!"), "lawyerHelpButton", 1500, &ListOfLawyersWindow::OnHelp);
    // RETURN is passed no slot because `close` is a `QWidget` member, not a member of this class;
    // it is connected on the next line instead.
    QPushButton* back = addButton(QStringLiteral("RETURN"), "lawyerReturnButton", 2360, nullptr);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    back->setFont(bold);

    lines_ = ReadLawyerList(context_.session.dataPath);
    // The first line starts selected; an empty list gets row -1, which means no current row.
    ShowLines(lines_.empty() ? -1 : 0);
    list_->setFocus();
}

// Rebuilds every item from `lines_`, so the list always matches the vector after a command has
// changed it.
void ListOfLawyersWindow::ShowLines(int selectedLine) {
    list_->clear();
    for (const std::string& line : lines_) list_->addItem(QString::fromStdString(line));
    list_->setCurrentRow(selectedLine);
}

template <typename Command>
void ListOfLawyersWindow::WithDialogs(Command command) {
    // While the flag is set, `changeEvent` ignores losing the activation to the command's message
    // boxes. `activateWindow` then brings this window back in front.
    dialogOpen_ = true;
    command();
    dialogOpen_ = false;
    activateWindow();
}

void ListOfLawyersWindow::OnAdd() {
    WithDialogs([this] {
        const int added = AddLawyer(lines_, context_.session.dataPath, context_.dialogs);
        // A negative result means nothing was added, and the list is left as it was.
        if (added >= 0) ShowLines(added);
    });
}

void ListOfLawyersWindow::OnDelete() {
    WithDialogs([this] {
        // A current row that is not actually selected counts as no choice (-1). The list is
        // redrawn, at the row `DeleteLawyer` returns, only when a row was chosen.
        const int selected = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
        const int next = DeleteLawyer(lines_, selected, context_.session.dataPath, context_.dialogs);
        if (selected >= 0) ShowLines(next);
    });
}

void ListOfLawyersWindow::OnHelp() {
    WithDialogs([this] { ShowLawyerListHelp(context_.dialogs); });
}

void ListOfLawyersWindow::PickSelected() {
    const int row = list_->currentRow();
    // With no current row, or a row past the end of `lines_`, nothing is picked.
    if (row < 0 || row >= static_cast<int>(lines_.size())) return;
    context_.controller.PickLawyer(lines_[static_cast<std::size_t>(row)]);
    emit lawyerPicked();
    close();
}

bool ListOfLawyersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The keyboard's double-click.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PickSelected();
            return true;
        }
    } else if (watched != list_ && event->type() == QEvent::MouseButtonRelease) {
        OnHelp();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListOfLawyersWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ListOfLawyersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The window stays open if it is still active, if the event is not an activation change, or if
    // a command's dialog took the focus.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || dialogOpen_) return;
    // Only another window of this program closes the list; switching to
    // another program leaves it open.
    QWidget* active = QApplication::activeWindow();
    // A null active window means another program took the activation.
    if (active && active != this) close();
}

}  // namespace qm::ui

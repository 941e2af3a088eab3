/*
 * Shows the documents dialog: a list of forms on the left and commands on the right, all owned by
 * the main screen and driven by the documents desk. Choosing a row by click or Enter passes its
 * row number to the desk, which produces that document kind. The weekly-amount checkbox writes
 * through the case controller and is redrawn from the case record whenever the controller reports
 * changes or the window is shown. Closing, Escape and CLOSE WINDOW all bring the main screen back,
 * and each activation closes the forms information window and refreshes split custody.
 */
#include "ui/documents/viewing_and_printing_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/documents/documents_menu.h"
#include "ui/session/case_controller.h"
#include "ui/documents/documents_desk.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/session/twips.h"
#include "app/documents/document_production.h"
#include "app/session/split_custody_refresh.h"

namespace qm::ui {
namespace {

constexpr int kWidthTwips = 6300;
constexpr int kHeightTwips = 3000;

QPushButton* AddCommand(QLayout* layout, QWidget* parent, const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    layout->addWidget(button);
    return button;
}

}  // namespace

ViewingAndPrintingWindow::ViewingAndPrintingWindow(DocumentsDesk& desk)
    : QWidget(&desk.mainScreen(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      desk_(desk) {
    setObjectName(QStringLiteral("documentsWindow"));
    setWindowTitle(QString::fromLatin1(kDocumentsWindowCaption));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(BuildDocumentsColumn(), 1);
    columns->addWidget(BuildCommandsColumn());
    // Never narrower than the captions need with the desktop's fonts.
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips, this).expandedTo(sizeHint()));

    // Reached by Tab or Alt+A, but out of sight like the original's.
    hiddenAnalysis_ = new QPushButton(QStringLiteral("&ANALYSIS"), this);
    hiddenAnalysis_->setObjectName(QStringLiteral("analysisCommand"));
    hiddenAnalysis_->setAccessibleName(QStringLiteral("ANALYSIS"));
    // Placed after setFixedSize, so x starts past the final width and the button lies outside the
    // visible area.
    hiddenAnalysis_->setGeometry(width() + TwipsToPixels(200, this), 0, TwipsToPixels(1200, this),
                                 TwipsToPixels(400, this));
    // The button takes the same path as a list row, with the Analysis kind passed as the index.
    connect(hiddenAnalysis_, &QPushButton::clicked, this, [this] {
        desk_.ChooseFromDocumentsWindow(static_cast<int>(DocumentKind::Analysis));
    });
}

// click() emits clicked, so the connection above runs exactly as for a real press.
void ViewingAndPrintingWindow::PressAnalysis() { hiddenAnalysis_->click(); }

QWidget* ViewingAndPrintingWindow::BuildDocumentsColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("documentsColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Select A Form To View Below:"), column);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    list_ = new QListWidget(column);
    list_->setObjectName(QStringLiteral("documentsList"));
    list_->setAccessibleName(caption->text());
    caption->setBuddy(list_);
    // Rows are added in DocumentsWindowEntries order, which the desk relies on to map rows to
    // document kinds.
    for (const std::string& entry : DocumentsWindowEntries()) list_->addItem(QString::fromStdString(entry));
    list_->setStyleSheet(QStringLiteral("QListWidget { background: rgb(0, 128, 0); color: white; }"));
    QFont listFont = list_->font();
    listFont.setBold(true);
    // The list font is 15% larger than the default, e.g. 9 pt becomes 10.35 pt.
    listFont.setPointSizeF(listFont.pointSizeF() * 1.15);
    list_->setFont(listFont);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { desk_.ChooseFromDocumentsWindow(list_->row(item)); });
    // Filtered so Return and Enter choose the current row.
    list_->installEventFilter(this);
    layout->addWidget(list_, 1);
    return column;
}

QWidget* ViewingAndPrintingWindow::BuildCommandsColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("commandsColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* missing = AddCommand(layout, column, QStringLiteral("Missing Any Information?"), "missingInformationButton");
    connect(missing, &QPushButton::clicked, this, [this] { desk_.ShowMissingInformation(); });

    weeklyAmount_ = new QCheckBox(QStringLiteral("Form 1 - Show weekly child support amount"), column);
    weeklyAmount_->setObjectName(QStringLiteral("weeklyAmountCheck"));
    weeklyAmount_->setAccessibleName(weeklyAmount_->text());
    // The box stands to the right of its caption.
    weeklyAmount_->setLayoutDirection(Qt::RightToLeft);
    // Only user toggles reach the controller; ShowOptions blocks this signal while it syncs the
    // box.
    connect(weeklyAmount_, &QCheckBox::toggled, this,
            [this](bool on) { desk_.context().controller.SetShowWeeklyAmountOnForm1(on); });
    layout->addWidget(weeklyAmount_);
    // The option belongs to the case: a file, Start Over or another window
    // may change it.
    CaseController& controller = desk_.context().controller;
    // Both signals call ShowOptions, so the box follows the case record even while the window is
    // hidden.
    connect(&controller, &CaseController::documentOptionsChanged, this, &ViewingAndPrintingWindow::ShowOptions);
    connect(&controller, &CaseController::valuesChanged, this, &ViewingAndPrintingWindow::ShowOptions);

    auto* help = AddCommand(layout, column, QStringLiteral("HELP!  Click here for printing help and instructions"),
                            "printingHelpButton");
    connect(help, &QPushButton::clicked, this, &ViewingAndPrintingWindow::ShowPrintingHelp);
    auto* wordProcessor =
        AddCommand(layout, column, QStringLiteral("Select a different word processor"), "selectWordProcessorButton");
    connect(wordProcessor, &QPushButton::clicked, this, [this] { desk_.SelectWordProcessor(); });
    layout->addStretch(1);
    auto* close = AddCommand(layout, column, QStringLiteral("CLOSE WINDOW"), "closeWindowButton");
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    connect(close, &QPushButton::clicked, this, &ViewingAndPrintingWindow::CloseWindow);
    return column;
}

void ViewingAndPrintingWindow::ShowPrintingHelp() { desk_.context().dialogs.ShowMessage(PrintingHelpText()); }

// The main screen comes first, then the window is hidden and kept for the next FORMS-PRINT.
void ViewingAndPrintingWindow::CloseWindow() {
    desk_.ShowMainScreen();
    hide();
}

bool ViewingAndPrintingWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The forms information screen gives way to the documents window.
        FormsInformationWindow* formsInformation = desk_.context().navigator.formsInformation();
        if (formsInformation && formsInformation->isVisible()) formsInformation->close();
        // The split custody figures follow changes made elsewhere meanwhile.
        desk_.context().controller.RefreshSplitCustody();
    }
    return QWidget::event(event);
}

void ViewingAndPrintingWindow::closeEvent(QCloseEvent* event) {
    desk_.ShowMainScreen();
    // Accepted, so the title-bar close hides the window after the main screen has been brought
    // back.
    event->accept();
}

void ViewingAndPrintingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Put away without ending the current document.
        desk_.ShowMainScreen();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewingAndPrintingWindow::ShowOptions() {
    // The blocker lasts to the end of the function, so setChecked emits no toggled signal and
    // never writes back to the controller.
    const QSignalBlocker quiet(weeklyAmount_);
    weeklyAmount_->setChecked(desk_.context().session.caseRecord.showWeeklyAmountOnForm1);
}

void ViewingAndPrintingWindow::showEvent(QShowEvent* event) {
    // Synced before the window becomes visible on every show.
    ShowOptions();
    QWidget::showEvent(event);
}

bool ViewingAndPrintingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // currentRow is -1 with no row current; then the key passes on to the list unchanged.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
            desk_.ChooseFromDocumentsWindow(list_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qm::ui

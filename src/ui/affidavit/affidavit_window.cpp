/*
 * Runs the affidavit screen as a separate window owned by the main screen, with a section list, a
 * stack of panels showing one at a time, and a command row. Choosing a row, whether by click,
 * arrow key or ShowSection, ends in OnSectionChosen. That method empties the controller's
 * affidavit entries, opens the matching panel and decides whether the list is narrowed. Opening
 * the window hides the main screen, and the ways out in this file show it again. The free
 * functions build the window with its links to the preview, help and calculator, and open it from
 * the main screen.
 */
#include "ui/affidavit/affidavit_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/affidavit/affidavit_line_kinds.h"
#include "app/affidavit/affidavit_sections.h"
#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "documents/financial_affidavit.h"
#include "ui/affidavit/asset_panel.h"
#include "ui/affidavit/dates_panel.h"
#include "ui/affidavit/deductions_panel.h"
#include "ui/affidavit/expense_panel.h"
#include "ui/affidavit/installment_panel.h"
#include "ui/affidavit/panel_parts.h"
#include "ui/affidavit/requests_panel.h"
#include "ui/affidavit/residential_panel.h"
#include "ui/affidavit/retainer_panel.h"
#include "ui/session/case_controller.h"
#include "ui/documents/documents_desk.h"
#include "ui/help/content_list_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/side_windows/side_windows.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// The section list narrows to make room for the list panels.
constexpr int kWideListTwips = 3400;
constexpr int kNarrowListTwips = 1900;
// The main screen's entries beyond this one belong to other screens.

// The sections are driven by the mouse and the arrow keys: typing selects
// nothing, and the up arrow with no section chosen goes back to the main screen.
class SectionList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Set by the window; when it is unset, the up arrow behaves as in any list.
    std::function<void()> onUpWithoutSection;

    void keyboardSearch(const QString&) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up && selectedItems().isEmpty() && onUpWithoutSection) {
            onUpWithoutSection();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

}  // namespace

// Parented to the main screen but flagged as a window, so it is a top-level window that the main
// screen owns and deletes.
AffidavitWindow::AffidavitWindow(AppContext& context, MainScreen& mainScreen)
    : QWidget(&mainScreen, Qt::Window), context_(context), mainScreen_(mainScreen) {
    setWindowTitle(QStringLiteral("QUILLMARK 2004 - AFFIDAVIT PROGRAM - BRACKWELL"));
    setObjectName(QStringLiteral("affidavitScreen"));

    auto* sections = new SectionList(this);
    sections->onUpWithoutSection = [this] { ReturnToMainScreen(); };
    sections_ = sections;
    sections_->setObjectName(QStringLiteral("affidavitSections"));
    sections_->setAccessibleName(QStringLiteral("Affidavit sections"));
    // Narrowed beside a panel, long entries wrap onto a second line rather
    // than hide behind a horizontal scroll bar.
    sections_->setWordWrap(true);
    sections_->setTextElideMode(Qt::ElideNone);
    sections_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections_->setResizeMode(QListView::Adjust);
    // Rows are added in the order AffidavitSectionEntries gives, so a row index is the section
    // number every other method uses.
    for (const std::string& entry : AffidavitSectionEntries()) sections_->addItem(QString::fromStdString(entry));

    panels_ = new QStackedWidget(this);
    panels_->setObjectName(QStringLiteral("affidavitPanels"));
    emptyPage_ = new QWidget(panels_);
    information_ = new QPlainTextEdit(panels_);
    information_->setObjectName(QStringLiteral("informationText"));
    information_->setAccessibleName(QStringLiteral("Information"));
    information_->setReadOnly(true);
    dates_ = new DatesPanel(context_, panels_);
    assets_ = new AssetPanel(context_, panels_);
    retainer_ = new RetainerPanel(context_, panels_);
    deductions_ = new DeductionsPanel(context_, panels_);
    residential_ = new ResidentialPanel(context_, panels_);
    expenses_ = new ExpensePanel(context_, panels_);
    installments_ = new InstallmentPanel(context_, panels_);
    requests_ = new RequestsPanel(context_, panels_);
    // The empty page is added first, so the stack starts on it before any section is chosen.
    for (QWidget* page : std::initializer_list<QWidget*>{emptyPage_, information_, dates_, assets_, retainer_,
                                                         deductions_, residential_, expenses_, installments_,
                                                         requests_}) {
        panels_->addWidget(page);
    }

    auto* rows = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    columns->addWidget(sections_);
    // Only the panels stretch; the list keeps the fixed width that SetListNarrow gives it.
    columns->addWidget(panels_, 1);
    rows->addLayout(columns, 1);
    // The command row must be built before the section signals are connected, because
    // OnSectionChosen uses adjust_ and tips_, which BuildCommandRow sets.
    rows->addWidget(BuildCommandRow());

    connect(sections_, &QListWidget::currentRowChanged, this, &AffidavitWindow::OnSectionChosen);
    // After "Return To Menu" the section is still highlighted: a click on it
    // shows its panel again.
    connect(sections_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int section = sections_->row(item);
        // Clicking the current row changes nothing, so no currentRowChanged arrives. The
        // empty-page check keeps a click on a section whose panel is already showing from
        // reopening that panel.
        if (section == currentSection() && panels_->currentWidget() == emptyPage_) OnSectionChosen(section);
    });
    connect(sections_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit sectionHelpRequested(sections_->row(item)); });
    connect(assets_, &AssetPanel::returnToMenu, this, &AffidavitWindow::ReturnToMenu);
    connect(installments_, &InstallmentPanel::returnToMenu, this, &AffidavitWindow::ReturnToMenu);
    connect(dates_, &DatesPanel::choiceTaken, this, &AffidavitWindow::FocusSections);
    connect(residential_, &ResidentialPanel::choiceTaken, this, &AffidavitWindow::FocusSections);

    PlaceAsMainScreen(this);
    SetListNarrow(false);
}

QWidget* AffidavitWindow::BuildCommandRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("affidavitCommands"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each command becomes a button in the row with its click connected to the given lambda. add
    // returns the button so that Adjust and Tips can be kept and shown or hidden per section.
    auto add = [&](const char* caption, const char* name, auto slot) {
        QPushButton* button = Command(QString::fromLatin1(caption), name, row);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    adjust_ = add("Adjust", "adjustButton", [this] { SetListNarrow(!narrow_); });
    tips_ = add("Tips", "tipsButton", [this] { OnTips(); });
    add("Find", "findButton", [this] { OpenContentList(mainScreen_); });
    add("Files", "filesButton", [this] { OnFiles(); });
    add("View-Print", "viewPrintButton", [this] { OnViewPrint(); });
    add("Calculator", "calculatorButton", [this] { emit desktopCalculatorRequested(); });
    add("Help!", "helpButton", [this] { OnHelp(); });
    add("RETURN", "returnButton", [this] { ReturnToMainScreen(); });
    return row;
}

void AffidavitWindow::OpenAt(int section) {
    mainScreen_.hide();
    show();
    activateWindow();
    ShowSection(section);
    FocusSections();
}

void AffidavitWindow::ShowSection(int section) {
    {
        const QSignalBlocker quiet(sections_);
        // With the list's signals blocked, currentRowChanged does not fire, so OnSectionChosen
        // below runs exactly once. It also runs when the row was already current and no signal
        // would have come.
        sections_->setCurrentRow(section);
    }
    OnSectionChosen(section);
}

int AffidavitWindow::currentSection() const { return sections_->currentRow(); }

void AffidavitWindow::OnSectionChosen(int section) {
    // Called first for every section, even one that leaves the screen or shows nothing.
    context_.controller.EmptyAffidavitEntries();
    adjust_->hide();
    tips_->setVisible(OffersTips(section));
    bool narrow = false;
    // Only the asset and installment panels narrow the list. The leave case returns early, leaving
    // Adjust hidden and the list width unchanged.
    switch (AffidavitPanelOf(section)) {
        case AffidavitPanel::leave:
            ReturnToMainScreen();
            return;
        case AffidavitPanel::nothing:
            panels_->setCurrentWidget(emptyPage_);
            break;
        case AffidavitPanel::information:
            information_->setPlainText(QString::fromStdString(AffidavitInformationText(section)));
            panels_->setCurrentWidget(information_);
            break;
        case AffidavitPanel::dates:
            dates_->Open();
            panels_->setCurrentWidget(dates_);
            break;
        case AffidavitPanel::asset:
            // The category is dereferenced without a check, so each section AffidavitPanelOf maps
            // to asset must have one, as must each expense section below.
            assets_->Open(*AssetCategoryOfSection(section));
            panels_->setCurrentWidget(assets_);
            narrow = true;
            break;
        case AffidavitPanel::retainer:
            retainer_->Open();
            panels_->setCurrentWidget(retainer_);
            break;
        case AffidavitPanel::deductions:
            deductions_->Open();
            panels_->setCurrentWidget(deductions_);
            break;
        case AffidavitPanel::residential:
            residential_->Open();
            panels_->setCurrentWidget(residential_);
            break;
        case AffidavitPanel::expense:
            expenses_->Open(*ExpenseCategoryOfSection(section));
            panels_->setCurrentWidget(expenses_);
            break;
        case AffidavitPanel::installment:
            installments_->Open();
            panels_->setCurrentWidget(installments_);
            narrow = true;
            break;
        case AffidavitPanel::requests:
            requests_->Open();
            panels_->setCurrentWidget(requests_);
            break;
    }
    adjust_->setVisible(narrow);
    SetListNarrow(narrow);
}

void AffidavitWindow::OnTips() {
    // The caption doubles as the state. Pressing Tips relabels it No Tips and marks the expense
    // categories not edited; pressing No Tips restores Tips and marks them edited. The current
    // section is then reopened so its panel reflects the change.
    const bool offering = tips_->text() == QLatin1String("Tips");
    tips_->setText(offering ? QStringLiteral("No Tips") : QStringLiteral("Tips"));
    tips_->setAccessibleName(tips_->text());
    context_.controller.MarkAllExpenseCategoriesEdited(!offering);
    ShowSection(currentSection());
}

void AffidavitWindow::OnFiles() {
    // The main screen is brought back, reset to its first section, before its file panel is shown.
    ReturnToMainScreen();
    ShowFilePanelFor(mainScreen_);
}

void AffidavitWindow::OnViewPrint() {
    // viewer_ hands the document to the preview once MakeAffidavitScreen has attached it; until
    // then it only records the path.
    context_.controller.ProduceFinancialAffidavit(viewer_);
}

void AffidavitWindow::OnHelp() { context_.dialogs.ShowMessage(AffidavitHelpMessage(), kAffidavitHelpTitle); }

void AffidavitWindow::ReturnToMainScreen() {
    mainScreen_.ShowSection(0);
    // The main screen is shown before this window hides, so one of the two stays on screen.
    mainScreen_.show();
    hide();
}

void AffidavitWindow::ReturnToMenu() {
    panels_->setCurrentWidget(emptyPage_);
    SetListNarrow(false);
    FocusSections();
}

void AffidavitWindow::SetListNarrow(bool narrow) {
    // narrow_ is what Adjust toggles: each press switches the list between 1900 and 3400 twips,
    // converted to pixels for this window.
    narrow_ = narrow;
    sections_->setFixedWidth(TwipsToPixels(narrow ? kNarrowListTwips : kWideListTwips, this));
}

void AffidavitWindow::FocusSections() { sections_->setFocus(Qt::OtherFocusReason); }

void AffidavitWindow::keyPressEvent(QKeyEvent* event) {
    // Reached only by keys the focused child did not take. Enter and Return send the focus back to
    // the section list.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FocusSections();
            return;
        case Qt::Key_Escape:
            ReturnToMainScreen();
            return;
        case Qt::Key_F1:
            // currentRow is -1 with nothing chosen and 0 for the first entry, so neither asks for
            // help.
            if (currentSection() > 0) emit sectionHelpRequested(currentSection());
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void AffidavitWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar shows the main screen without ShowSection(0), unlike
    // ReturnToMainScreen.
    mainScreen_.show();
    event->accept();
}

AffidavitWindow* MakeAffidavitScreen(MainScreen& mainScreen) {
    auto* window = new AffidavitWindow(mainScreen.context(), mainScreen);
    // "View-Print" shows the affidavit in the preview; F1 and "Calculator"
    // reach the help texts and the desktop calculator.
    AppContext& context = mainScreen.context();
    window->documentViewer().SetTarget(&PreviewViewerOf(context));
    // The lambdas hold the context by reference, so the context must outlive the window. Using the
    // window as the receiver ends the connections when the window is deleted.
    QObject::connect(window, &AffidavitWindow::sectionHelpRequested, window,
                     [&context](int section) { ShowAffidavitSectionHelp(context, section); });
    QObject::connect(window, &AffidavitWindow::desktopCalculatorRequested, window,
                     [&context] { DocumentsDeskOf(context).StartDesktopCalculator(); });
    return window;
}

void ShowAffidavitSectionHelp(AppContext& context, int section) {
    // Section numbers below 1, including -1 for no row, open no topic.
    if (section <= 0) return;
    ShowContextHelp(context.dialogs, context.session.dataPath, kAffidavitHelpFile, section);
}

AffidavitWindow& ShowAffidavitScreen(MainScreen& mainScreen) {
    Navigator& navigator = mainScreen.context().navigator;
    // The navigator hands out its one window, so repeated Affidavit commands reuse it.
    AffidavitWindow& window = navigator.affidavit();
    navigator.ResetSectionsBeyondCalculation();
    window.OpenAt(kAffidavitOpeningSection);
    return window;
}

}  // namespace qm::ui

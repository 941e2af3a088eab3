/*
 * Connects the main screen's document and calculator commands to the windows and outside programs
 * they open. The constructor makes the preview viewer, the desktop calculator and two pop-up
 * lists, then installs this object as event filter on the hoverable command buttons, the central
 * widget and the main screen. eventFilter shows or hides the lists on hover and on the Down key,
 * and puts the desk's windows away when the main screen is activated after one of them. The
 * documents, preview, printer selection and internet settings windows are created on first need
 * and held in QPointer, so each becomes null once deleted and is made again next time. Most
 * commands first let an open income period question take the focus back and stop there, then reset
 * the sections beyond the calculation.
 */
#include "ui/documents/documents_desk.h"

#include <QApplication>
#include <QScreen>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <map>
#include <optional>

#include "app/main_screen/button_hover.h"
#include "app/documents/documents_menu.h"
#include "documents/missing_information.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/outside_programs/word_processor_selection_window.h"
#include "ui/calculators/finance_calculator_window.h"
#include "ui/session/case_controller.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/outside_programs/internet_settings_window.h"
#include "ui/main_screen/pop_up_list.h"
#include "ui/preview/current_printer.h"
#include "ui/preview/preview_viewer.h"
#include "ui/preview/preview_window.h"
#include "ui/preview/printer_selection_window.h"
#include "ui/outside_programs/qt_program_starter.h"
#include "ui/session/twips.h"
#include "app/documents/document_production.h"

namespace qm::ui {
namespace {

// What pointing at a command of the main screen does to the two lists
// (documents, calculators): the main screen's hover table.
std::optional<ButtonHover> HoverRuleOf(const QObject* object) {
    // Only push buttons have hover rules; the rule is looked up by the button's visible text, so
    // renaming a command's caption changes its rule.
    const auto* command = qobject_cast<const QPushButton*>(object);
    if (!command) return std::nullopt;
    return HoverForCommand(command->text().toStdString());
}

// The captions keep the order of QuickMenuEntries, so the row chosen in the list is the same index
// ChooseFromQuickMenu looks up.
QStringList QuickMenuTexts() {
    QStringList texts;
    for (const QuickMenuEntry& entry : QuickMenuEntries()) texts << QString::fromStdString(entry.text);
    return texts;
}

// The documents window stands 600 twips above the command and 6000 twips
// to its left.
constexpr int kAboveCommandTwips = 600;
constexpr int kLeftOfCommandTwips = 6000;

}  // namespace

// starter_ is taken from ownStarter_ in the initializer list, which works because ownStarter_ is
// declared first. The default printer list asks Qt for the installed printers each time it is
// called.
DocumentsDesk::DocumentsDesk(MainScreen& mainScreen)
    : QObject(&mainScreen),
      mainScreen_(mainScreen),
      context_(mainScreen.context()),
      ownStarter_(std::make_unique<QtProgramStarter>()),
      starter_(ownStarter_.get()),
      currentPrinter_(std::make_unique<CurrentPrinter>()),
      installedPrinters_([] { return QPrinterInfo::availablePrinterNames(); }) {
    setObjectName(QStringLiteral("documentsDesk"));
    // The pop-up lists are children of the main screen, so Qt deletes them; the desk keeps only
    // raw pointers.
    previewViewer_ = std::make_unique<PreviewViewer>(*this);
    desktopCalculator_ = std::make_unique<DesktopCalculator>(*starter_);
    quickMenu_ = new PopUpList(QuickMenuTexts(), QStringLiteral("Documents"), &mainScreen_);
    quickMenu_->setObjectName(QStringLiteral("documentsQuickMenu"));
    connect(quickMenu_, &PopUpList::entryChosen, this, &DocumentsDesk::ChooseFromQuickMenu);
    calculatorsList_ = new PopUpList({QStringLiteral("Desktop Calculator"), QStringLiteral("Finance Calculator")},
                                     QStringLiteral("Calculators"), &mainScreen_);
    calculatorsList_->setObjectName(QStringLiteral("calculatorsList"));
    connect(calculatorsList_, &PopUpList::entryChosen, this, &DocumentsDesk::ChooseFromCalculatorsList);
    // Must come after both lists exist, because eventFilter uses them as soon as events arrive.
    AttachToCommands();
}

DocumentsDesk::~DocumentsDesk() = default;

DocumentViewer& DocumentsDesk::viewer() {
    // A viewer given to SetViewer wins until SetViewer(nullptr) restores the preview viewer.
    if (viewerOverride_) return *viewerOverride_;
    return *previewViewer_;
}

ViewingAndPrintingWindow* DocumentsDesk::documentsWindow() { return documentsWindow_.data(); }

InternetSettingsWindow* DocumentsDesk::internetSettingsWindow() { return internetSettings_.data(); }

void DocumentsDesk::SetProgramStarter(ProgramStarter* starter) {
    starter_ = starter ? starter : ownStarter_.get();
    // The calculator is rebuilt so it starts programs through the new starter.
    desktopCalculator_ = std::make_unique<DesktopCalculator>(*starter_);
}

void DocumentsDesk::SetViewer(DocumentViewer* viewer) { viewerOverride_ = viewer; }

PreviewWindow& DocumentsDesk::EnsurePreviewWindow() {
    if (!preview_) {
        preview_ = new PreviewWindow(*this);
        // Filtered so its activation sets ownWindowWasActive_.
        preview_->installEventFilter(this);
    }
    return *preview_;
}

PreviewWindow* DocumentsDesk::previewWindow() { return preview_.data(); }

PrinterSelectionWindow* DocumentsDesk::printerSelection() { return printerSelection_.data(); }

void DocumentsDesk::SetInstalledPrinters(std::function<QStringList()> installedPrinters) {
    installedPrinters_ = std::move(installedPrinters);
}

void DocumentsDesk::OpenPrinterSelection() {
    // Any earlier selection window is closed first. With WA_DeleteOnClose it is deleted after
    // closing, and the QPointer then reads null. It is parented to the preview when one exists,
    // otherwise to the main screen.
    ClosePrinterSelection();
    QWidget* parent = preview_ ? static_cast<QWidget*>(preview_.data()) : &mainScreen_;
    printerSelection_ = new PrinterSelectionWindow(*this, installedPrinters_(), parent);
    printerSelection_->setAttribute(Qt::WA_DeleteOnClose);
    printerSelection_->show();
    printerSelection_->raise();
    printerSelection_->activateWindow();
}

void DocumentsDesk::ClosePrinterSelection() {
    if (printerSelection_) printerSelection_->close();
}

void DocumentsDesk::AttachToCommands() {
    // Walks every MainCommand value up to Exit; buttons without a hover rule get no filter.
    for (int command = 0; command <= static_cast<int>(MainCommand::Exit); ++command) {
        QWidget* button = context_.navigator.Command(static_cast<MainCommand>(command));
        if (button && HoverRuleOf(button)) button->installEventFilter(this);
    }
    if (QWidget* background = mainScreen_.centralWidget()) {
        // Mouse tracking makes MouseMove arrive without a button held, which the list hiding in
        // eventFilter needs.
        background->setMouseTracking(true);
        background->installEventFilter(this);
    }
    // Watched only for WindowActivate.
    mainScreen_.installEventFilter(this);
}

void DocumentsDesk::MainScreenActivated() {
    // Coming back to the main screen puts the desk's windows away.
    if (!ownWindowWasActive_) return;
    ownWindowWasActive_ = false;
    // The documents window is only hidden and kept, while the preview and the printer selection
    // are closed.
    if (documentsWindow_) documentsWindow_->hide();
    if (preview_) preview_->close();
    ClosePrinterSelection();
}

bool DocumentsDesk::eventFilter(QObject* watched, QEvent* event) {
    // Any change other than Show or Hide leaves the list as it is.
    auto apply = [](PopUpList* list, PopupChange effect, QWidget* command) {
        if (effect == PopupChange::Show) list->ShowBeside(command);
        if (effect == PopupChange::Hide) list->hide();
    };
    // Activation events are only observed; false lets them reach the windows.
    if (event->type() == QEvent::WindowActivate) {
        if (watched == &mainScreen_) {
            MainScreenActivated();
        } else if (watched == documentsWindow_.data() || watched == preview_.data()) {
            ownWindowWasActive_ = true;
        }
        return false;
    }
    if (watched == mainScreen_.centralWidget()) {
        if (event->type() == QEvent::MouseMove) {
            // Over the background or the input area both lists go away.
            auto* background = static_cast<QWidget*>(watched);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // childAt gives null over bare background, which counts like the input area or any
            // widget inside it.
            QWidget* under = background->childAt(at);
            const QWidget* inputArea = mainScreen_.inputArea();
            if (!under || under == inputArea || inputArea->isAncestorOf(under)) {
                quickMenu_->hide();
                calculatorsList_->hide();
            }
        }
        return false;
    }
    const std::optional<ButtonHover> rule = HoverRuleOf(watched);
    if (!rule) return false;
    auto* command = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter) {
        apply(quickMenu_, rule->documentsList, command);
        apply(calculatorsList_, rule->calculatorsList, command);
    } else if (event->type() == QEvent::KeyPress) {
        // The keyboard's way to the lists: Down on their command.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // When a rule shows both lists, Down opens the documents list.
        PopUpList* list = rule->documentsList == PopupChange::Show     ? quickMenu_
                          : rule->calculatorsList == PopupChange::Show ? calculatorsList_
                                                                       : nullptr;
        if (list && key == Qt::Key_Down) {
            list->ShowBeside(command);
            list->setCurrentRow(0);
            list->setFocus();
            // Only a Down that opens a list is consumed; every other event goes on to the button.
            return true;
        }
    }
    return false;
}

bool DocumentsDesk::ReturnToOpenPeriodList() { return mainScreen_.RefusedForPeriodQuestion(); }

void DocumentsDesk::ResetSectionsBeyondNine() { context_.navigator.ResetSectionsBeyondCalculation(); }

ViewingAndPrintingWindow& DocumentsDesk::EnsureDocumentsWindow() {
    if (!documentsWindow_) {
        documentsWindow_ = new ViewingAndPrintingWindow(*this);
        documentsWindow_->installEventFilter(this);
    }
    return *documentsWindow_;
}

// Order: the period question check, the section reset, clearing the input area, then the window.
void DocumentsDesk::FormsPrint() {
    if (ReturnToOpenPeriodList()) return;
    ResetSectionsBeyondNine();
    // The section shown goes away behind the documents window.
    context_.navigator.ClearInputArea();
    OpenDocumentsWindow();
}

void DocumentsDesk::OpenDocumentsWindow() {
    ViewingAndPrintingWindow& window = EnsureDocumentsWindow();
    if (QWidget* command = context_.navigator.Command(MainCommand::FormsPrint)) {
        QPoint topLeft = command->mapToGlobal(QPoint(0, 0));
        // The offsets are twips converted on the command's screen, taken from the command's
        // top-left in global coordinates.
        topLeft -= QPoint(TwipsToPixels(kLeftOfCommandTwips, command), TwipsToPixels(kAboveCommandTwips, command));
        // Never off the screen, whatever the main screen's place.
        if (const QScreen* screen = mainScreen_.screen()) {
            const QRect room = screen->availableGeometry();
            // std::max keeps clamp's upper bound at or above the lower one when the window is
            // wider than the room. Example: room 0 to 1919 and a window 420 wide gives x in 0 to
            // 1499.
            topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - window.width())));
            topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - window.height())));
        }
        // Without the FORMS-PRINT command the window opens wherever it stood before.
        window.move(topLeft);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void DocumentsDesk::ChooseFromDocumentsWindow(int index) {
    const auto& entries = DocumentsWindowEntries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    // Row i is taken as DocumentKind value i. Indexes outside the entries are ignored, and no
    // period question check is made here.
    context_.controller.ProduceDocument(static_cast<DocumentKind>(index), viewer());
}

void DocumentsDesk::ChooseFromQuickMenu(int index) {
    // The menu hides even when the choice turns out invalid or empty.
    quickMenu_->hide();
    const auto& entries = QuickMenuEntries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    const QuickMenuEntry& entry = entries[index];
    // A Nothing entry returns before the period check, so it has no effect at all.
    if (entry.action == QuickMenuAction::Nothing) return;
    if (ReturnToOpenPeriodList()) return;
    ResetSectionsBeyondNine();
    // Runs before every action in the switch below.
    context_.controller.UseCustodialPetitionerWhenEmpty();
    switch (entry.action) {
        case QuickMenuAction::Document:
            context_.controller.ProduceDocument(entry.document, viewer());
            break;
        case QuickMenuAction::OpenDocumentsWindow:
            OpenDocumentsWindow();
            break;
        case QuickMenuAction::ShowMissingInformation:
            ShowMissingInformation();
            break;
        case QuickMenuAction::Nothing:
            break;
    }
}

void DocumentsDesk::ShowMissingInformation() { qm::ShowMissingInformation(context_.session, context_.dialogs); }

void DocumentsDesk::SelectWordProcessor() {
    // Parented to the documents window when one exists, otherwise to the main screen; it deletes
    // itself on close.
    auto* window = new WordProcessorSelectionWindow(context_, *starter_, documentsWindow_ ? static_cast<QWidget*>(documentsWindow_.data()) : &mainScreen_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void DocumentsDesk::ShowMainScreen() {
    mainScreen_.show();
    mainScreen_.raise();
    mainScreen_.activateWindow();
}

void DocumentsDesk::Analysis() {
    // Here the custodial petitioner default comes before the period question check.
    context_.controller.UseCustodialPetitionerWhenEmpty();
    if (ReturnToOpenPeriodList()) return;
    ResetSectionsBeyondNine();
    context_.controller.ProduceDocument(DocumentKind::Analysis, viewer());
}

void DocumentsDesk::Guidelines() {
    if (ReturnToOpenPeriodList()) return;
    ResetSectionsBeyondNine();
    qm::OpenGuidelines(context_.session.dataPath, context_.configFolder, *starter_, context_.dialogs);
}

void DocumentsDesk::ChooseFromCalculatorsList(int index) {
    calculatorsList_->hide();
    // The list is hidden before the check; indexes other than 0 and 1 start nothing.
    if (ReturnToOpenPeriodList()) return;
    if (index == 0) StartDesktopCalculator();
    if (index == 1) OpenFinanceCalculator(mainScreen_);
}

void DocumentsDesk::StartDesktopCalculator() { desktopCalculator_->Start(); }

void DocumentsDesk::OpenInternetSettings() {
    // Made once and shown again on later calls while it still exists.
    if (!internetSettings_) internetSettings_ = new InternetSettingsWindow(*this);
    internetSettings_->show();
    internetSettings_->raise();
    internetSettings_->activateWindow();
}

void DocumentsDesk::OpenWebSite() { qm::OpenWebSite(*starter_, context_.dialogs); }

DocumentsDesk& DocumentsDeskOf(MainScreen& mainScreen) { return DocumentsDeskOf(mainScreen.context()); }

DocumentsDesk& DocumentsDeskOf(AppContext& context) { return context.navigator.documentsDesk(); }

DocumentViewer& PreviewViewerOf(AppContext& context) { return DocumentsDeskOf(context).viewer(); }

// Forwards to the context-based opener with the main screen as parent.
void OpenFinanceCalculator(MainScreen& mainScreen) { qm::ui::OpenFinanceCalculator(mainScreen.context(), &mainScreen); }

}  // namespace qm::ui

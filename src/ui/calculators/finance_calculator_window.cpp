/*
 * Shows the finance calculator as a tool window sized in twips. Six calculation buttons stand in a
 * column, a hidden amortization table with its header covers the same area, and Calculator and
 * Exit buttons sit underneath. Each button hands its calculation to the window's finance session,
 * which may question the user through the context's dialogs. Once the session reports table mode,
 * the table lines replace the buttons. Exit either returns from the table to the buttons or, when
 * the session says so, leaves for the main screen. A static pointer keeps one window open at a
 * time, and activating another of the program's windows closes it.
 */
#include "ui/calculators/finance_calculator_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "tools/amortization_table.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

constexpr int kWidthTwips = 5925;
constexpr int kHeightTwips = 3210;
constexpr int kMarginTwips = 105;
// The buttons and the table span the window less a margin on each side: 5925 - 2 * 105 = 5715
// twips.
constexpr int kButtonWidthTwips = kWidthTwips - 2 * kMarginTwips;
constexpr int kButtonHeightTwips = 330;
constexpr int kButtonStepTwips = 385;
constexpr int kFirstButtonTopTwips = 75;
// The table covers the calculation buttons; its header sits above it.
constexpr int kTableTopTwips = 315;
constexpr int kTableHeightTwips = 2085;

const QColor kBackground(153, 204, 153);

// Holds the open window; QPointer turns null once the window is deleted, and closeEvent clears it
// earlier.
QPointer<FinanceCalculatorWindow>& OpenWindow() {
    static QPointer<FinanceCalculatorWindow> window;
    return window;
}

QFont ButtonFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

QFont TableFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    button->setFont(ButtonFont());
    button->setAutoDefault(false);
    return button;
}

// The header over the table. Its spacing was made for a type whose spaces
// are a quarter of the table's character width; each of its words is placed
// where that spacing puts it, so the words stand over the table's columns.
QWidget* NewTableHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("amortizationHeader"));
    const QString text = QString::fromLatin1(finance::kAmortizationHeader);
    header->setAccessibleName(text);
    header->setToolTip(text);
    const QFont font = TableFont();
    // The header's words are placed in units of the table's character width, measured on the digit
    // 0 of the same fixed-pitch font.
    const double charWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // The list's frame and item margin come before its first character.
    const double listIndent = 3.0;
    double x = 0.0;
    QString word;
    auto placeWord = [&](double wordStart) {
        auto* label = new QLabel(word, header);
        label->setFont(font);
        label->move(static_cast<int>(listIndent + wordStart * charWidth), 0);
        word.clear();
    };
    double wordStart = 0.0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            if (!word.isEmpty()) placeWord(wordStart);
            // Worked example: in "Pay  Int", Pay starts at column 0 and ends at 3, and the two
            // spaces add 0.5, so Int is placed at 3 + 3.5 character widths.
            x += 0.25;
        } else {
            if (word.isEmpty()) wordStart = x;
            word += c;
            x += 1.0;
        }
    }
    if (!word.isEmpty()) placeWord(wordStart);
    return header;
}

}  // namespace

FinanceCalculatorWindow::FinanceCalculatorWindow(AppContext& context, MainScreen* mainScreen)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      context_(context),
      mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("financeCalculator"));
    setWindowTitle(QString::fromLatin1(finance::kFinanceWindowCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(9.75);
    setFont(windowFont);

    // One object name per button, in kFinanceButtons order; the list holds six, so the loop relies
    // on there being no more buttons than that.
    const char* const names[] = {"monthlyPaymentButton", "monthsToRepayButton", "interestOwedButton",
                                 "interestRateButton",   "futureValueButton",   "depreciationButton"};
    // Buttons start 75 twips down and step 385 apart, leaving 55 twips between 330-twip buttons.
    int top = kFirstButtonTopTwips;
    for (std::size_t i = 0; i < finance::kFinanceButtons.size(); ++i) {
        const finance::FinanceButton& entry = finance::kFinanceButtons[i];
        QPushButton* button = NewButton(this, QString::fromLatin1(entry.caption), names[i]);
        button->setGeometry(TwipsRect(kMarginTwips, top, kButtonWidthTwips, kButtonHeightTwips, this));
        connect(button, &QPushButton::clicked, this,
                [this, calculation = entry.calculation] { RunCalculation(calculation); });
        calculationButtons_.push_back(button);
        top += kButtonStepTwips;
    }
    // "Calculator" and "Exit" stay below the table.
    top = kTableTopTwips + kTableHeightTwips + 60;
    // With top at 315 + 2085 + 60 = 2460, Calculator and Exit share the width less one margin
    // between them: (5715 - 105) / 2 = 2805 twips each, with Exit ending one margin from the right
    // edge.
    const int half = (kButtonWidthTwips - kMarginTwips) / 2;
    calculatorButton_ = NewButton(this, QString::fromLatin1(finance::kCalculatorCaption), "calculatorButton");
    calculatorButton_->setGeometry(TwipsRect(kMarginTwips, top, half, kButtonHeightTwips, this));
    connect(calculatorButton_, &QPushButton::clicked, this, &FinanceCalculatorWindow::StartDesktopCalculator);
    exitButton_ = NewButton(this, QString::fromLatin1(finance::kExitCaption), "exitButton");
    exitButton_->setGeometry(
        TwipsRect(kWidthTwips - kMarginTwips - half, top, half, kButtonHeightTwips, this));
    connect(exitButton_, &QPushButton::clicked, this, &FinanceCalculatorWindow::PressExit);

    tableHeader_ = NewTableHeader(this);
    tableHeader_->setGeometry(TwipsRect(kMarginTwips, 45, kButtonWidthTwips, kTableTopTwips - 45, this));
    table_ = new QListWidget(this);
    table_->setObjectName(QStringLiteral("amortizationTable"));
    table_->setAccessibleName(QStringLiteral("Amortization table"));
    table_->setFont(TableFont());
    table_->setGeometry(TwipsRect(kMarginTwips, kTableTopTwips, kButtonWidthTwips, kTableHeightTwips, this));
    tableHeader_->hide();
    table_->hide();

    // Height is the bottom buttons' top plus their height plus the top margin: 2460 + 330 + 75 =
    // 2865 twips.
    setFixedSize(TwipsSize(kWidthTwips, top + kButtonHeightTwips + kFirstButtonTopTwips, this));
    // The window is as tall as its design; the buttons above decide the
    // client height, which stays within it.
    Q_ASSERT(top + kButtonHeightTwips <= kHeightTwips);
    exitButton_->setFocus();
}

void FinanceCalculatorWindow::RunCalculation(finance::FinanceCalculation calculation) {
    // The session runs the calculation and may question the user through the context's dialogs;
    // only a result with a table switches the view.
    session_.Run(calculation, context_.dialogs);
    if (session_.InTableMode()) ShowTableMode();
    exitButton_->setFocus();
}

void FinanceCalculatorWindow::ShowTableMode() {
    table_->clear();
    for (const std::string& line : session_.TableLines()) table_->addItem(QString::fromStdString(line));
    // The table covers the calculation buttons; hiding them keeps the
    // keyboard from reaching commands the user cannot see.
    for (QPushButton* button : calculationButtons_) button->hide();
    tableHeader_->show();
    table_->show();
    table_->raise();
    if (table_->count() > 0) table_->setCurrentRow(0);
    // The session decides Exit's caption for table mode, and the accessible name follows so screen
    // readers announce the new caption.
    exitButton_->setText(QString::fromLatin1(session_.ExitButtonCaption()));
    exitButton_->setAccessibleName(exitButton_->text());
}

void FinanceCalculatorWindow::PressExit() {
    // When the session's PressExit returns true, the window leaves for the main screen's first
    // section; otherwise only the table view ends and the buttons return.
    if (session_.PressExit()) {
        LeaveToMainScreen(true);
        return;
    }
    table_->hide();
    tableHeader_->hide();
    for (QPushButton* button : calculationButtons_) button->show();
    exitButton_->setText(QString::fromLatin1(session_.ExitButtonCaption()));
    exitButton_->setAccessibleName(exitButton_->text());
    exitButton_->setFocus();
}

void FinanceCalculatorWindow::StartDesktopCalculator() {
    exitButton_->setFocus();
    DocumentsDeskOf(context_).StartDesktopCalculator();
}

void FinanceCalculatorWindow::LeaveToMainScreen(bool backToFirstSection) {
    // leaving_ makes leaving happen once: close() below triggers closeEvent, which sees the flag
    // and skips its own main-screen steps.
    if (leaving_) return;
    leaving_ = true;
    // mainScreen_ is a QPointer, so a main screen already deleted is skipped.
    if (mainScreen_) {
        if (backToFirstSection) mainScreen_->ShowSection(0);
        mainScreen_->show();
        mainScreen_->raise();
        mainScreen_->activateWindow();
        if (backToFirstSection) mainScreen_->FocusSectionsList();
    }
    close();
}

void FinanceCalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape leaves without sending the main screen back to its first section.
        LeaveToMainScreen(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FinanceCalculatorWindow::closeEvent(QCloseEvent* event) {
    // The next opening starts afresh, even before this one is deleted.
    if (OpenWindow() == this) OpenWindow() = nullptr;
    // The close box leaves as "Exit" does.
    if (!leaving_) {
        leaving_ = true;
        if (mainScreen_) {
            mainScreen_->ShowSection(0);
            mainScreen_->show();
            mainScreen_->FocusSectionsList();
        }
    }
    event->accept();
}

void FinanceCalculatorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The check waits for the event loop, so QApplication::activeWindow already names the window
    // that took the activation.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Message and input boxes of a calculation take the activation too;
        // only another of the program's windows ends the calculator.
        QTimer::singleShot(0, this, &FinanceCalculatorWindow::CloseIfAnotherWindowOfOursIsActive);
    }
}

void FinanceCalculatorWindow::CloseIfAnotherWindowOfOursIsActive() {
    QWidget* active = QApplication::activeWindow();
    // No active window means another program has the focus, and a modal widget or a dialog is one
    // of the calculation's own prompts; in each of these cases the calculator stays.
    if (!active || active == this || QApplication::activeModalWidget() || qobject_cast<QDialog*>(active)) {
        return;
    }
    LeaveToMainScreen(false);
}

FinanceCalculatorWindow& OpenFinanceCalculator(AppContext& context, MainScreen* mainScreen) {
    QPointer<FinanceCalculatorWindow>& window = OpenWindow();
    // A new window is built only when none is open; otherwise the existing one is brought to the
    // front, and the context and main screen given now are ignored.
    if (!window) window = new FinanceCalculatorWindow(context, mainScreen);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace qm::ui

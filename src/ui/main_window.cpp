#include "ui/main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/twips.h"

namespace qm::ui {
namespace {

constexpr int kLeftTwips = 30;
constexpr int kTopTwips = 0;
constexpr int kWidthTwips = 9780;
constexpr int kHeightTwips = 7230;

const char* const kSectionEntries[] = {
    "CHILD SUPPORT INFORMATION",
    "- Parent Names",
    "- Income",
    "- Other Income",
    "- Qualified Additional Dependents",
    "- Tax Information",
    "- Other Deductions",
    "- Number of Children for Support",
    "- Calculation Overrides",
    "",
    "COMMON INFORMATION",
    "",
    "AFFIDAVIT OF FINANCIAL STATUS",
};

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QMainWindow(parent), context_(context) {
    setWindowTitle(QStringLiteral("QUILLMARK 2004 - MAIN SCREEN - BRACKWELL"));
    setObjectName(QStringLiteral("mainScreen"));

    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildSectionsList());
    inputArea_ = new QStackedWidget(central);
    inputArea_->setObjectName(QStringLiteral("inputArea"));
    inputArea_->addWidget(new QWidget(inputArea_));
    columns->addWidget(inputArea_, 1);
    columns->addWidget(BuildCommandColumn());
    rows->addLayout(columns, 1);
    rows->addWidget(BuildStatusArea());
    setCentralWidget(central);

    PlaceFixed(this, kLeftTwips, kTopTwips, kWidthTwips, kHeightTwips);
}

QWidget* MainWindow::BuildSectionsList() {
    sections_ = new QListWidget(this);
    sections_->setObjectName(QStringLiteral("sectionsList"));
    sections_->setAccessibleName(QStringLiteral("Sections"));
    for (const char* entry : kSectionEntries) sections_->addItem(QString::fromUtf8(entry));
    sections_->setCurrentRow(0);
    sections_->setFixedWidth(TwipsToPixels(2700, this));
    return sections_;
}

QPushButton* MainWindow::AddCommand(QWidget* column, const QString& caption, const char* objectName,
                                    void (MainWindow::*slot)()) {
    auto* button = new QPushButton(caption, column);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(caption).replace('\n', ' '));
    column->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

QWidget* MainWindow::BuildCommandColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("commandColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    AddCommand(column, QStringLiteral("CLIENT FILES\nOpen and Save Files"), "clientFilesButton",
               &MainWindow::onClientFiles);
    AddCommand(column, QStringLiteral("FORMS-PRINT"), "formsPrintButton", &MainWindow::onFormsPrint);
    AddCommand(column, QStringLiteral("Client Info"), "clientInfoButton", &MainWindow::onClientInfo);
    AddCommand(column, QStringLiteral("Affidavit"), "affidavitButton", &MainWindow::onAffidavit);
    AddCommand(column, QStringLiteral("Analysis"), "analysisButton", &MainWindow::onAnalysis);
    AddCommand(column, QStringLiteral("Split"), "splitButton", &MainWindow::onSplit);
    AddCommand(column, QStringLiteral("Reverse"), "reverseButton", &MainWindow::onReverse);
    AddCommand(column, QStringLiteral("Start Over"), "startOverButton", &MainWindow::onStartOver);
    AddCommand(column, QStringLiteral("Calculator"), "calculatorButton", &MainWindow::onCalculator);
    AddCommand(column, QStringLiteral("Guidelines"), "guidelinesButton", &MainWindow::onGuidelines);
    AddCommand(column, QStringLiteral("Find"), "findButton", &MainWindow::onFind);
    AddCommand(column, QStringLiteral("HELP"), "helpButton", &MainWindow::onHelp);
    AddCommand(column, QStringLiteral("About"), "aboutButton", &MainWindow::onAbout);
    AddCommand(column, QStringLiteral("EXIT"), "exitButton", &MainWindow::onExit);
    layout->addStretch(1);
    column->setFixedWidth(TwipsToPixels(1700, this));
    return column;
}

QWidget* MainWindow::BuildStatusArea() {
    auto* area = new QWidget(this);
    auto* layout = new QHBoxLayout(area);
    auto* caption = new QLabel(QStringLiteral("Monthly Support Amount"), area);
    supportAmount_ = new QLabel(area);
    supportAmount_->setObjectName(QStringLiteral("supportAmount"));
    beyondGuidelines_ = new QLabel(area);
    beyondGuidelines_->setObjectName(QStringLiteral("beyondGuidelines"));
    payerLine_ = new QLabel(area);
    payerLine_->setObjectName(QStringLiteral("payerLine"));
    layout->addWidget(caption);
    layout->addWidget(supportAmount_);
    layout->addWidget(payerLine_);
    layout->addStretch(1);
    layout->addWidget(beyondGuidelines_);
    return area;
}

void MainWindow::ShowCase() { RefreshSupportDisplay(); }

void MainWindow::ShowSection(int entry) {
    sections_->setCurrentRow(entry);
    inputArea_->setCurrentIndex(0);
}

void MainWindow::ShowInInputArea(QWidget* panel) {
    if (inputArea_->indexOf(panel) < 0) inputArea_->addWidget(panel);
    inputArea_->setCurrentWidget(panel);
}

void MainWindow::SetWageCalculatorOpen(bool open) { wageCalculatorOpen_ = open; }

void MainWindow::MarkPensionFilledByHelper(int) {}

void MainWindow::RefreshSupportDisplay() {
    const MainDisplay& display = context_.session.display;
    const QString amount = QString::fromStdString(display.supportAmountText);
    supportAmount_->setText(amount);
    // A screen reader reads the figure itself.
    supportAmount_->setAccessibleName(amount);
    beyondGuidelines_->setText(QString::fromStdString(display.beyondGuidelinesText));
    beyondGuidelines_->setVisible(display.beyondGuidelinesVisible);
    payerLine_->setText(QString::fromStdString(display.payerLine));
    payerLine_->setVisible(display.payerLineVisible);
}

}  // namespace qm::ui

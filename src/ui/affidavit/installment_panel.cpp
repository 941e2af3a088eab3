#include "ui/affidavit/installment_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/amount_field_rules.h"
#include "ui/amount_line_edit.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// Description to column 32, the payment right-aligned to column 42, the
// balance due to column 54.
const char* const kLineHeads = "Description                        Payment Balance Due";

}  // namespace

InstallmentPanel::InstallmentPanel(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), editor_(context.session.caseRecord.affidavit) {
    setObjectName(QStringLiteral("installmentPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(PanelTitle(QStringLiteral("Installments and Other Debts"), this));

    auto* entry = new QGridLayout;
    entry->addWidget(Caption(QStringLiteral("Description"), this), 0, 0);
    entry->addWidget(Caption(QStringLiteral("Monthly Payment"), this), 0, 1);
    entry->addWidget(Caption(QStringLiteral("Balance Due"), this), 0, 2);
    description_ = TextField(QStringLiteral("Description"), 30, this);
    description_->setObjectName(QStringLiteral("installmentDescription"));
    monthlyPayment_ = AmountEntryField(kInstallmentAmountRules, QStringLiteral("Monthly Payment"), this);
    monthlyPayment_->setObjectName(QStringLiteral("installmentMonthlyPayment"));
    balanceDue_ = AmountEntryField(kInstallmentAmountRules, QStringLiteral("Balance Due"), this);
    balanceDue_->setObjectName(QStringLiteral("installmentBalanceDue"));
    entry->addWidget(description_, 1, 0);
    entry->addWidget(monthlyPayment_, 1, 1);
    entry->addWidget(balanceDue_, 1, 2);
    entry->setColumnStretch(0, 3);
    entry->setColumnStretch(1, 1);
    entry->setColumnStretch(2, 1);
    rows->addLayout(entry);

    auto* commands = new QHBoxLayout;
    clear_ = Command(QStringLiteral("Clear"), "installmentClearButton", this);
    add_ = Command(QStringLiteral("Add"), "installmentAddButton", this);
    delete_ = Command(QStringLiteral("Delete"), "installmentDeleteButton", this);
    commands->addStretch(1);
    commands->addWidget(clear_);
    commands->addWidget(add_);
    commands->addWidget(delete_);
    commands->addStretch(1);
    rows->addLayout(commands);

    auto* heads = Caption(QString::fromLatin1(kLineHeads), this);
    heads->setFont(LineFont());
    rows->addWidget(heads);
    lines_ = LineList(QStringLiteral("Installment lines"), "installmentLines", this);
    rows->addWidget(lines_, 1);
    auto* back = Command(QStringLiteral("Return To Menu"), "installmentReturnButton", this);
    rows->addWidget(back, 0, Qt::AlignHCenter);

    connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.DescriptionTyped(RecordText(text));
        Refresh();
    });
    connect(monthlyPayment_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.MonthlyPaymentTyped(RecordText(text)); });
    connect(balanceDue_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.BalanceDueTyped(RecordText(text)); });
    connect(lines_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.LineClicked(lines_->row(item));
        Refresh();
    });
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        editor_.LineClicked(row);
        Refresh();
    });
    connect(add_, &QPushButton::clicked, this, &InstallmentPanel::onAdd);
    connect(delete_, &QPushButton::clicked, this, [this] {
        editor_.Delete();
        Refresh();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.Clear();
        Refresh();
    });
    connect(back, &QPushButton::clicked, this, &InstallmentPanel::returnToMenu);
}

void InstallmentPanel::Open() {
    editor_.Open();
    Refresh();
}

void InstallmentPanel::onAdd() {
    // The amounts read as they will once left ("300" as "300.00").
    editor_.MonthlyPaymentTyped(AmountTextWhenLeft(editor_.entry().monthlyPayment, kInstallmentAmountRules));
    editor_.BalanceDueTyped(AmountTextWhenLeft(editor_.entry().balanceDue, kInstallmentAmountRules));
    if (!editor_.AddOrReplace(context_.dialogs)) return;
    Refresh();
    lines_->setFocus();
}

void InstallmentPanel::Refresh() {
    const InstallmentEntry& e = editor_.entry();
    ShowText(description_, e.description);
    ShowText(monthlyPayment_, e.monthlyPayment);
    ShowText(balanceDue_, e.balanceDue);
    add_->setText(QString::fromStdString(editor_.commitCaption()));
    add_->setAccessibleName(add_->text());
    delete_->setVisible(editor_.deleteVisible());
    clear_->setVisible(editor_.clearVisible());
    ShowLines(lines_, editor_.lines(), editor_.selectedLine());
}

}  // namespace qm::ui

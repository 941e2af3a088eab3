#include "ui/affidavit/expense_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "case/affidavit_categories.h"
#include "app/amount_field_rules.h"
#include "ui/amount_line_edit.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// Leaving the description trims it; the panel learns of it on focus-out.
class DescriptionField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onLeft;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        if (onLeft) onLeft();
        QLineEdit::focusOutEvent(event);
    }
};

}  // namespace

ExpensePanel::ExpensePanel(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), editor_(context.session.caseRecord.affidavit) {
    setObjectName(QStringLiteral("expensePanel"));
    auto* rows = new QVBoxLayout(this);
    title_ = PanelTitle(QString(), this);
    rows->addWidget(title_);

    auto* entry = new QGridLayout;
    entry->addWidget(Caption(QStringLiteral("Description"), this), 0, 0);
    entry->addWidget(Caption(QStringLiteral("Monthly  Amount"), this), 0, 1);
    auto* description = new DescriptionField(this);
    description->setAccessibleName(QStringLiteral("Description"));
    description->setMaxLength(29);
    description->setObjectName(QStringLiteral("expenseDescription"));
    description_ = description;
    amount_ = AmountEntryField(kExpenseAmountRules, QStringLiteral("Monthly Amount"), this);
    amount_->setObjectName(QStringLiteral("expenseAmount"));
    entry->addWidget(description_, 1, 0);
    entry->addWidget(amount_, 1, 1);
    entry->setColumnStretch(0, 3);
    entry->setColumnStretch(1, 1);
    rows->addLayout(entry);

    auto* commands = new QHBoxLayout;
    clear_ = Command(QStringLiteral("Clear Entry"), "expenseClearButton", this);
    add_ = Command(QStringLiteral("Add Item"), "expenseAddButton", this);
    delete_ = Command(QStringLiteral("Delete Item"), "expenseDeleteButton", this);
    commands->addStretch(1);
    commands->addWidget(clear_);
    commands->addWidget(add_);
    commands->addWidget(delete_);
    commands->addStretch(1);
    rows->addLayout(commands);

    auto* heads = Caption(QStringLiteral("Description                                     Monthly  Amount"), this);
    heads->setObjectName(QStringLiteral("expenseHeads"));
    rows->addWidget(heads);
    lines_ = LineList(QStringLiteral("Expense lines"), "expenseLines", this);
    rows->addWidget(lines_, 1);

    connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.DescriptionTyped(RecordText(text));
        Refresh();
    });
    description->onLeft = [this] {
        editor_.DescriptionLeft();
        ShowText(description_, editor_.entry().description);
    };
    connect(amount_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.AmountTyped(RecordText(text)); });
    connect(amount_, &QLineEdit::returnPressed, this, &ExpensePanel::onAdd);
    // Entering the amount selects it, so a suggested 0.00 is typed over.
    connect(amount_, &AmountLineEdit::entered, this, [this] { QTimer::singleShot(0, amount_, [this] { amount_->selectAll(); }); });
    connect(lines_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.LineClicked(lines_->row(item));
        Refresh();
    });
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        editor_.LineClicked(row);
        Refresh();
    });
    connect(add_, &QPushButton::clicked, this, &ExpensePanel::onAdd);
    connect(delete_, &QPushButton::clicked, this, [this] {
        editor_.Delete(context_.dialogs);
        Refresh();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.Clear();
        Refresh();
    });
}

void ExpensePanel::Open(ExpenseCategory category) {
    editor_.Open(category);
    title_->setText(QString::fromLatin1(ExpenseCategoryCaption(category)));
    Refresh();
}

void ExpensePanel::onAdd() {
    // The amount reads as it will once left ("950" as "950.00").
    editor_.AmountTyped(AmountTextWhenLeft(editor_.entry().amount, kExpenseAmountRules));
    editor_.DescriptionLeft();
    editor_.AddOrReplace(context_.dialogs);
    Refresh();
}

void ExpensePanel::Refresh() {
    const ExpenseEntry& e = editor_.entry();
    ShowText(description_, e.description);
    ShowText(amount_, e.amount);
    add_->setText(QString::fromStdString(editor_.commitCaption()));
    add_->setAccessibleName(add_->text());
    delete_->setVisible(editor_.deleteVisible());
    clear_->setVisible(editor_.clearVisible());
    ShowLines(lines_, editor_.lines(), editor_.selectedLine());
}

}  // namespace qm::ui

// The expense panel: one category of personal monthly expenses with its
// suggested items, its lines and the Add Item/Replace Item, Delete Item and
// Clear Entry commands.
#pragma once

#include <QWidget>

#include "app/affidavit_expense_editor.h"
#include "ui/app_context.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::ui {

class AmountLineEdit;

class ExpensePanel : public QWidget {
    Q_OBJECT
public:
    ExpensePanel(AppContext& context, QWidget* parent = nullptr);

    // Shows a category: suggestions unless it was edited, then its lines.
    void Open(ExpenseCategory category);

private:
    void Refresh();
    void onAdd();

    AppContext& context_;
    ExpenseLineEditor editor_;
    QLabel* title_ = nullptr;
    QLineEdit* description_ = nullptr;
    AmountLineEdit* amount_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* lines_ = nullptr;
};

}  // namespace qm::ui

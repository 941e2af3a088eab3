// The installment panel: installment payments and other debts with their
// monthly payment and balance due, kept in the order of entry.
#pragma once

#include <QWidget>

#include "app/affidavit_installment_editor.h"
#include "ui/app_context.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::ui {

class AmountLineEdit;

class InstallmentPanel : public QWidget {
    Q_OBJECT
public:
    InstallmentPanel(AppContext& context, QWidget* parent = nullptr);

    void Open();

signals:
    void returnToMenu();

private:
    void Refresh();
    void onAdd();

    AppContext& context_;
    InstallmentLineEditor editor_;
    QLineEdit* description_ = nullptr;
    AmountLineEdit* monthlyPayment_ = nullptr;
    AmountLineEdit* balanceDue_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* lines_ = nullptr;
};

}  // namespace qm::ui

// The asset panel: one category of Division I (or the other debts) with its
// entry fields, its lines and the Add/Replace, Delete and Clear commands.
#pragma once

#include <QWidget>

#include "app/affidavit_asset_editor.h"
#include "ui/app_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::ui {

class AmountLineEdit;

class AssetPanel : public QWidget {
    Q_OBJECT
public:
    AssetPanel(AppContext& context, QWidget* parent = nullptr);

    // Shows a category with empty entry fields.
    void Open(AssetCategory category);

signals:
    void returnToMenu();

private:
    void Refresh();
    void onAdd();

    AppContext& context_;
    AssetLineEditor editor_;
    QLabel* title_ = nullptr;
    QLineEdit* description_ = nullptr;
    QComboBox* ownership_ = nullptr;
    AmountLineEdit* marketValue_ = nullptr;
    AmountLineEdit* encumbrance_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* lines_ = nullptr;
};

}  // namespace qm::ui

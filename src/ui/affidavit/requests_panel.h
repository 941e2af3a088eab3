// The requests panel: what the affiant asks for, beside the support amount
// the main screen shows now.
#pragma once

#include <QWidget>

#include "ui/session/app_context.h"

class QLabel;

namespace qm::ui {

class AmountLineEdit;

class RequestsPanel : public QWidget {
    Q_OBJECT
public:
    RequestsPanel(AppContext& context, QWidget* parent = nullptr);

    // Refreshes the support amount line and the fields.
    void Open();

private:
    AppContext& context_;
    QLabel* currentSupport_ = nullptr;
    AmountLineEdit* childSupport_ = nullptr;
    AmountLineEdit* spousalSupport_ = nullptr;
    AmountLineEdit* attorneyFees_ = nullptr;
};

}  // namespace qm::ui

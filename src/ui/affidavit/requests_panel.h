// The requests panel: what the affiant asks for, beside the support amount
// the main screen shows now.
#pragma once

#include <QWidget>

#include "ui/app_context.h"

class QLabel;

namespace qm::ui {

class AmountField;

class RequestsPanel : public QWidget {
    Q_OBJECT
public:
    RequestsPanel(AppContext& context, QWidget* parent = nullptr);

    // Refreshes the support amount line and the fields.
    void Open();

private:
    AppContext& context_;
    QLabel* currentSupport_ = nullptr;
    AmountField* childSupport_ = nullptr;
    AmountField* spousalSupport_ = nullptr;
    AmountField* attorneyFees_ = nullptr;
};

}  // namespace qm::ui

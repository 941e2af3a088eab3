// The installment panel: installment payments and other debts with their
// monthly payment and balance due, kept in the order of entry.
#pragma once

#include "ui/affidavit/line_list_panel.h"

namespace qm::ui {

class InstallmentPanel : public LineListPanelOf<InstallmentLineKind> {
public:
    InstallmentPanel(AppContext& context, QWidget* parent = nullptr);
};

}  // namespace qm::ui

// The expense panel: one category of personal monthly expenses with its
// suggested items, a description and a monthly amount.
#pragma once

#include "ui/affidavit/line_list_panel.h"

namespace qm::ui {

class ExpensePanel : public LineListPanelOf<ExpenseLineKind> {
public:
    ExpensePanel(AppContext& context, QWidget* parent = nullptr);
};

}  // namespace qm::ui

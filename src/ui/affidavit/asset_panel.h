// The asset panel: one category of Division I (or the other debts) with its
// description, ownership, market value and encumbrance.
#pragma once

#include "ui/affidavit/line_list_panel.h"

namespace qm::ui {

class AssetPanel : public LineListPanelOf<AssetLineKind> {
public:
    AssetPanel(AppContext& context, QWidget* parent = nullptr);
};

}  // namespace qm::ui

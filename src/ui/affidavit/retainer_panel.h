// The retainer panel: each parent's attorney retainer fee, listed among the
// assets of Division I.
#pragma once

#include <QWidget>

#include <array>

#include "ui/session/app_context.h"

namespace qm::ui {

class AmountLineEdit;

class RetainerPanel : public QWidget {
    Q_OBJECT
public:
    RetainerPanel(AppContext& context, QWidget* parent = nullptr);

    void Open();

private:
    AppContext& context_;
    std::array<AmountLineEdit*, 2> fees_{};
};

}  // namespace qm::ui

// The residential panel: the three questions on where the spouses and the
// children live.
#pragma once

#include <QWidget>

#include "ui/session/app_context.h"

class QComboBox;
class QLineEdit;

namespace qm::ui {

class ResidentialPanel : public QWidget {
    Q_OBJECT
public:
    ResidentialPanel(AppContext& context, QWidget* parent = nullptr);

    void Open();

signals:
    // A choice was taken from a list: the section list gets the focus.
    void choiceTaken();

private:
    AppContext& context_;
    QComboBox* sharedDwelling_ = nullptr;
    QLineEdit* physicalCare_ = nullptr;
    QComboBox* residence_ = nullptr;
};

}  // namespace qm::ui

// The deductions panel: each parent's further monthly income deductions
// (disability and unemployment insurance, two other deductions), printed in
// Division II.
#pragma once

#include <QWidget>

#include <array>

#include "ui/session/app_context.h"

class QLineEdit;

namespace qm::ui {

class AmountLineEdit;

class DeductionsPanel : public QWidget {
    Q_OBJECT
public:
    DeductionsPanel(AppContext& context, QWidget* parent = nullptr);

    void Open();

private:
    struct PartyFields {
        AmountLineEdit* disability = nullptr;
        std::array<QLineEdit*, 2> otherDescription{};
        std::array<AmountLineEdit*, 2> otherAmount{};
    };
    void AddParty(std::size_t party);

    AppContext& context_;
    std::array<PartyFields, 2> fields_{};
};

}  // namespace qm::ui

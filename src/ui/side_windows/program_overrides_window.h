// "Program Overrides": the per-parent tax overrides, the spouse exemption
// options and the option to keep spousal support taxable. Modeless beside the
// main screen; writes straight into the case; hides when left.
#pragma once

#include "ui/side_windows/side_window.h"
#include <array>

#include "case/party.h"

class QCheckBox;
class QLineEdit;

namespace qm::ui {

struct AppContext;
class MainScreen;

class ProgramOverridesWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kFieldCount = 10;

    explicit ProgramOverridesWindow(MainScreen& mainScreen);

    // Shows the case's values and the window beside the main screen.
    void Open();
    // Refills every field from the case.
    void ShowValues();

    QLineEdit* field(Party party, int index) const { return fields_[Index(party)][index]; }
    QCheckBox* lawRulesOption() const { return lawRules_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Help() override;

private:
    QWidget* BuildFields();
    void MoveToNextField(QLineEdit* from);
    void FieldLeft(Party party, int index);
    void SpouseOptionChanged(Party party, bool checked);
    void Clear();
    void Explain();
    void ShowSpouseAvailability();

    std::array<std::array<QLineEdit*, kFieldCount>, 2> fields_{};
    std::array<QCheckBox*, 2> spouseOptions_{};
    QCheckBox* keepSpousalSupportTaxable_ = nullptr;
    QCheckBox* lawRules_ = nullptr;
};

}  // namespace qm::ui

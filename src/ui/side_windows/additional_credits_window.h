// "Additional Tax Credits & Surcharges": each parent's additional federal and
// state credits, dependents aged seventeen and older and school district,
// and the option that keeps the child tax credit from being updated.
#pragma once

#include "ui/side_windows/side_window.h"
#include <array>

#include "case/party.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qm::ui {

struct AppContext;
class MainScreen;

class AdditionalCreditsWindow : public SideWindow {
    Q_OBJECT
public:
    // Fills both district lists from the data folder's surtax list.
    explicit AdditionalCreditsWindow(MainScreen& mainScreen);

    void Open();
    void ShowValues();

    struct PartyFields {
        QLineEdit* federalDescription = nullptr;
        QLineEdit* federalAmount = nullptr;
        QLineEdit* stateDescription = nullptr;
        QLineEdit* stateAmount = nullptr;
        QComboBox* dependents17 = nullptr;
        QComboBox* schoolDistrict = nullptr;
    };
    const PartyFields& fields(Party party) const { return fields_[Index(party)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Escape() override { Return(); }
    void Help() override;

private:
    QWidget* BuildBlock(Party party);
    void DistrictChosen(Party party);
    void DistrictTyped(Party party, const QString& text);
    void ShowPassWrites();
    void AskToEditSurtaxList();
    void ExplainFreeze();
    void Return();

    std::array<PartyFields, 2> fields_{};
    QCheckBox* freeze_ = nullptr;
};

}  // namespace qm::ui

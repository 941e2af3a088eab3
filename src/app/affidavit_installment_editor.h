// The installment panel's entry workflow: like the asset panel, but the
// list keeps the order of entry (a new line at the end, a replaced line in
// its place).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/affidavit_record.h"
#include "case/dialogs.h"

namespace qm {

inline constexpr const char* kInstallmentDescriptionMissing =
    "Please enter an installment description and amounts in the above boxes.";

class InstallmentLineEditor {
public:
    explicit InstallmentLineEditor(AffidavitRecord& affidavit) : affidavit_(affidavit) {}

    void Open();

    const std::vector<std::string>& lines() const { return affidavit_.installmentLines.lines; }
    const InstallmentEntry& entry() const { return affidavit_.installmentEntry; }
    int selectedLine() const { return selected_; }
    bool replacing() const { return selected_ >= 0; }
    bool deleteVisible() const { return selected_ >= 0; }
    bool clearVisible() const;
    std::string commitCaption() const { return replacing() ? "Replace" : "Add"; }

    void DescriptionTyped(std::string_view text);
    void MonthlyPaymentTyped(std::string_view text) { affidavit_.installmentEntry.monthlyPayment = text; }
    void BalanceDueTyped(std::string_view text) { affidavit_.installmentEntry.balanceDue = text; }
    void LineClicked(int index);

    bool AddOrReplace(Dialogs& dialogs);
    void Delete();
    void Clear();

private:
    void EmptyFields();

    AffidavitRecord& affidavit_;
    int selected_ = -1;
};

}  // namespace qm

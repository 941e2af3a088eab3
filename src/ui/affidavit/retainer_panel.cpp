/*
 * Builds the two attorney retainer fee fields, one per parent. Each field writes its text into its
 * slot of the affidavit's retainer array through the case controller as the user types, and Open
 * copies both stored fees back into the fields.
 */
#include "ui/affidavit/retainer_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/guards/amount_field_rules.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/session/case_controller.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {

RetainerPanel::RetainerPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("retainerPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(PanelTitle(QStringLiteral("Retainer Fee - Attorney"), this));
    auto* form = new QFormLayout;
    // Index 0 is the noncustodial parent and 1 the custodial one, matching labels, object names,
    // fees_ and the record's array slot.
    const char* const labels[] = {"Noncustodial's Attorney Retainer Fee", "Custodial's Attorney Retainer Fee"};
    const char* const names[] = {"retainerFeeNoncustodial", "retainerFeeCustodial"};
    for (std::size_t party = 0; party < 2; ++party) {
        const QString label = QString::fromLatin1(labels[party]);
        auto* fee = AmountEntryField(kRetainerFeeRules, label, this);
        fee->setObjectName(QString::fromLatin1(names[party]));
        form->addRow(Caption(label, this), fee);
        connect(fee, &QLineEdit::textEdited, this, [this, party](const QString& text) {
            context_.controller.SetAffidavitText(
                [party](AffidavitRecord& affidavit) -> std::string& { return affidavit.attorneyRetainerFee[party]; },
                RecordText(text));
        });
        fees_[party] = fee;
    }
    rows->addLayout(form);
    rows->addStretch(1);
}

void RetainerPanel::Open() {
    for (std::size_t party = 0; party < 2; ++party) {
        ShowText(fees_[party], context_.session.caseRecord.affidavit.attorneyRetainerFee[party]);
    }
}

}  // namespace qm::ui

/*
 * Builds a form of three amount fields for what the affiant asks, under a line naming the support
 * amount the main screen shows. Each edit the user types goes straight to the case controller and
 * is stored into the affidavit member tied to that field. Open does the reverse, copying the
 * session's affidavit into the fields. Construction must come before Open, which relies on the
 * field pointers the constructor fills.
 */
#include "ui/affidavit/requests_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/affidavit/affidavit_sections.h"
#include "app/guards/amount_field_rules.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/session/case_controller.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {

RequestsPanel::RequestsPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("requestsPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(PanelTitle(QStringLiteral("Affiant Requests..."), this));
    currentSupport_ = Caption(QString(), this);
    currentSupport_->setObjectName(QStringLiteral("currentSupportLine"));
    rows->addWidget(currentSupport_);
    rows->addSpacing(12);

    auto* form = new QFormLayout;
    // One row per request: its caption, which also becomes the field's accessible name, its object
    // name, the member that receives the new field and the affidavit member its text goes to.
    const struct {
        const char* label;
        const char* name;
        AmountLineEdit** field;
        std::string AffidavitRecord::*value;
    } requests[] = {
        {"Monthly Child Support", "requestedChildSupport", &childSupport_, &AffidavitRecord::affiantRequestedChildSupport},
        {"Monthly Spousal Support", "requestedSpousalSupport", &spousalSupport_,
         &AffidavitRecord::affiantRequestedSpousalSupport},
        {"Attorney Fees", "requestedAttorneyFees", &attorneyFees_, &AffidavitRecord::affiantRequestedAttorneyFees},
    };
    for (const auto& request : requests) {
        const QString label = QString::fromLatin1(request.label);
        auto* field = AmountEntryField(kAffidavitAmountRules, label, this);
        field->setObjectName(QString::fromLatin1(request.name));
        form->addRow(Caption(label, this), field);
        // textEdited fires for user edits only, so Open's refill of the fields never writes back
        // into the record; the member pointer is captured by value, one per row.
        connect(field, &QLineEdit::textEdited, this, [this, value = request.value](const QString& text) {
            context_.controller.SetAffidavitText(value, RecordText(text));
        });
        *request.field = field;
    }
    rows->addLayout(form);
    rows->addStretch(1);
}

void RequestsPanel::Open() {
    const AffidavitRecord& affidavit = context_.session.caseRecord.affidavit;
    currentSupport_->setText(
        QString::fromStdString(CurrentSupportLine(context_.session.display.supportAmountText)));
    ShowText(childSupport_, affidavit.affiantRequestedChildSupport);
    ShowText(spousalSupport_, affidavit.affiantRequestedSpousalSupport);
    ShowText(attorneyFees_, affidavit.affiantRequestedAttorneyFees);
}

}  // namespace qm::ui

/*
 * Lays out the three residential questions, two answered from fixed choice lists and one as free
 * text, and keeps them in step with the session's affidavit. A pick or an edit is written through
 * the case controller as it happens, and each pick also emits choiceTaken. Open copies the stored
 * answers back into the widgets and is what fills them after construction.
 */
#include "ui/affidavit/residential_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/affidavit/affidavit_sections.h"
#include "ui/session/case_controller.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

const char* const kSharedDwelling = "1  Are both spouses living in the same dwelling?";
const char* const kPhysicalCare =
    "2  If there are children, which spouse or other          person has physical care of the children?";
const char* const kResidence = "3  Do the children reside in the family dwelling         or elsewhere?";

// The questions are worded with a run of spaces where the original screen
// broke the line: shown, the run is that line break, and the spacing after
// the question's number stays as worded; a screen reader gets them without
// the runs.
QString Shown(const char* question) {
    // Only runs of three or more spaces become a line break, so the two spaces after a question's
    // number survive; in kPhysicalCare the long run after "other" turns into a newline before
    // "person".
    return QString::fromLatin1(question).replace(QRegularExpression(QStringLiteral(" {3,}")), QStringLiteral("\n"));
}
// simplified trims and collapses every whitespace run to one space, so the accessible name reads
// "2 If there are children, which spouse or other person has physical care of the children?".
QString Spoken(const char* question) { return QString::fromLatin1(question).simplified(); }

}  // namespace

ResidentialPanel::ResidentialPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("residentialPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(PanelTitle(QStringLiteral("Residential Arrangements"), this));

    auto* question1 = Caption(Shown(kSharedDwelling), this);
    sharedDwelling_ = ChoiceBox(SharedDwellingChoices(), Spoken(kSharedDwelling), this);
    sharedDwelling_->setObjectName(QStringLiteral("spousesShareDwelling"));
    auto* question2 = Caption(Shown(kPhysicalCare), this);
    question2->setWordWrap(true);
    physicalCare_ = TextField(context_.dialogs, Spoken(kPhysicalCare), 0, this);
    physicalCare_->setObjectName(QStringLiteral("childrenPhysicalCare"));
    auto* question3 = Caption(Shown(kResidence), this);
    question3->setWordWrap(true);
    residence_ = ChoiceBox(ChildrenResidenceChoices(), Spoken(kResidence), this);
    residence_->setObjectName(QStringLiteral("childrenResidence"));

    rows->addWidget(question1);
    rows->addWidget(sharedDwelling_, 0, Qt::AlignLeft);
    rows->addSpacing(12);
    rows->addWidget(question2);
    rows->addWidget(physicalCare_);
    rows->addSpacing(12);
    rows->addWidget(question3);
    rows->addWidget(residence_, 0, Qt::AlignLeft);
    rows->addStretch(1);

    // The lambdas hold this reference, which stays valid as long as the context the panel was
    // given.
    CaseController& controller = context_.controller;
    // activated fires only on a user's pick, not when Open sets the box, so showing stored answers
    // writes nothing back. The index maps into the same choice list the box was filled from, and
    // at() throws if it falls outside that list.
    connect(sharedDwelling_, &QComboBox::activated, this, [this, &controller](int index) {
        controller.SetAffidavitText(&AffidavitRecord::spousesShareDwelling,
                                    SharedDwellingChoices().at(static_cast<std::size_t>(index)));
        emit choiceTaken();
    });
    connect(physicalCare_, &QLineEdit::textEdited, this, [&controller](const QString& text) {
        controller.SetAffidavitText(&AffidavitRecord::childrenPhysicalCare, RecordText(text));
    });
    connect(residence_, &QComboBox::activated, this, [this, &controller](int index) {
        controller.SetAffidavitText(&AffidavitRecord::childrenResidence,
                                    ChildrenResidenceChoices().at(static_cast<std::size_t>(index)));
        emit choiceTaken();
    });
}

void ResidentialPanel::Open() {
    const AffidavitRecord& affidavit = context_.session.caseRecord.affidavit;
    ShowText(sharedDwelling_, affidavit.spousesShareDwelling);
    ShowText(physicalCare_, affidavit.childrenPhysicalCare);
    ShowText(residence_, affidavit.childrenResidence);
}

}  // namespace qm::ui

/*
 * Shows the two affidavit dates, each as month, day and year combo boxes under a title, and writes
 * each change of a box's text into the record through the case controller. AddDate builds one
 * date's widgets and wiring from a pointer to its record member. It returns the boxes so that Open
 * and the blank command can show the record's value in them later. Both dates share Show, which
 * copies the date before showing it because each box's text change feeds back into the same record
 * member.
 */
#include "ui/affidavit/dates_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/affidavit/affidavit_sections.h"
#include "ui/affidavit/field_text.h"
#include "ui/session/case_controller.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {

DatesPanel::DatesPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("datesPanel"));
    // The layout is set as this widget's layout, so AddDate reaches it through layout(); it must
    // exist before either AddDate call.
    auto* rows = new QVBoxLayout(this);
    statusFields_ = AddDate(QStringLiteral("Date Of Financial Status Information"), "financialStatusDate",
                            &AffidavitRecord::financialStatusDate, &BlankFinancialStatusDate);
    rows->addSpacing(24);
    swornFields_ = AddDate(QStringLiteral("Date Sworn To Notary Public"), "swornDate", &AffidavitRecord::swornDate,
                           &BlankSwornDate);
    rows->addStretch(1);
}

DatesPanel::DateFields DatesPanel::AddDate(const QString& caption, const char* name,
                                           DateTexts AffidavitRecord::*date, DateTexts (*blank)()) {
    auto* rows = static_cast<QVBoxLayout*>(layout());
    rows->addWidget(PanelTitle(caption, this));
    auto* grid = new QGridLayout;
    const QString prefix = QString::fromLatin1(name);
    DateFields fields;
    // Each entry gives a part's caption, its choices, where to store its box and which DateTexts
    // member it edits, so the loop builds all three parts alike. Month takes column 0, Day column
    // 1 and Year column 2.
    const struct {
        const char* label;
        const std::vector<std::string>& choices;
        QComboBox** field;
        std::string DateTexts::*part;
    } parts[] = {{"Month", DateMonthChoices(), &fields.month, &DateTexts::month},
                 {"Day", DateDayChoices(), &fields.day, &DateTexts::day},
                 {"Year", DateYearChoices(), &fields.year, &DateTexts::year}};
    int column = 0;
    for (const auto& part : parts) {
        const QString label = QString::fromLatin1(part.label);
        grid->addWidget(Caption(label, this), 0, column);
        QComboBox* box = TypedChoiceBox(context_.dialogs, part.choices, caption + QLatin1Char(' ') + label.toLower(), this);
        box->setObjectName(prefix + label);
        grid->addWidget(box, 1, column);
        *part.field = box;
        auto member = part.part;
        // editTextChanged also fires when Show sets the text or an item is picked. Every change of
        // the box's text therefore goes to the controller, with an accessor to date.member rather
        // than a reference held in the lambda.
        connect(box, &QComboBox::editTextChanged, this, [this, date, member](const QString& text) {
            const std::string typed = RecordText(text);
            // Showing the date writes nothing that is there already.
            if (context_.session.caseRecord.affidavit.*date.*member == typed) return;
            context_.controller.SetAffidavitText(
                [date, member](AffidavitRecord& affidavit) -> std::string& { return affidavit.*date.*member; }, typed);
        });
        // Leaving a typed date by Tab or a click elsewhere reports its text as
        // chosen too: the focus then stays where the user sent it.
        connect(box, &QComboBox::activated, this, [this, box] {
            const QWidget* focus = QApplication::focusWidget();
            // Leaving counts only when the focus has gone to another widget of the same window
            // that is neither the box nor inside it. A focus still on the box means the choice was
            // taken from the list.
            const bool left = focus && focus->window() == box->window() && focus != box && !box->isAncestorOf(focus);
            if (!left) emit choiceTaken();
        });
        ++column;
    }
    // The Month column gets twice the spare width of Day and of Year.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    rows->addLayout(grid);
    auto* leaveBlank = Command(QStringLiteral("Leave the above blank"), "", this);
    leaveBlank->setObjectName(prefix + QStringLiteral("BlankButton"));
    leaveBlank->setAccessibleName(QStringLiteral("Leave the above blank: ") + caption);
    // fields is copied into the lambda. It already holds all three boxes because the loop above
    // has filled them.
    connect(leaveBlank, &QPushButton::clicked, this, [this, date, blank, fields] {
        // After the blank date is stored, the record's value is shown back, so the boxes show what
        // the record now holds.
        context_.controller.SetAffidavitDate(date, blank());
        Show(fields, context_.session.caseRecord.affidavit.*date);
    });
    rows->addWidget(leaveBlank, 0, Qt::AlignLeft);
    return fields;
}

// Refreshes both dates from the current record. ShowText leaves any box that already holds its
// text untouched.
void DatesPanel::Open() {
    const AffidavitRecord& affidavit = context_.session.caseRecord.affidavit;
    Show(statusFields_, affidavit.financialStatusDate);
    Show(swornFields_, affidavit.swornDate);
}

void DatesPanel::Show(const DateFields& fields, const DateTexts& date) {
    // Copies first: showing one part writes it back into `date`.
    const DateTexts shown = date;
    ShowText(fields.month, shown.month);
    ShowText(fields.day, shown.day);
    ShowText(fields.year, shown.year);
}

}  // namespace qm::ui

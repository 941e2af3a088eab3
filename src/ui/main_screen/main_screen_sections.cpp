/*
 * Builds the pages of the main screen's input area and records every input in one
 * MainScreenSections value, so the window hosting the pages can connect, fill and enable them
 * without searching. Each Build function makes one page, parents it to the given widget and stores
 * it in its page field. Most pages go through PageBuilder, which puts a label column beside a
 * noncustodial and a custodial column and moves down one grid row per row call. Every amount edit,
 * party choice list and party heading made here is appended to a shared vector, so their order
 * follows the order of the Build calls. No signal is connected here.
 */
#include "ui/main_screen/main_screen_sections.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/guards/amount_line_edit.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/clickable_label.h"
#include "ui/session/qt_text.h"

namespace qm::ui {

// Shown on the welcome page and read there as Latin-1, so only characters of that set display as
// written.
const char* const kWelcomeText =
    "Welcome to Quillmark 2004\n\n"
    "This section contains all the information necessary for the calculation of child support.  "
    "Other sections contain information to create documents such as the Child Support "
    "Worksheets, Cover Page, Original Notice and the Affidavit of Financial Status.\n\n"
    "The next sections are: \n\n"
    "WORKSHEET INFORMATION\n"
    "COMMON INFORMATION\n"
    "AFFIDAVIT OF FINANCIAL STATUS\n\n"
    "Each section works together to gather information necessary to calculate child support and "
    "to produce documents.  Simply click on any item on the left to enter information.  If you "
    "have inadvertantly left out important information you will be notified before you print.";

namespace {

// Builds one page: a grid whose first column holds the row labels and whose
// second and third columns hold the noncustodial and custodial inputs.
class PageBuilder {
public:
    // The builder keeps only references. The grid belongs to `page` and every widget it makes is
    // parented to the page, so the builder can be a short-lived local while the sections value
    // outlives it. Column 0 takes the spare width, while columns 1 and 2 keep at least 84 pixels
    // for the two party inputs.
    PageBuilder(MainScreenSections& sections, QWidget* page) : sections_(sections), page_(page) {
        grid_ = new QGridLayout(page);
        grid_->setContentsMargins(4, 2, 4, 2);
        grid_->setHorizontalSpacing(6);
        grid_->setVerticalSpacing(3);
        grid_->setColumnStretch(0, 1);
        grid_->setColumnMinimumWidth(1, 84);
        grid_->setColumnMinimumWidth(2, 84);
    }

    // Exposed so a caller can place a widget at nextRow() by hand. Such placements do not advance
    // the row, so the caller follows them with SkipRow().
    QGridLayout* grid() { return grid_; }
    int nextRow() const { return row_; }

    // Fills one row with the two party headings, bottom-aligned so a heading that wraps to fewer
    // lines still sits just above its column. Returns the noncustodial heading.
    ClickableLabel* Heading(const QString& noncustodial, const QString& custodial) {
        auto* left = PartyHeading(noncustodial);
        auto* right = PartyHeading(custodial);
        grid_->addWidget(left, row_, 1, Qt::AlignBottom);
        grid_->addWidget(right, row_, 2, Qt::AlignBottom);
        ++row_;
        return left;
    }

    // Every heading made here is also added to partyHeadings, so all headings on all pages can
    // later be connected in one loop.
    ClickableLabel* PartyHeading(const QString& text) {
        auto* heading = new ClickableLabel(text, page_);
        heading->setWordWrap(true);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        sections_.partyHeadings.push_back(heading);
        return heading;
    }

    // Places the label in column 0 of the current row without advancing the row; the caller fills
    // columns 1 and 2 and then advances. When a prepared label is passed, `text` is not used and
    // only wrapping and placement apply, as for the wage caption.
    QLabel* RowLabel(const QString& text, QLabel* label = nullptr) {
        if (!label) label = new QLabel(text, page_);
        label->setWordWrap(true);
        grid_->addWidget(label, row_, 0);
        return label;
    }

    // Adds one amount row: the label, then one AmountLineEdit per party keyed by the field and
    // that party, placed in column 1 plus the party's index and appended to amounts. The
    // accessible name pairs the label with the party, so the two edits of a row can be told apart
    // by name.
    void Amount(AmountField field, QLabel* label = nullptr) {
        const QString text = ToQString(AmountLabel(field));
        RowLabel(text, label);
        for (const Party party : kParties) {
            auto* edit = new AmountLineEdit({field, party}, page_);
            edit->setAccessibleName(ToQString(PairedName(AmountLabel(field), party)));
            edit->setAlignment(Qt::AlignRight);
            grid_->addWidget(edit, row_, 1 + static_cast<int>(Index(party)));
            sections_.amounts.push_back(edit);
        }
        ++row_;
    }

    // Same shape as Amount, but for a choice row. Each list is stored with its field and party in
    // choices, so a list can later be matched to its case value without reading its name.
    void Choice(ChoiceField field) {
        RowLabel(ToQString(ChoiceLabel(field)));
        for (const Party party : kParties) {
            auto* list = new ChoiceList(ChoicesOf(field), page_);
            list->setAccessibleName(ToQString(PairedName(ChoiceLabel(field), party)));
            grid_->addWidget(list, row_, 1 + static_cast<int>(Index(party)));
            sections_.choices.push_back({field, party, list});
        }
        ++row_;
    }

    // Places a widget on a row of its own, spanning all three columns by default, and moves to the
    // next row.
    void Add(QWidget* widget, int column = 0, int span = 3) {
        grid_->addWidget(widget, row_++, column, 1, span);
    }

    void SkipRow() { ++row_; }

    // Gives the row after the last one all spare height, so the rows stay packed at the top of the
    // page.
    void Finish() { grid_->setRowStretch(row_, 1); }

private:
    MainScreenSections& sections_;
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

QWidget* NewPage(QWidget* parent, const char* objectName) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(objectName));
    return page;
}

// The caption doubles as the accessible name; a caller may set another afterwards, as the IPERS
// buttons do.
QPushButton* NewButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    return button;
}

// The welcome page holds only the fixed text, top-aligned, with a stretch below it so the text
// keeps its natural height.
void BuildWelcome(MainScreenSections& s, QWidget* parent) {
    s.welcome = NewPage(parent, "welcomeSection");
    auto* layout = new QVBoxLayout(s.welcome);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* text = new QLabel(QString::fromLatin1(kWelcomeText), s.welcome);
    text->setObjectName(QStringLiteral("welcomeText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text);
    layout->addStretch(1);
}

// Lays out the names page directly on a grid: row 0 holds the two bold headings, row 1 the two
// name edits, and row 2 takes the spare height. The party's index picks both the grid column and
// the slot in names, so a party's heading, its edit and names[i] always line up.
void BuildParentNames(MainScreenSections& s, QWidget* parent) {
    s.parentNames = NewPage(parent, "parentNamesSection");
    auto* layout = new QGridLayout(s.parentNames);
    // Narrow margins: the bold noncustodial heading needs nearly half the area.
    layout->setContentsMargins(2, 8, 2, 4);
    layout->setHorizontalSpacing(4);
    // The heading over both columns, one half over each name.
    const char* labels[] = {"Non Custodial Parent Name", "Custodial Parent Name"};
    for (const Party party : kParties) {
        auto* heading = new ClickableLabel(QString::fromLatin1(labels[Index(party)]), s.parentNames);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        s.partyHeadings.push_back(heading);
        layout->addWidget(heading, 0, static_cast<int>(Index(party)));
    }
    for (const Party party : kParties) {
        auto* name = new QLineEdit(s.parentNames);
        // Name input is capped at 30 characters.
        name->setMaxLength(30);
        name->setAccessibleName(QString::fromLatin1(labels[Index(party)]));
        name->setObjectName(party == Party::NC ? QStringLiteral("noncustodialName")
                                               : QStringLiteral("custodialName"));
        layout->addWidget(name, 1, static_cast<int>(Index(party)));
        s.names[Index(party)] = name;
    }
    layout->setRowStretch(2, 1);
}

// The four income rows go through the builder. Below them comes the wage calculator button under
// the two party columns, then the OTHER INCOME block as one widget spanning the grid.
void BuildIncome(MainScreenSections& s, QWidget* parent) {
    s.income = NewPage(parent, "incomeSection");
    PageBuilder page(s, s.income);
    page.Heading(QStringLiteral("Non Custodial"), QStringLiteral("Custodial"));
    // The wage row gets a ClickableLabel made here instead of a plain label and keeps it as
    // wageCaption, so a click on the caption itself can be connected.
    s.wageCaption = new ClickableLabel(ToQString(AmountLabel(AmountField::wageIncome)), s.income);
    page.Amount(AmountField::wageIncome, s.wageCaption);
    page.Amount(AmountField::selfEmploymentIncome);
    page.Amount(AmountField::alimonyIncome);
    page.Amount(AmountField::interestIncome);
    s.wageCalculatorButton = NewButton(QStringLiteral("Hourly and Overtime Wage Calculator"),
                                       "wageCalculatorButton", s.income);
    // Placed at nextRow() across columns 1 and 2. SkipRow() then moves past it, since placements
    // through grid() do not advance the builder.
    page.grid()->addWidget(s.wageCalculatorButton, page.nextRow(), 1, 1, 2);
    page.SkipRow();

    // OTHER INCOME: description, amount and the four flags per line, the
    // noncustodial parent's lines above the custodial parent's.
    auto* other = new QWidget(s.income);
    other->setObjectName(QStringLiteral("otherIncomeSection"));
    auto* grid = new QGridLayout(other);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    auto* title = new QLabel(QStringLiteral("OTHER INCOME"), other);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    const QString columnTitles[] = {QStringLiteral("Describe Income"), QStringLiteral("Amount"),
                                    QStringLiteral("Federal\nTax"), QStringLiteral("State\nTax"),
                                    QStringLiteral("FICA"), QStringLiteral("EIC")};
    for (int column = 0; column < 6; ++column) {
        auto* label = new QLabel(columnTitles[column], other);
        // Columns 2 to 5 hold the flag boxes, so their titles are centred over the boxes; the
        // description and amount titles stay left-aligned.
        label->setAlignment(column >= 2 ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(label, 1, column);
    }
    // `row` counts rows of the inner grid only and is separate from the builder's row.
    int row = 2;
    const AmountField lines[] = {AmountField::otherIncomeLine1, AmountField::otherIncomeLine2};
    for (const Party party : kParties) {
        auto* heading = new ClickableLabel(
            party == Party::NC ? QStringLiteral("NON-CUSTODIAL PARENT") : QStringLiteral("CUSTODIAL PARENT"),
            other);
        heading->setFont(bold);
        s.partyHeadings.push_back(heading);
        grid->addWidget(heading, row++, 0, 1, 6);
        for (int line = 0; line < 2; ++line) {
            auto* description = new QLineEdit(other);
            description->setAccessibleName(
                ToQString(PairedName("Describe Income " + std::to_string(line + 1), party)));
            grid->addWidget(description, row, 0);
            s.descriptions[Index(party)][line] = description;

            // The other-income amounts join the same amounts vector as the page's other rows, so
            // they are connected and enabled along with them. Their fixed width leaves the spare
            // width to the description column.
            auto* amount = new AmountLineEdit({lines[line], party}, other);
            amount->setAccessibleName(ToQString(PairedName("Amount " + std::to_string(line + 1), party)));
            amount->setAlignment(Qt::AlignRight);
            amount->setFixedWidth(78);
            grid->addWidget(amount, row, 1);
            s.amounts.push_back(amount);

            // Flag f of line l for a party is stored at incomeFlags[party][l][f], in the order of
            // kOtherIncomeFlagNames. That order also names each box, e.g. "FICA 2" paired with the
            // party for flag 2 of the second line.
            for (int flag = 0; flag < 4; ++flag) {
                auto* box = new QCheckBox(other);
                box->setAccessibleName(ToQString(PairedName(
                    std::string(kOtherIncomeFlagNames[flag]) + " " + std::to_string(line + 1), party)));
                grid->addWidget(box, row, 2 + flag, Qt::AlignHCenter);
                s.incomeFlags[Index(party)][line][flag] = box;
            }
            ++row;
        }
    }
    grid->setColumnStretch(0, 1);
    // The whole block sits on one builder row spanning the three columns.
    page.Add(other);
    page.Finish();
}

void BuildDependents(MainScreenSections& s, QWidget* parent) {
    s.dependents = NewPage(parent, "dependentsSection");
    PageBuilder page(s, s.dependents);
    page.Heading(QStringLiteral("Non Custodial"), QStringLiteral("Custodial"));
    page.Choice(ChoiceField::qualifiedAdditionalDependents);
    page.Finish();
}

// Five choice rows under the party headings, then the additional credits button on a full-width
// row.
void BuildTaxInformation(MainScreenSections& s, QWidget* parent) {
    s.taxInformation = NewPage(parent, "taxInformationSection");
    PageBuilder page(s, s.taxInformation);
    page.Heading(QStringLiteral("Non Custodial"), QStringLiteral("Custodial"));
    page.Choice(ChoiceField::taxDependentChildren);
    page.Choice(ChoiceField::eicChildren);
    page.Choice(ChoiceField::over65);
    page.Choice(ChoiceField::blind);
    page.Choice(ChoiceField::filingStatus);
    s.additionalCreditsButton =
        NewButton(QStringLiteral("Additional Tax Credits - School Tax - Age of Dependents"),
                  "additionalCreditsButton", s.taxInformation);
    page.Add(s.additionalCreditsButton);
    page.Finish();
}

void BuildOtherDeductions(MainScreenSections& s, QWidget* parent) {
    s.otherDeductions = NewPage(parent, "otherDeductionsSection");
    PageBuilder page(s, s.otherDeductions);
    page.Heading(QStringLiteral("Non Custodial"), QStringLiteral("Custodial"));
    page.Amount(AmountField::unionDues);
    page.Amount(AmountField::mandatoryPension);
    // The IPERS row is built by hand. Its label goes at nextRow() in column 0 without wrapping,
    // each party's button goes in that party's column on the same row, and SkipRow() moves past
    // the row.
    auto* ipersLabel = new QLabel(QStringLiteral("IPERS pension helper"), s.otherDeductions);
    page.grid()->addWidget(ipersLabel, page.nextRow(), 0);
    for (const Party party : kParties) {
        auto* button = NewButton(QStringLiteral("IPERS"),
                                 party == Party::NC ? "ipersNoncustodialButton" : "ipersCustodialButton",
                                 s.otherDeductions);
        // Replaces the plain caption that NewButton gave as the accessible name with one paired
        // with the party.
        button->setAccessibleName(ToQString(PairedName("IPERS", party)));
        page.grid()->addWidget(button, page.nextRow(), 1 + static_cast<int>(Index(party)));
        s.ipersButtons[Index(party)] = button;
    }
    page.SkipRow();
    page.Amount(AmountField::medicalInsurance);
    page.Amount(AmountField::unreimbursedMedical);
    page.Amount(AmountField::priorChildSupport);
    page.Amount(AmountField::priorSpousalSupport);
    page.Amount(AmountField::priorMedicalSupport);
    page.Amount(AmountField::childCareExpense);
    page.Choice(ChoiceField::childrenInChildCare);
    page.Finish();
}

// Built without PageBuilder: these two lists are not per party, so they are kept in their own
// fields and not in choices. Each list takes its label's text as its accessible name.
void BuildSupportChildren(MainScreenSections& s, QWidget* parent) {
    s.supportChildren = NewPage(parent, "supportChildrenSection");
    auto* layout = new QGridLayout(s.supportChildren);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setVerticalSpacing(8);
    auto* childrenLabel = new QLabel(QStringLiteral("Number of Children for Support"), s.supportChildren);
    s.supportChildrenList = new ChoiceList(SupportChildrenChoices(), s.supportChildren);
    s.supportChildrenList->setObjectName(QStringLiteral("supportChildrenList"));
    s.supportChildrenList->setAccessibleName(childrenLabel->text());
    auto* bandLabel = new QLabel(
        QStringLiteral("Non-custodial court ordered visitation days per year will be:"), s.supportChildren);
    bandLabel->setWordWrap(true);
    s.visitationBandList = new ChoiceList(VisitationBandChoices(), s.supportChildren);
    s.visitationBandList->setObjectName(QStringLiteral("visitationBandList"));
    s.visitationBandList->setAccessibleName(bandLabel->text());
    layout->addWidget(childrenLabel, 0, 0);
    layout->addWidget(s.supportChildrenList, 0, 1);
    layout->addWidget(bandLabel, 1, 0);
    layout->addWidget(s.visitationBandList, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);
}

}  // namespace

// The empty page comes first, then each page in turn; this call order fixes the order of amounts,
// choices and partyHeadings. All pages are only parented to `parent`; adding them to a container,
// e.g. through pages(), is up to the caller.
MainScreenSections BuildMainScreenSections(QWidget* parent) {
    MainScreenSections s;
    s.empty = NewPage(parent, "emptySection");
    BuildWelcome(s, parent);
    BuildParentNames(s, parent);
    BuildIncome(s, parent);
    BuildDependents(s, parent);
    BuildTaxInformation(s, parent);
    BuildOtherDeductions(s, parent);
    BuildSupportChildren(s, parent);
    return s;
}

}  // namespace qm::ui

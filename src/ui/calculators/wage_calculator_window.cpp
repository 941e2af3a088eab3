/*
 * Shows a tool window where each of two parties enters regular and overtime hours and wages, and
 * sees time and a half and yearly income worked out as they type. The constructor builds a grid of
 * four entry rows and two result rows per party and wires every field's textChanged to redraw that
 * party's results. "Use This" recomputes the income from the same texts and hands the amount to
 * the case controller. Open() and hideEvent() keep the controller's open flag in step with the
 * window's visibility. All fields and labels are stored in per-party arrays indexed by
 * Index(party), which the accessors read.
 */
#include "ui/calculators/wage_calculator_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/guards/amount_field_rules.h"
#include "tools/wage_calculator.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/accessibility/caption_button.h"
#include "ui/session/case_controller.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/qt_text.h"
#include "ui/side_windows/side_window_links.h"
#include "ui/side_windows/side_window_support.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

constexpr int kWidthTwips = 4740;
constexpr int kHeightTwips = 4635;

const std::array<const char*, WageCalculatorWindow::kEntryCount> kEntryCaptions = {
    "Regular time hours per week", "Wage per hour", "Overtime hours per week",
    "Overtime wage per hour"};

}  // namespace

WageCalculatorWindow::WageCalculatorWindow(MainScreen& mainScreen)
    : SideWindow(mainScreen, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                 QStringLiteral("wageCalculatorWindow"), QStringLiteral("Wage Calculator"), OnDeactivate::Stay) {
    // Without auto-fill the palette's Window colour set below would not be painted behind the
    // child widgets.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    // The window keeps its size in twips; the small dialog font fits it.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* frame = new QGroupBox(QStringLiteral("  Determining Wage Income  "), this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    CaptionButton* heading = AddPartiesHeading(QStringLiteral("Noncustodial              Custodial"), frame);
    heading->setObjectName(QStringLiteral("partiesHeading"));
    grid->addWidget(heading, 0, 0, 1, 3, Qt::AlignRight);

    // Entry rows take grid rows 1 to kEntryCount (1 to 4); row 0 holds the heading and rows 5 to 7
    // the results and buttons.
    for (int which = 0; which < kEntryCount; ++which) {
        const QString caption = QString::fromUtf8(kEntryCaptions[which]);
        auto* label = new QLabel(caption, frame);
        grid->addWidget(label, 1 + which, 0);
        for (Party party : kParties) {
            // The accessible name joins the row caption with the party suffix, so each of the two
            // fields in a row can be told apart.
            QLineEdit* field = MakeAmountField(kWageCalculatorRules, caption + ToQString(PartySuffix(party)), frame);
            field->setObjectName(QStringLiteral("wageEntry%1_%2").arg(which).arg(int(Index(party))));
            field->setFixedWidth(TwipsToPixels(950, this));
            // Any change in any of the four fields redraws only this party's yearly income; the
            // other party's result is untouched.
            connect(field, &QLineEdit::textChanged, this, [this, party] { ShowYearlyIncome(party); });
            // Only the Wage row also drives the time-and-a-half label, which depends on nothing
            // but that one text.
            if (which == Wage) {
                connect(field, &QLineEdit::textChanged, this, [this, party](const QString& wage) {
                    timeAndAHalf(party)->setText(QString::fromStdString(TimeAndAHalfText(wage.toStdString())));
                });
            }
            // Stored before setBuddy and the tab-order loop below, both of which read entries_.
            entries_[Index(party)][which] = field;
            grid->addWidget(field, 1 + which, 1 + int(Index(party)));
        }
        // The caption's buddy is the field of the party at index 0.
        label->setBuddy(entries_[0][which]);
    }
    // Adds one caption in column 0 and one right-aligned value label per party, filling the given
    // array by Index(party) so the accessors find them.
    const auto resultRow = [&](int row, const QString& caption, std::array<QLabel*, 2>& labels,
                               const char* name) {
        grid->addWidget(new QLabel(caption, frame), row, 0);
        for (Party party : kParties) {
            auto* value = new QLabel(frame);
            value->setObjectName(QString::fromLatin1(name) + QString::number(int(Index(party))));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setAccessibleName(caption + ToQString(PartySuffix(party)));
            labels[Index(party)] = value;
            grid->addWidget(value, row, 1 + int(Index(party)));
        }
    };
    // Result rows 5 and 6 sit directly under the four entry rows.
    resultRow(5, QStringLiteral("Time and a half is:"), timeAndAHalf_, "timeAndAHalf");
    resultRow(6, QStringLiteral("Yearly income"), yearlyIncome_, "yearlyIncome");
    for (Party party : kParties) {
        auto* use = new QPushButton(QStringLiteral("Use This"), frame);
        use->setObjectName(QStringLiteral("useThis%1").arg(int(Index(party))));
        use->setAccessibleName(QStringLiteral("Use This") + ToQString(PartySuffix(party)));
        use->setFixedWidth(TwipsToPixels(950, this));
        connect(use, &QPushButton::clicked, this, [this, party] { UseThis(party); });
        grid->addWidget(use, 7, 1 + int(Index(party)));
    }
    // Only the caption column stretches, so the fixed-width fields and buttons keep their width
    // when the window grows.
    grid->setColumnStretch(0, 1);
    layout->addWidget(frame);

    auto* back = new QPushButton(QStringLiteral("&Return"), this);
    back->setObjectName(QStringLiteral("returnButton"));
    back->setAccessibleName(QStringLiteral("Return"));
    QFont bold = back->font();
    bold.setBold(true);
    back->setFont(bold);
    // Return hides rather than closes, so the entries survive; hideEvent then clears the
    // controller's open flag.
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(back, 0, Qt::AlignCenter);

    // Tab reads the rows as they stand: each caption's pair, noncustodial first.
    QWidget* previous = heading;
    // Starting from the heading, the chain runs row by row through both parties' fields; it sets
    // no position for the result labels or the buttons.
    for (int which = 0; which < kEntryCount; ++which) {
        for (Party party : kParties) {
            setTabOrder(previous, entries_[Index(party)][which]);
            previous = entries_[Index(party)][which];
        }
    }
    PlaceFixed(this, 0, 0, kWidthTwips, kHeightTwips);
}

// The open flag is set only after the window is shown; hideEvent resets it on every path that
// hides the window.
void WageCalculatorWindow::Open() {
    ShowBeside();
    context_.controller.SetWageCalculatorOpen(true);
}

void WageCalculatorWindow::ShowYearlyIncome(Party party) {
    // The texts go over unparsed; the wage calculator functions turn them into numbers.
    const auto text = [&](Entry which) { return entry(party, which)->text().toStdString(); };
    const WageEntries entries{text(RegularHours), text(Wage), text(OvertimeHours), text(OvertimeWage)};
    yearlyIncome(party)->setText(QString::fromStdString(YearlyWageIncomeText(entries)));
}

// The display is refreshed first, so the label shows the same figure that is handed to the
// controller from the identical four texts.
void WageCalculatorWindow::UseThis(Party party) {
    ShowYearlyIncome(party);
    const auto text = [&](Entry which) { return entry(party, which)->text().toStdString(); };
    const WageEntries entries{text(RegularHours), text(Wage), text(OvertimeHours), text(OvertimeWage)};
    context_.controller.UseWageIncome(party, YearlyWageIncomeAmount(entries));
}

void WageCalculatorWindow::hideEvent(QHideEvent* event) {
    context_.controller.SetWageCalculatorOpen(false);
    QWidget::hideEvent(event);
}

}  // namespace qm::ui

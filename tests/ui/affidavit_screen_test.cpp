// The affidavit screen: a whole affidavit entered through its panels, saved,
// opened in a freshly started program and printed; the list panels' flows,
// the amount fields, the commands and the keys.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "app/affidavit/affidavit_line_kinds.h"
#include "app/affidavit/affidavit_sections.h"
#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "case/affidavit_totals.h"
#include "documents/financial_affidavit.h"
#include "documents/rtf_text.h"
#include "app/file_panel/client_file_open.h"
#include "app/file_panel/client_file_save.h"
#include "text/cp1252.h"
#include "support/ui_fixture.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/session/case_controller.h"
#include "ui/session/twips.h"

using qm::ui::AffidavitWindow;
using qm::ui::testing::UiFixture;

namespace {

// Sections of the list.
constexpr int kDates = 3;
// Row indexes into the 33-row section list; panels are chosen by row, so inserting a row into the
// list shifts every one of these.
constexpr int kRealEstate = 5;
constexpr int kVehicles = 6;
constexpr int kOtherDebts = 13;
constexpr int kRetainer = 14;
constexpr int kDeductions = 16;
constexpr int kResidential = 17;
constexpr int kHousehold = 19;
constexpr int kMedical = 22;
constexpr int kChildCare = 25;
constexpr int kInstallments = 31;
constexpr int kRequests = 32;

// Characters a user may type that the client file's code page holds
// (accents, quotes, braces, backslash) and two it does not hold, which the
// field refuses with a message.
const QString kCareGiver = QStringLiteral("Zoë “Mom” {Ames} \\ O’Neil");
// Both characters lie outside the client file's code page: the field keeps only "fund", trimmed,
// and shows kFundNameRefused, which must match the message word for word.
const QString kFundName = QStringLiteral("Ω fund ☃");
const std::string kFundNameRefused = "\"Ω\" and \"☃\" cannot be kept in a client file and were left out.";

template <typename T>
T* Find(QWidget* parent, const char* name) {
    // qFatal ends the whole run when a name is wrong, so callers use the pointer without checking
    // it.
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no widget %s", name);
    return child;
}

AffidavitWindow* OpenAffidavit(UiFixture& fixture) {
    // Clicks the main screen's button instead of building a window, so the window is found among
    // the main screen's children and is the same object on every later call.
    QTest::mouseClick(Find<QPushButton>(&fixture.mainScreen(), "affidavitButton"), Qt::LeftButton);
    return fixture.mainScreen().findChild<AffidavitWindow*>();
}

void Choose(AffidavitWindow* window, int section) {
    // Sets the row directly; setting the row that is already current emits no change, which is why
    // ClickSection exists for choosing a section again.
    Find<QListWidget>(window, "affidavitSections")->setCurrentRow(section);
}

// A click on a row of the section list.
void ClickSection(AffidavitWindow* window, int section) {
    auto* sections = Find<QListWidget>(window, "affidavitSections");
    QListWidgetItem* item = sections->item(section);
    // Scrolled into view first so visualItemRect lies inside the viewport and the click lands on
    // the row.
    sections->scrollToItem(item);
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, {}, sections->visualItemRect(item).center());
}

void Activate(QWidget* window) {
    window->activateWindow();
    // Focus and key checks need an active window; the QVERIFY fails if activation never arrives.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void Press(QWidget* window, const char* button) {
    auto* b = Find<QPushButton>(window, button);
    // A hidden button still takes a synthesized click, so the visibility check makes a command the
    // panel hides fail the test instead of acting.
    QVERIFY2(b->isVisible(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void Leave(QWidget* field) {
    // Sends the focus-out event directly, so the field runs its leave handling, such as turning
    // 850 into 850.00, without the focus moving anywhere.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Types into a field as a user would, over what it holds, and leaves it.
void Type(QWidget* window, const char* field, const QString& text) {
    auto* edit = Find<QLineEdit>(window, field);
    // Select and Backspace clear the field the way a user would, through the field's own key
    // handling.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    // QTest::keyClicks types through key events, so only ASCII goes that way; other text, like
    // kFundName, is inserted whole.
    if (ascii) {
        QTest::keyClicks(edit, text);
    } else {
        edit->insert(text);  // as an input method or a paste puts it in
    }
    Leave(edit);
}

// A description as the document prints it: the line's first 30 columns.
std::string Columns30(const std::string& description) { return description + std::string(30 - description.size(), ' '); }

// Chooses an entry of a choice list with the arrow keys.
void Pick(QWidget* window, const char* field, const QString& choice) {
    auto* box = Find<QComboBox>(window, field);
    // Arrow keys, because letters typed into these lists are refused; a failed check here returns
    // from Pick only, though QtTest still records the failure.
    const int target = box->findText(choice);
    QVERIFY2(target >= 0, qPrintable(choice));
    while (box->currentIndex() < target) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target) QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), choice);
}

void AddAsset(QWidget* w, const QString& description, const QString& ownership, const QString& market,
              const QString& encumbrance) {
    // The description goes first: typing one a stored line shares loads that line's values, and
    // the later fields then overwrite them.
    Type(w, "assetDescription", description);
    Pick(w, "assetOwnership", ownership);
    Type(w, "assetMarketValue", market);
    Type(w, "assetEncumbrance", encumbrance);
    Press(w, "assetAddButton");
}

void AddInstallment(QWidget* w, const QString& description, const QString& payment, const QString& balance) {
    Type(w, "installmentDescription", description);
    Type(w, "installmentMonthlyPayment", payment);
    Type(w, "installmentBalanceDue", balance);
    Press(w, "installmentAddButton");
}

// Reads the visible item texts of a list from top to bottom, for comparing with composed lines.
QStringList Lines(QWidget* w, const char* list) {
    QStringList lines;
    auto* l = Find<QListWidget>(w, list);
    for (int i = 0; i < l->count(); ++i) lines << l->item(i)->text();
    return lines;
}

// Converts for comparing with the record's std::string line vectors.
std::vector<std::string> StdLines(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& l : lines) out.push_back(l.toStdString());
    return out;
}

// The compose functions return UTF-8 std::string, converted here for comparing with widget text.
QString Utf8(const std::string& s) { return QString::fromStdString(s); }

void VerifyContains(const std::string& text, const std::string& piece) {
    // The missing piece becomes the failure message, so a wrong column or total shows which text
    // was looked for.
    QVERIFY2(text.find(piece) != std::string::npos, piece.c_str());
}

}  // namespace

// Each slot builds its own UiFixture, so no window, record or dialog script carries from one slot
// to the next.
class AffidavitScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A line typed with Tab between its values, as a clerk enters it, is
    // stored as typed: Tab follows the entry row before its commands.
    void lineTypedWithTabsIsStoredAsTyped() {
        // The window is shown and activated so the focus widget is real and Tab moves between the
        // window's fields.
        UiFixture fixture;
        fixture.mainScreen().show();
        AffidavitWindow* w = OpenAffidavit(fixture);
        Activate(w);
        // Tab order runs description, ownership, market value, encumbrance, then Clear and Add;
        // the checks below pin the ownership list and both buttons.
        Choose(w, kRealEstate);
        auto* description = Find<QLineEdit>(w, "assetDescription");
        description->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(description, QStringLiteral("Family home"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QComboBox>(w, "assetOwnership"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("185000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("120000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(w, "assetClearButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(w, "assetAddButton"));
        // Space presses the focused Add button; the ownership is whatever the list showed, so the
        // expected line reads it back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const QString ownership = Find<QComboBox>(w, "assetOwnership")->currentText();
        // 185000 and 120000 are stored with two decimals because each Tab left its field.
        QCOMPARE(Lines(w, "assetLines"),
                 QStringList({Utf8(qm::composeAssetLine("Family home", ownership.toStdString(), "185000.00",
                                                        "120000.00"))}));

        Choose(w, kHousehold);
        auto* expense = Find<QLineEdit>(w, "expenseDescription");
        expense->setFocus(Qt::TabFocusReason);
        // In the expense panel Tab goes from the description straight to the amount.
        QTest::keyClick(expense, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(w, "expenseAmount"));

        // A date typed part by part: Tab leaves each part for the next one.
        Choose(w, kDates);
        Find<QComboBox>(w, "financialStatusDateMonth")->setFocus(Qt::TabFocusReason);
        for (const char* part : {"March", "15th", "2004"}) {
            // Ctrl+A selects the part's current text, so typing replaces it instead of adding to
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(part));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The record holds the three parts as the texts typed.
        QCOMPARE(fixture.session().caseRecord.affidavit.financialStatusDate, (qm::DateTexts{"March", "15th", "2004"}));
        // After the third part the focus lands on the Blank button of the same date.
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(w, "financialStatusDateBlankButton"));
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    void opensFromTheMainScreenAndReturns() {
        UiFixture fixture;
        AffidavitWindow* window = OpenAffidavit(fixture);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("QUILLMARK 2004 - AFFIDAVIT PROGRAM - BRACKWELL"));
        QVERIFY(window->isVisible());
        // Showing the affidavit hides the main screen; Return reverses both.
        QVERIFY(!fixture.mainScreen().isVisible());
        QCOMPARE(window->currentSection(), qm::kAffidavitOpeningSection);
        // The expected size is 9780 by 7230 twips, converted through the window.
        QCOMPARE(window->size(), qm::ui::TwipsSize(9780, 7230, window));
        auto* info = Find<QPlainTextEdit>(window, "informationText");
        QVERIFY(info->isVisible());
        QVERIFY(info->toPlainText().startsWith(QStringLiteral("This program allows you to easily prepare")));
        auto* sections = Find<QListWidget>(window, "affidavitSections");
        // 33 rows, the last being the requests section that kRequests indexes.
        QCOMPARE(sections->count(), 33);
        QCOMPARE(sections->item(32)->text(), QStringLiteral("-Affiant Requests"));

        Press(window, "returnButton");
        QVERIFY(!window->isVisible());
        QVERIFY(fixture.mainScreen().isVisible());

        // Built once: the second showing is the same window, again at its third section.
        Choose(OpenAffidavit(fixture), kRequests);
        QCOMPARE(OpenAffidavit(fixture), window);
        // The reopened window shows section 2 again although section 32 was chosen last.
        QCOMPARE(window->currentSection(), 2);
        Choose(window, 0);  // "Exit Affidavit"
        QVERIFY(!window->isVisible());
        QVERIFY(fixture.mainScreen().isVisible());
    }

    // A whole affidavit entered through the panels comes back from its client
    // file in a new program and prints where the document puts each value.
    void aWholeAffidavitSurvivesTheClientFileAndPrints() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);

        // Dates: the first left blank, the second chosen and typed.
        Choose(w, kDates);
        // The first date is blanked by its button; the sworn year is an editable list, so its text
        // is typed into the list's line edit.
        Press(w, "financialStatusDateBlankButton");
        Pick(w, "swornDateMonth", QStringLiteral("March"));
        Pick(w, "swornDateDay", QStringLiteral("15th"));
        auto* year = Find<QComboBox>(w, "swornDateYear");
        year->lineEdit()->selectAll();
        QTest::keyClicks(year->lineEdit(), QStringLiteral("2005"));

        // Real estate: two homes, one replaced by typing its name differently.
        Choose(w, kRealEstate);
        AddAsset(w, QStringLiteral("Home"), QStringLiteral("Husband"), QStringLiteral("850"), QStringLiteral("620"));
        AddAsset(w, QStringLiteral("Cabin"), QStringLiteral("Joint"), QStringLiteral("40000.5"), QString());
        // Surrounding spaces and case are ignored when matching: "  home " finds Home, loads its
        // values and turns Add into Replace; the replaced line keeps the typed "home".
        Type(w, "assetDescription", QStringLiteral("  home "));
        QCOMPARE(Find<QPushButton>(w, "assetAddButton")->text(), QStringLiteral("Replace"));
        QCOMPARE(Find<QLineEdit>(w, "assetMarketValue")->text(), QStringLiteral("850.00"));
        QCOMPARE(Find<QComboBox>(w, "assetOwnership")->currentText(), QStringLiteral("Husband"));
        Type(w, "assetEncumbrance", QStringLiteral("600"));
        Press(w, "assetAddButton");
        // Cabin's encumbrance becomes unknown with "u".
        Find<QListWidget>(w, "assetLines")->setCurrentRow(0);
        QCOMPARE(Find<QLineEdit>(w, "assetDescription")->text(), QStringLiteral("Cabin"));
        auto* encumbrance = Find<QLineEdit>(w, "assetEncumbrance");
        // Cabin was added with no encumbrance; the loaded field shows that as 0.00.
        QCOMPARE(encumbrance->text(), QStringLiteral("0.00"));
        encumbrance->selectAll();
        // With the whole text selected, only a lower-case u turns the field into Unknown.
        QTest::keyClick(encumbrance, 'U');  // a capital U is refused
        QTest::keyClick(encumbrance, 'u');
        QCOMPARE(encumbrance->text(), QStringLiteral("Unknown"));
        Press(w, "assetAddButton");
        QCOMPARE(Lines(w, "assetLines"),
                 QStringList({Utf8(qm::composeAssetLine("Cabin", "Joint", "40000.50", "Unknown")),
                              Utf8(qm::composeAssetLine("home", "Husband", "850.00", "600.00"))}));

        // Vehicles: one kept, one deleted, one with characters the file cannot hold.
        Choose(w, kVehicles);
        // Each asset category keeps its own lines, so the vehicle list starts empty.
        QVERIFY(Lines(w, "assetLines").isEmpty());
        AddAsset(w, QStringLiteral("pickup"), QStringLiteral("Wife"), QStringLiteral("12000"), QStringLiteral("3000"));
        AddAsset(w, QStringLiteral("Boat"), QStringLiteral("With 3rd Party"), QStringLiteral("5000"), QString());
        AddAsset(w, kFundName, QStringLiteral("With Child"), QStringLiteral("10"), QString());
        // QTRY_COMPARE polls, giving the refusal message time to appear before it compares.
        QTRY_COMPARE(fixture.dialogs.messages(), std::vector<std::string>{kFundNameRefused});
        // BOAT matches the Boat line regardless of case, which shows Delete; after the delete the
        // button hides again.
        Type(w, "assetDescription", QStringLiteral("BOAT"));
        Press(w, "assetDeleteButton");
        QCOMPARE(Lines(w, "assetLines").size(), 2);
        QVERIFY(!Find<QPushButton>(w, "assetDeleteButton")->isVisible());

        // A debt, entered as its encumbrance.
        Choose(w, kOtherDebts);
        // Other debts reuse the asset panel; only its title changes.
        QCOMPARE(Find<QLabel>(Find<QWidget>(w, "assetPanel"), "panelTitle")->text(), QStringLiteral("LESS OTHER DEBTS"));
        // A debt goes in with market value 0 and the debt as encumbrance, so it prints with a net
        // of -5,000.00.
        AddAsset(w, QStringLiteral("Visa card"), QStringLiteral("Joint"), QStringLiteral("0"), QStringLiteral("5000"));

        Choose(w, kRetainer);
        // Stored as typed, 1500, and printed as 1500.00 with no thousands separator.
        Type(w, "retainerFeeNoncustodial", QStringLiteral("1500"));

        Choose(w, kDeductions);
        Type(w, "disabilityNoncustodial", QStringLiteral("50"));
        Type(w, "otherDeduction1DescriptionNoncustodial", QStringLiteral("Union assessment"));
        Type(w, "otherDeduction1AmountNoncustodial", QStringLiteral("25"));
        // The accented letter, the braces and the backslash all need escaping in the printed
        // document.
        Type(w, "otherDeduction2DescriptionCustodial", QStringLiteral("Crédit {union} \\ fee"));
        Type(w, "otherDeduction2AmountCustodial", QStringLiteral("10.5"));

        Choose(w, kResidential);
        Pick(w, "spousesShareDwelling", QStringLiteral("Yes"));
        Type(w, "childrenPhysicalCare", kCareGiver);
        Pick(w, "childrenResidence", QStringLiteral("Elsewhere"));

        // Household: a suggestion taken, one removed, one added.
        Choose(w, kHousehold);
        // A new case offers ten household suggestions, rent among them with an amount of 0.
        QCOMPARE(Lines(w, "expenseLines").size(), 10);
        const int rent = Lines(w, "expenseLines").indexOf(Utf8(qm::composeExpenseLine("House Payment or Rent", "0")));
        QVERIFY(rent >= 0);
        Find<QListWidget>(w, "expenseLines")->setCurrentRow(rent);
        QCOMPARE(Find<QPushButton>(w, "expenseAddButton")->text(), QStringLiteral("Replace Item"));
        Type(w, "expenseAmount", QStringLiteral("950"));
        Press(w, "expenseAddButton");
        // The trailing spaces are ignored and lawn care matches the Lawn Care suggestion, which
        // Delete removes.
        Type(w, "expenseDescription", QStringLiteral("lawn care  "));
        Press(w, "expenseDeleteButton");
        Type(w, "expenseDescription", QStringLiteral("  Pest control  "));
        QCOMPARE(Find<QLineEdit>(w, "expenseDescription")->text(), QStringLiteral("Pest control"));
        auto* amount = Find<QLineEdit>(w, "expenseAmount");
        QTest::keyClicks(amount, QStringLiteral("30..5"));  // the second point is refused
        QTest::keyClick(amount, Qt::Key_Return);            // Enter adds the item
        // Ten again: rent was replaced in place, Lawn Care removed and Pest control added.
        QCOMPARE(Lines(w, "expenseLines").size(), 10);
        QVERIFY(Lines(w, "expenseLines").contains(Utf8(qm::composeExpenseLine("Pest control", "30.5"))));
        QVERIFY(!Lines(w, "expenseLines").contains(Utf8(qm::composeExpenseLine("Lawn Care", "0"))));

        // Medical: a suggestion given an amount by typing its name.
        Choose(w, kMedical);
        Type(w, "expenseDescription", QStringLiteral("dental and orthodontia"));
        Type(w, "expenseAmount", QStringLiteral("45"));
        Press(w, "expenseAddButton");

        // Installments: added, replaced, deleted, added.
        Choose(w, kInstallments);
        AddInstallment(w, QStringLiteral("Car loan"), QStringLiteral("300"), QStringLiteral("9000"));
        AddInstallment(w, QStringLiteral("Furniture"), QStringLiteral("50"), QStringLiteral("600"));
        // CAR LOAN matches Car loan and loads its balance; the replacement keeps the capitals, and
        // row 1, Furniture, is then deleted.
        Type(w, "installmentDescription", QStringLiteral("CAR LOAN"));
        QCOMPARE(Find<QLineEdit>(w, "installmentBalanceDue")->text(), QStringLiteral("9000.00"));
        Type(w, "installmentMonthlyPayment", QStringLiteral("320"));
        Press(w, "installmentAddButton");
        Find<QListWidget>(w, "installmentLines")->setCurrentRow(1);
        Press(w, "installmentDeleteButton");
        AddInstallment(w, QStringLiteral("Student loan"), QStringLiteral("120"), QStringLiteral("4000"));
        QCOMPARE(Lines(w, "installmentLines"),
                 QStringList({Utf8(qm::composeInstallmentLine("CAR LOAN", "320.00", "9000.00")),
                              Utf8(qm::composeInstallmentLine("Student loan", "120.00", "4000.00"))}));

        Choose(w, kRequests);
        Type(w, "requestedChildSupport", QStringLiteral("800"));
        Type(w, "requestedAttorneyFees", QStringLiteral("2500"));
        // Still one message: nothing entered after the fund name was refused.
        QCOMPARE(fixture.dialogs.messages(), std::vector<std::string>{kFundNameRefused});

        // A reference into the live record, compared field by field with what the file gives back.
        const qm::AffidavitRecord& entered = fixture.session().caseRecord.affidavit;
        QCOMPARE(entered.financialStatusDate, qm::BlankFinancialStatusDate());
        QCOMPARE(entered.swornDate, (qm::DateTexts{"March", "15th", "2005"}));

        // Saved, then opened in a freshly started program.
        QTemporaryDir folder;
        // The file lives in a temporary folder that is removed when the test ends.
        const std::string path = QDir(folder.path()).filePath(QStringLiteral("ames.qmk")).toStdString();
        // Saved from the first fixture and opened by a second one, a separate session that shares
        // nothing with the first.
        QCOMPARE(qm::SaveCaseToFile(fixture.session(), path, "").status, qm::SaveStatus::Saved);
        UiFixture reopened;
        QCOMPARE(qm::OpenClientFileAt(reopened.session(), reopened.dialogs, path).status, qm::OpenStatus::Opened);
        QVERIFY(reopened.dialogs.unanswered.empty());
        const qm::AffidavitRecord& read = reopened.session().caseRecord.affidavit;

        QCOMPARE(read.financialStatusDate, entered.financialStatusDate);
        QCOMPARE(read.swornDate, entered.swornDate);
        QCOMPARE(read.attorneyRetainerFee, entered.attorneyRetainerFee);
        QCOMPARE(read.disabilityUnemploymentInsurance, entered.disabilityUnemploymentInsurance);
        QCOMPARE(read.otherDeductions, entered.otherDeductions);
        QCOMPARE(read.spousesShareDwelling, std::string("Yes"));
        QCOMPARE(read.childrenResidence, std::string("Elsewhere"));
        QCOMPARE(Utf8(read.childrenPhysicalCare), kCareGiver);
        QCOMPARE(read.affiantRequestedChildSupport, std::string("800.00"));
        QCOMPARE(read.affiantRequestedAttorneyFees, std::string("2500.00"));
        for (std::size_t c = 0; c < qm::kAssetCategoryCount; ++c) QCOMPARE(read.AssetLines[c].lines, entered.AssetLines[c].lines);
        // What the file could not have held was refused as it was typed.
        const std::string fundLine = qm::composeAssetLine("fund", "With Child", "10.00", "");
        // Category 1 holds the vehicles: the refused characters left fund, which sorts before
        // pickup, and Boat was deleted.
        QCOMPARE(read.AssetLines[1].lines,
                 (std::vector<std::string>{fundLine, qm::composeAssetLine("pickup", "Wife", "12000.00", "3000.00")}));
        for (std::size_t c = 0; c < qm::kExpenseCategoryCount; ++c) QCOMPARE(read.ExpenseLines[c].lines, entered.ExpenseLines[c].lines);
        QCOMPARE(read.InstallmentLines.lines, entered.InstallmentLines.lines);

        // The reopened case shows in the reopened program's screen.
        AffidavitWindow* again = OpenAffidavit(reopened);
        Choose(again, kHousehold);
        // An opened case shows only its stored household lines, none of the suggestions.
        QCOMPARE(StdLines(Lines(again, "expenseLines")), read.ExpenseLines[0].lines);
        Choose(again, kChildCare);
        QVERIFY2(Lines(again, "expenseLines").isEmpty(), "an opened case offers no suggestions");
        // Tips brings back two child care suggestions, and the button then offers No Tips.
        Press(again, "tipsButton");
        QCOMPARE(Lines(again, "expenseLines").size(), 2);
        QCOMPARE(Find<QPushButton>(again, "tipsButton")->text(), QStringLiteral("No Tips"));
        Choose(again, kResidential);
        QCOMPARE(Find<QLineEdit>(again, "childrenPhysicalCare")->text(), kCareGiver);
        QCOMPARE(Find<QComboBox>(again, "childrenResidence")->currentText(), QStringLiteral("Elsewhere"));

        // The document, from the reopened case.
        const std::string doc =
            qm::ComposeFinancialAffidavit({reopened.session().caseRecord, reopened.session().results}).text;
        // A blank date prints runs of spaces 4, 10 and 5 wide for day, month and year.
        VerifyContains(doc, "as of the " + std::string(4, ' ') + " day of " + std::string(10, ' ') + ", " +
                                std::string(5, ' ') + ".");
        VerifyContains(doc, "on this 15th day of March, 2005.");
        // An unknown encumbrance counts as 0, so Cabin's net equals its market value.
        VerifyContains(doc, "Cabin\\tab J\\tab 40,000.50\\tab      Unknown\\tab 40,000.50\\par");
        VerifyContains(doc, "home\\tab H\\tab 850.00\\tab 600.00\\tab 250.00\\par");
        VerifyContains(doc, "pickup\\tab W\\tab 12,000.00\\tab 3,000.00\\tab 9,000.00\\par");
        VerifyContains(doc, "fund\\tab C\\tab 10.00\\tab");
        VerifyContains(doc, "Visa card\\tab J\\tab 0.00\\tab 5,000.00\\tab -5,000.00\\par");
        // The noncustodial retainer fee prints as an asset line under H, its net equal to its
        // value.
        VerifyContains(doc, "\\tab H\\tab 1500.00\\tab 0.00\\tab 1500.00\\par");
        // Total assets add the nets: 40,000.50 + 250 + 9,000 + 10 + 1,500 = 50,760.50; net worth
        // subtracts the 5,000 debt, leaving 45,760.50.
        VerifyContains(doc, "TOTAL ASSETS:\\tab $50,760.50\\par");
        VerifyContains(doc, "TOTAL OTHER DEBTS:\\tab $5,000.00\\par");
        VerifyContains(doc, "NET WORTH:\\tab $45,760.50\\par");
        VerifyContains(doc, "50.00\\tab Disability and Unemployment Insurance\\par");
        VerifyContains(doc, "25.00\\tab Union assessment\\par");
        VerifyContains(doc, "10.50\\tab Cr\\'e9dit \\{union\\} \\\\ fee\\par");
        VerifyContains(doc, "same dwelling? Yes\\par");
        // RtfEscape turns kCareGiver's quotes, braces and backslash into the form the document
        // holds.
        VerifyContains(doc, "\\tab   " + qm::RtfEscape(kCareGiver.toStdString()) + "\\par");
        VerifyContains(doc, "family dwelling or elsewhere? Elsewhere\\par");
        // A suggestion named by typing takes the description as typed.
        VerifyContains(doc, Columns30("dental and orthodontia") + "\\tab 45.00\\par");
        VerifyContains(doc, Columns30("House Payment or Rent") + "\\tab 950.00\\par");
        VerifyContains(doc, Columns30("Pest control") + "\\tab 30.50\\par");
        // Household 950 + 30.50 and medical 45 make 1,025.50.
        VerifyContains(doc, "TOTAL MONTHLY EXPENSES:\\tab $1,025.50\\par");
        // Only the first installment line carries dollar signs.
        VerifyContains(doc, Columns30("CAR LOAN") + "\\tab $320.00\\tab $9,000.00\\par");
        VerifyContains(doc, Columns30("Student loan") + "\\tab 120.00\\tab 4,000.00\\par");
        // The installment balances add up: 9,000 + 4,000 = 13,000.
        VerifyContains(doc, "PAYMENTS AND OTHER DEBTS:\\tab $13,000.00\\par");
        VerifyContains(doc, "$800.00\\tab per month child support\\par");
        VerifyContains(doc, "$2,500.00\\tab per month attorney fees\\par");
        QVERIFY(doc.find("Lawn Care") == std::string::npos);
        // No alimony was requested, so no alimony line is printed.
        QVERIFY(doc.find("per month alimony") == std::string::npos);

        // Saving changed nothing: before it the line printed the same.
        const std::string before =
            qm::ComposeFinancialAffidavit({fixture.session().caseRecord, fixture.session().results}).text;
        VerifyContains(before, "fund\\tab C\\tab 10.00\\tab");
    }

    void viewPrintDeliversTheFinancialAffidavit() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Choose(w, kRealEstate);
        AddAsset(w, QStringLiteral("Farm {north}"), QStringLiteral("Wife"), QStringLiteral("90000"), QStringLiteral("1000"));
        Press(w, "viewPrintButton");
        // When any message appears, its text becomes the failure description.
        QVERIFY2(fixture.dialogs.messages().empty(), fixture.dialogs.messages().empty() ? "" : fixture.dialogs.messages()[0].c_str());
        // documentViewer keeps the path of the last document it was given.
        const std::string path = w->documentViewer().lastDocument();
        QVERIFY(!path.empty());
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The document file is in code page 1252 and is converted to UTF-8 before searching.
        const std::string text = qm::Cp1252ToUtf8(file.readAll().toStdString());
        VerifyContains(text, "AFFIDAVIT OF FINANCIAL STATUS");
        VerifyContains(text, "Farm \\{north\\}\\tab W\\tab 90,000.00\\tab 1,000.00\\tab 89,000.00\\par");
        QVERIFY(fixture.session().results.affidavitTotalAssets.isSet());
        // Viewing also stores the total assets in the session results: 90,000 less 1,000.
        QCOMPARE(static_cast<double>(fixture.session().results.affidavitTotalAssets), 89000.0);
    }

    void emptyDescriptionsAndMissingSelectionsAreRefused() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Choose(w, kRealEstate);
        // A market value with no description; below, an expense description of spaces only, and an
        // empty installment entry.
        Type(w, "assetMarketValue", QStringLiteral("5"));
        Press(w, "assetAddButton");
        Choose(w, kHousehold);
        Type(w, "expenseDescription", QStringLiteral("   "));
        Press(w, "expenseAddButton");
        Choose(w, kInstallments);
        Press(w, "installmentAddButton");
        QCOMPARE(fixture.dialogs.messages(),
                 (std::vector<std::string>{qm::kAssetDescriptionMissing, qm::kExpenseDescriptionMissing,
                                           qm::kInstallmentDescriptionMissing}));
        // held stays false, so no line list was stored for either.
        QVERIFY(!fixture.session().caseRecord.affidavit.AssetLines[0].held);
        QVERIFY(!fixture.session().caseRecord.affidavit.InstallmentLines.held);
    }

    // What a section change does to the panels and the commands.
    void choosingASectionResetsTheEntryAndTheCommands() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        auto* sections = Find<QListWidget>(w, "affidavitSections");
        // The list's width with no panel showing; a panel section narrows it and Adjust switches
        // between the two widths.
        const int wide = sections->width();
        Choose(w, kRealEstate);
        QVERIFY(sections->width() < wide);
        QVERIFY(Find<QPushButton>(w, "adjustButton")->isVisible());
        QVERIFY(!Find<QPushButton>(w, "tipsButton")->isVisible());
        Press(w, "adjustButton");
        // Adjust widens the list back to full width; a second press narrows it again.
        QCOMPARE(sections->width(), wide);
        Press(w, "adjustButton");
        QVERIFY(sections->width() < wide);
        Type(w, "assetDescription", QStringLiteral("Lot"));
        QVERIFY(Find<QPushButton>(w, "assetClearButton")->isVisible());
        Choose(w, kHousehold);
        // Leaving the asset section empties its entry, even though Lot was typed.
        QVERIFY(fixture.session().caseRecord.affidavit.assetEntry == qm::AssetEntry{});
        QVERIFY(Find<QPushButton>(w, "tipsButton")->isVisible());
        QVERIFY(!Find<QPushButton>(w, "adjustButton")->isVisible());
        QCOMPARE(sections->width(), wide);
        QCOMPARE(Find<QLabel>(Find<QWidget>(w, "expensePanel"), "panelTitle")->text(), QStringLiteral("Household Expenses"));
        // With no line selected, Delete and Clear stay hidden in the expense panel.
        QVERIFY(!Find<QPushButton>(w, "expenseDeleteButton")->isVisible());
        QVERIFY(!Find<QPushButton>(w, "expenseClearButton")->isVisible());
        // A visit without a change stores nothing.
        Choose(w, kDates);
        // ExpenseLines[0] is the household category; left unchanged, it is not marked held.
        QVERIFY(!fixture.session().caseRecord.affidavit.ExpenseLines[0].held);
        // "No Tips" hides the suggestions of every category, "Tips" brings them back.
        Choose(w, kHousehold);
        Press(w, "tipsButton");
        QCOMPARE(Lines(w, "expenseLines").size(), 10);
        Press(w, "tipsButton");
        QCOMPARE(Find<QPushButton>(w, "tipsButton")->text(), QStringLiteral("Tips"));
        QVERIFY(Lines(w, "expenseLines").isEmpty());
        Choose(w, kMedical);
        QVERIFY(Lines(w, "expenseLines").isEmpty());
        // "Return To Menu" widens the list and gives it the focus.
        Choose(w, kInstallments);
        Press(w, "installmentReturnButton");
        QCOMPARE(sections->width(), wide);
        QVERIFY(!Find<QWidget>(w, "installmentPanel")->isVisible());
        // The requests panel shows the main screen's amount.
        fixture.session().display.supportAmountText = "$412.00";
        Choose(w, kRequests);
        QCOMPARE(Find<QLabel>(w, "currentSupportLine")->text(),
                 QStringLiteral("Current Child Support Calculation is $412.00"));
        // Choosing from a residential list moves the focus to the sections.
        Choose(w, kResidential);
        Pick(w, "spousesShareDwelling", QStringLiteral("Yes"));
        QCOMPARE(fixture.session().caseRecord.affidavit.spousesShareDwelling, std::string("Yes"));
    }

    void amountFieldsTakeOnlyAmounts() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Choose(w, kRealEstate);
        auto* market = Find<QLineEdit>(w, "assetMarketValue");
        // Letters, the comma, a second point and the minus are dropped as typed, leaving 123.45.
        QTest::keyClicks(market, QStringLiteral("1a2,3.4.5-"));
        QCOMPARE(market->text(), QStringLiteral("123.45"));
        market->clear();
        QTest::keyClicks(market, QStringLiteral("123456789"));  // the ninth digit would not fit the column
        QCOMPARE(market->text(), QStringLiteral("12345678"));
        Leave(market);
        QCOMPARE(market->text(), QStringLiteral("12345678.00"));
        // u replaces even a full amount with Unknown, and one Backspace clears Unknown entirely.
        QTest::keyClick(market, 'u');
        QCOMPARE(market->text(), QStringLiteral("Unknown"));
        QTest::keyClick(market, Qt::Key_Backspace);
        QCOMPARE(market->text(), QString());
        // A paste is typed one character at a time, the refused ones dropped.
        QApplication::clipboard()->setText(QStringLiteral("1x2,3.4.5"));
        QTest::keySequence(market, QKeySequence::Paste);
        QCOMPARE(market->text(), QStringLiteral("123.45"));
        market->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("77.5"));
        // Pasting over a selection replaces it; the entry holds 77.5, unformatted, until the field
        // is left.
        QTest::keySequence(market, QKeySequence::Paste);
        QCOMPARE(market->text(), QStringLiteral("77.5"));
        QCOMPARE(fixture.session().caseRecord.affidavit.assetEntry.marketValue, std::string("77.5"));

        Choose(w, kRetainer);
        auto* fee = Find<QLineEdit>(w, "retainerFeeNoncustodial");
        // The retainer field refuses u, like the asset amounts, but does not format on leaving.
        QTest::keyClicks(fee, QStringLiteral("1500u"));
        Leave(fee);
        QCOMPARE(fee->text(), QStringLiteral("1500"));  // retainer fees stay as typed
        QCOMPARE(fixture.session().caseRecord.affidavit.attorneyRetainerFee[0], std::string("1500"));
    }

    // Every change the window makes is the controller's, and said: the
    // windows showing the affidavit hear of it.
    void everyChangeIsSaidByTheController() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        // The spy counts every affidavitChanged; each check compares with the count taken just
        // before its action, since choosing a section may emit as well.
        QSignalSpy said(&fixture.app().controller(), &qm::ui::CaseController::affidavitChanged);
        const auto saidSince = [&said](int before) { return said.count() > before; };

        int before = said.count();
        Choose(w, kRetainer);
        // Typing alone, without leaving the field, already reaches the record.
        QTest::keyClicks(Find<QLineEdit>(w, "retainerFeeCustodial"), QStringLiteral("750"));
        QVERIFY(saidSince(before));
        QCOMPARE(fixture.session().caseRecord.affidavit.attorneyRetainerFee[1], std::string("750"));

        Choose(w, kDates);
        before = said.count();
        QTest::mouseClick(Find<QPushButton>(w, "swornDateBlankButton"), Qt::LeftButton);
        QVERIFY(saidSince(before));
        QCOMPARE(fixture.session().caseRecord.affidavit.swornDate, qm::BlankSwornDate());

        Choose(w, kRequests);
        before = said.count();
        QTest::keyClicks(Find<QLineEdit>(w, "requestedAttorneyFees"), QStringLiteral("900"));
        QVERIFY(saidSince(before));
        QCOMPARE(fixture.session().caseRecord.affidavit.affiantRequestedAttorneyFees, std::string("900"));
    }

    void commandsAndKeys() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Press(w, "helpButton");
        // The help command shows exactly one dialog, with the help title and text.
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(fixture.dialogs.shown[0].title, std::string("Help - Quillmark"));
        QCOMPARE(fixture.dialogs.shown[0].text, qm::AffidavitHelpMessage());

        QSignalSpy help(w, &AffidavitWindow::sectionHelpRequested);
        Choose(w, kVehicles);
        // F1 asks for help on the current section through a signal carrying its row number.
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), kVehicles);

        // Typing in the section list selects nothing.
        auto* sections = Find<QListWidget>(w, "affidavitSections");
        // A typed letter would normally jump to a row starting with it; here the current section
        // stays Vehicles.
        QTest::keyClicks(sections, QStringLiteral("d"));
        QCOMPARE(w->currentSection(), kVehicles);

        // Enter moves the focus to the section list.
        auto* description = Find<QLineEdit>(w, "assetDescription");
        // The focus checks need the window active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        description->setFocus();
        QVERIFY(description->hasFocus());
        QTest::keyClick(description, Qt::Key_Return);
        QVERIFY(sections->hasFocus());

        // Escape acts as RETURN.
        QTest::keyClick(description, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(fixture.mainScreen().isVisible());

        // The up arrow with no section chosen goes back to the main screen.
        OpenAffidavit(fixture);
        // With nothing selected, Up leaves the window instead of moving to a row.
        sections->clearSelection();
        QTest::keyClick(sections, Qt::Key_Up);
        QVERIFY(!w->isVisible());
        QVERIFY(fixture.mainScreen().isVisible());

        // Closing the window shows the main screen.
        OpenAffidavit(fixture);
        w->close();
        QVERIFY(fixture.mainScreen().isVisible());
    }

    // After "Return To Menu" the section stays highlighted; a click on it
    // brings its panel back, narrow list and all.
    void aClickOnTheHighlightedSectionAfterReturnToMenuShowsItsPanel() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        auto* sections = Find<QListWidget>(w, "affidavitSections");
        const int wide = sections->width();
        // Each panel section with its Return To Menu button.
        const struct {
            int section;
            const char* panel;
            const char* back;
        } panels[] = {{kVehicles, "assetPanel", "assetReturnButton"},
                      {kInstallments, "installmentPanel", "installmentReturnButton"}};
        for (const auto& p : panels) {
            // Real clicks: the second one chooses the section that is still current, which setting
            // the row would not report.
            ClickSection(w, p.section);
            QVERIFY2(Find<QWidget>(w, p.panel)->isVisible(), p.panel);
            Press(w, p.back);
            QVERIFY2(!Find<QWidget>(w, p.panel)->isVisible(), p.panel);
            QCOMPARE(sections->width(), wide);
            QCOMPARE(w->currentSection(), p.section);
            ClickSection(w, p.section);
            QVERIFY2(Find<QWidget>(w, p.panel)->isVisible(), p.panel);
            QVERIFY(sections->width() < wide);
            QVERIFY(Find<QPushButton>(w, "adjustButton")->isVisible());
        }
    }

    // Letters would pick an entry by its text; the lists take the mouse and
    // the arrow keys only.
    void typingIsRefusedInTheOwnershipAndResidentialLists() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Activate(w);
        const qm::AffidavitRecord& affidavit = fixture.session().caseRecord.affidavit;
        const struct {
            int section;
            const char* list;
            const char* typed;
            const std::string* value;  // the record's value the list writes
        } lists[] = {{kRealEstate, "assetOwnership", "hwtcHW", &affidavit.assetEntry.ownership},
                     {kResidential, "spousesShareDwelling", "yY", &affidavit.spousesShareDwelling},
                     {kResidential, "childrenResidence", "eE", &affidavit.childrenResidence}};
        for (const auto& l : lists) {
            ClickSection(w, l.section);
            auto* box = Find<QComboBox>(w, l.list);
            box->setFocus(Qt::TabFocusReason);
            const QString shown = box->currentText();
            // value points into the live record, so it is copied before typing.
            const std::string held = *l.value;
            // Letters in either case must change neither the shown entry nor the record.
            QTest::keyClicks(box, QString::fromLatin1(l.typed));
            QCOMPARE(box->currentText(), shown);
            QCOMPARE(*l.value, held);
            QTest::keyClick(box, Qt::Key_Down);  // the arrows still choose
            QVERIFY2(box->currentText() != shown, l.list);
        }
    }

    // The questions show as worded, their spacing kept as the first's is; the
    // run of spaces where the original screen broke the line breaks it.
    void theResidentialQuestionsKeepTheirSpacing() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        ClickSection(w, kResidential);
        QStringList captions;
        // Every label in the residential panel, so the questions are found wherever the panel lays
        // them out.
        for (QLabel* label : Find<QWidget>(w, "residentialPanel")->findChildren<QLabel*>()) captions << label->text();
        for (const char* question :
             {"1  Are both spouses living in the same dwelling?",
              "2  If there are children, which spouse or other\nperson has physical care of the children?",
              "3  Do the children reside in the family dwelling\nor elsewhere?"}) {
            QVERIFY2(captions.contains(QString::fromLatin1(question)), question);
        }
    }

    // "Add" leaves empty fields and "Add" on the button, so the next entry is
    // a new line, not a replacement of one the list offered.
    void addEmptiesTheEntryOfTheAssetAndInstallmentPanels() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        Activate(w);
        const qm::AffidavitRecord& affidavit = fixture.session().caseRecord.affidavit;

        ClickSection(w, kRealEstate);
        AddAsset(w, QStringLiteral("Home"), QStringLiteral("Husband"), QStringLiteral("850"), QStringLiteral("620"));
        AddAsset(w, QStringLiteral("Cabin"), QStringLiteral("Wife"), QStringLiteral("400"), QString());
        // After Add the focus moves to the line list, the fields empty and the ownership returns
        // to Joint.
        QVERIFY(Find<QListWidget>(w, "assetLines")->hasFocus());
        for (const char* field : {"assetDescription", "assetMarketValue", "assetEncumbrance"}) {
            QVERIFY2(Find<QLineEdit>(w, field)->text().isEmpty(), field);
        }
        QCOMPARE(Find<QComboBox>(w, "assetOwnership")->currentText(), QStringLiteral("Joint"));
        QCOMPARE(Find<QPushButton>(w, "assetAddButton")->text(), QStringLiteral("Add"));
        QVERIFY(!Find<QPushButton>(w, "assetDeleteButton")->isVisible());
        // The record's entry empties too, so Lot becomes a new third line.
        QVERIFY(affidavit.assetEntry == qm::AssetEntry{});
        AddAsset(w, QStringLiteral("Lot"), QStringLiteral("Joint"), QStringLiteral("90"), QString());
        // Lines are listed by description: Cabin, Home, Lot.
        QCOMPARE(Lines(w, "assetLines"), QStringList({Utf8(qm::composeAssetLine("Cabin", "Wife", "400.00", "")),
                                                      Utf8(qm::composeAssetLine("Home", "Husband", "850.00", "620.00")),
                                                      Utf8(qm::composeAssetLine("Lot", "Joint", "90.00", ""))}));

        ClickSection(w, kInstallments);
        AddInstallment(w, QStringLiteral("Car loan"), QStringLiteral("300"), QStringLiteral("9000"));
        QVERIFY(Find<QListWidget>(w, "installmentLines")->hasFocus());
        for (const char* field : {"installmentDescription", "installmentMonthlyPayment", "installmentBalanceDue"}) {
            QVERIFY2(Find<QLineEdit>(w, field)->text().isEmpty(), field);
        }
        QCOMPARE(Find<QPushButton>(w, "installmentAddButton")->text(), QStringLiteral("Add"));
        QVERIFY(!Find<QPushButton>(w, "installmentDeleteButton")->isVisible());
        AddInstallment(w, QStringLiteral("Visa"), QStringLiteral("50"), QStringLiteral("700"));
        QCOMPARE(Lines(w, "installmentLines"),
                 QStringList({Utf8(qm::composeInstallmentLine("Car loan", "300.00", "9000.00")),
                              Utf8(qm::composeInstallmentLine("Visa", "50.00", "700.00"))}));
    }

    // With the suggestions back ("Tips"), typing a description a stored line
    // and a suggestion share takes the stored line: replacing it keeps one
    // rent, counted once.
    void aTypedDescriptionTakesTheStoredLineBeforeItsSuggestion() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        ClickSection(w, kHousehold);
        Type(w, "expenseDescription", QStringLiteral("House Payment or Rent"));
        Type(w, "expenseAmount", QStringLiteral("800"));
        Press(w, "expenseAddButton");
        // With the suggestions shown, the rent suggestion at 0 appears beside the stored 800 line.
        Press(w, "tipsButton");
        QCOMPARE(Find<QPushButton>(w, "tipsButton")->text(), QStringLiteral("No Tips"));
        QVERIFY(Lines(w, "expenseLines").contains(Utf8(qm::composeExpenseLine("House Payment or Rent", "0"))));

        Type(w, "expenseDescription", QStringLiteral("house payment or rent"));
        // The typed name loads the stored 800.00, not the suggestion's 0, and offers Replace Item.
        QCOMPARE(Find<QLineEdit>(w, "expenseAmount")->text(), QStringLiteral("800.00"));
        QCOMPARE(Find<QPushButton>(w, "expenseAddButton")->text(), QStringLiteral("Replace Item"));
        Type(w, "expenseAmount", QStringLiteral("900"));
        Press(w, "expenseAddButton");
        // 900, not 900 plus a suggestion: the stored rent was replaced and counted once.
        QCOMPARE(qm::TotalMonthlyExpenses(fixture.session().caseRecord.affidavit), 900.0);
        const std::string doc =
            qm::ComposeFinancialAffidavit({fixture.session().caseRecord, fixture.session().results}).text;
        VerifyContains(doc, "TOTAL MONTHLY EXPENSES:\\tab $900.00\\par");
    }

    void everyInputAndCommandHasAnAccessibleName() {
        UiFixture fixture;
        AffidavitWindow* w = OpenAffidavit(fixture);
        const auto widgets = w->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* widget : widgets) {
            // Line edits, choice lists, list widgets and buttons count as inputs and commands.
            const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                               qobject_cast<QListWidget*>(widget) || qobject_cast<QPushButton*>(widget);
            // The line edit inside an editable choice list speaks through the list.
            if (!input || qobject_cast<QComboBox*>(widget->parentWidget())) continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            ++checked;
        }
        // More than 40 checked shows the loop found the window's widgets, not a near-empty set.
        QVERIFY(checked > 40);
        // Pairs name the parent.
        QCOMPARE(Find<QLineEdit>(w, "otherDeduction1AmountCustodial")->accessibleName(),
                 QStringLiteral("Other Deduction #1 amount custodial"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AffidavitScreenTest)
#include "affidavit_screen_test.moc"

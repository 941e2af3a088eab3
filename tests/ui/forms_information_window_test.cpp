// The forms information screen and the lawyer list, driven through their
// widgets: entering a whole case, saving it, opening it in a fresh program
// and finding the values in the documents.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "files/lawyer_list_file.h"
#include "documents/cover_page.h"
#include "documents/rtf_text.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"
#include "app/file_panel/client_file_open.h"
#include "app/file_panel/client_file_save.h"
#include "support/ui_fixture.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/forms_info/list_of_lawyers_window.h"
#include "ui/session/twips.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"

using qm::ui::FormsInformationWindow;
using qm::ui::ListOfLawyersWindow;
using qm::ui::testing::UiFixture;

namespace {

// The preview of a test: notes the document file it was given.
class NotingViewer : public qm::DocumentViewer {
public:
    // Both LoadPreview and StartLauncher record the path, so `loaded` names the file whichever way
    // document production delivers it. Every method reports success.
    bool ClearPreview() override { return true; }
    bool LoadPreview(const std::string& path) override {
        loaded = path;
        return true;
    }
    bool ShowPreview(const std::string&) override { return true; }
    bool StartLauncher(const std::string& path) override {
        loaded = path;
        return true;
    }
    // Empty until a document is delivered. Each generation overwrites it, so it always names the
    // latest file.
    std::string loaded;
};

// Reads in binary mode, so the RTF bytes, including any escapes, come back unchanged. If nothing
// can be read, the result is an empty string and the later content checks fail.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the window the active one and waits until the application agrees
// (a window whose parent has the focus counts as active before that).
bool Activate(QWidget* window) {
    window->activateWindow();
    // qWaitFor polls until the condition holds or its default timeout runs out, and returns false
    // on timeout.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Opens the forms window the way a user does. Returns nullptr when no such child of the main
// screen exists or when it never becomes active.
FormsInformationWindow* OpenForms(UiFixture& fixture) {
    auto& main = fixture.mainScreen();
    main.show();
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("clientInfoButton")), Qt::LeftButton);
    auto* window = main.findChild<FormsInformationWindow*>();
    if (window && !Activate(window)) return nullptr;
    return window;
}

// The section list on the left, found by its object name.
QListWidget* Sections(QWidget* window) { return window->findChild<QListWidget*>(QStringLiteral("formsSections")); }

// A click on a row of the section list.
void ChooseRow(QWidget* window, int row) {
    QListWidget* list = Sections(window);
    // The list has more rows than fit on screen. Scrolling first keeps the row's rectangle inside
    // the viewport, so the click lands on it.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Returns the first child of the given type whose accessible name matches, or nullptr. The default
// QWidget lets Enter and Shown handle line edits, text boxes and drop-downs through one lookup.
template <typename Widget = QWidget>
Widget* Input(QWidget* window, const QString& accessibleName) {
    for (Widget* widget : window->findChildren<Widget*>()) {
        if (widget->accessibleName() == accessibleName) return widget;
    }
    return nullptr;
}

// Types text as a user would: ASCII keys one by one, anything else as the
// composed characters an input method delivers; "\n" is the Enter key.
void TypeText(QWidget* field, const QString& text) {
    // Works on code points from toUcs4, so each character is sent as one unit.
    for (const char32_t cp : text.toUcs4()) {
        if (cp == '\n') {
            // Return inserts a line break in a multi-line notes box, which is how kCaseNotes gets
            // its line breaks.
            QTest::keyClick(field, Qt::Key_Return);
        } else if (cp < 0x80) {
            QTest::keyClick(field, static_cast<char>(cp));
        } else {
            // A commit string makes the widget receive the character as if an input method had
            // composed it. This lets non-ASCII text go through the same input filters as typed
            // text.
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&cp, 1));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// Focuses the field, replaces its text by typing, and leaves it.
void Enter(QWidget* window, const QString& accessibleName, const QString& text) {
    QWidget* field = Input(window, accessibleName);
    // QVERIFY2 in a helper returns only from the helper, so callers that go on must check
    // QTest::currentTestFailed.
    QVERIFY2(field, qPrintable(accessibleName));
    // Key clicks reach only the active window, so the window is activated when another one, such
    // as the lawyer list, holds the focus.
    if (QApplication::activeWindow() != window) QVERIFY(Activate(window));
    field->setFocus();
    QVERIFY2(field->hasFocus(), qPrintable(accessibleName));
    // Old text is cleared so the typed text replaces it rather than being appended.
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->clear();
    if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) notes->clear();
    TypeText(field, text);
    Sections(window)->setFocus();  // leaving the field writes it
}

// Chooses an entry of a drop-down with the arrow keys.
void Pick(QWidget* window, const QString& accessibleName, const QString& text) {
    auto* box = Input<QComboBox>(window, accessibleName);
    QVERIFY2(box, qPrintable(accessibleName));
    // findText returns −1 when no entry has that text, and the check below then fails.
    const int target = box->findText(text);
    QVERIFY(target >= 0);
    box->setFocus();
    // Steps one entry at a time with the arrow keys, up or down towards the target, so every
    // change goes through the box's keyboard handling.
    while (box->currentIndex() != target) {
        QTest::keyClick(box, target > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }
    // Moving the focus away, as in Enter, so the choice is written.
    Sections(window)->setFocus();
}

// Returns the text of a line edit, text box or drop-down. For a missing field it returns a
// placeholder naming the field, so a failed comparison shows which name was not found.
QString Shown(QWidget* window, const QString& accessibleName) {
    QWidget* field = Input(window, accessibleName);
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) return notes->toPlainText();
    if (auto* box = qobject_cast<QComboBox*>(field)) return box->currentText();
    return QStringLiteral("<no field %1>").arg(accessibleName);
}

void Click(QWidget* window, const QString& accessibleName) {
    auto* button = Input<QPushButton>(window, accessibleName);
    QVERIFY2(button, qPrintable(accessibleName));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Converts from UTF-8, so non-ASCII values read back from the record compare with QString
// literals.
QString U(const std::string& text) { return QString::fromStdString(text); }

// Whether the document prints a typed value (as RTF escapes it).
bool Holds(const std::string& document, const std::string& typedValue) {
    // Documents store text in RTF-escaped form, so the typed value is escaped before the search.
    // For example, "Acme {Tools} Inc." is found as "Acme \{Tools\} Inc.".
    return document.find(qm::RtfEscape(typedValue)) != std::string::npos;
}

// Whether the document holds a piece of RTF text as it stands.
bool HasRtf(const std::string& document, const std::string& rtf) { return document.find(rtf) != std::string::npos; }

// What the test enters; characters the files cannot hold are chosen on
// purpose for some values.
const QString kStreetNc = QStringLiteral("12 \"Oak\" {Rd} \\ Apt 3");
// The cover page check expects this name in its RTF form, with each non-ASCII character as a \'
// escape.
const QString kFirmName = QStringLiteral("\u00C6r\u00F8 & S\u00F8n \u2014 Law");  // all in Windows-1252
// Holds line breaks typed as Enter, braces, a backslash, curly quotes and one character that
// CheckSavedValues expects to be refused while typing.
const QString kCaseNotes = QStringLiteral("Called 3/2: client agrees.\nNext: {review} \\ \u201Cfinal\u201D\n\u5C71 visit");
// A child line pads the name to 23 columns ("Ann Hartley" is 11 letters plus 12 spaces), then the
// date and the four answers. Only the last answer is Y here, because the first child is added with
// the default answers.
const std::string kChildLine1 = "Ann Hartley" + std::string(12, ' ') + " 03/15/98 N N N Y";
// The second child has all four questions picked as Yes.
const std::string kChildLine2 = "Bob Hartley" + std::string(12, ' ') + " 07/04/01 Y Y Y Y";

}  // namespace

class FormsInformationWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's look, that it hides the main screen, and that both Escape and Return
    // close it and bring the main screen back.
    void clientInfoHidesTheMainScreenAndReturnBringsItBack() {
        UiFixture fixture;
        QPointer<FormsInformationWindow> window = OpenForms(fixture);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Quillmark 2004  -  Information For Forms and Documents"));
        QCOMPARE(window->size(), qm::ui::TwipsSize(9510, 6660, window));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!fixture.mainScreen().isVisible());
        QCOMPARE(Sections(window)->count(), 32);
        QCOMPARE(Sections(window)->item(21)->text(), QStringLiteral("  Deviations"));
        // The window always starts on the first row.
        QCOMPARE(window->currentRow(), 0);
        QVERIFY(window->findChild<QLabel*>()->text().startsWith(QStringLiteral("INFORMATION FOR FORMS AND DOCUMENTS")));

        // An edit still in its field when Esc is pressed is kept.
        ChooseRow(window, 8);
        auto* docket = Input<QLineEdit>(window, QStringLiteral("Docket #"));
        docket->setFocus();
        TypeText(docket, QStringLiteral("CDCD 1234"));
        QTest::keyClick(docket, Qt::Key_Escape);
        // qWait(0) runs the deferred deletion, so the QPointer reads null once the window is gone.
        QTest::qWait(0);
        QVERIFY(!window);
        QVERIFY(fixture.mainScreen().isVisible());
        QCOMPARE(fixture.session().caseRecord.forms.docketNumber, std::string("CDCD 1234"));

        window = OpenForms(fixture);
        // Reopening starts at the first row again, not at the row chosen before.
        QCOMPARE(window->currentRow(), 0);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("formsReturnButton")), Qt::LeftButton);
        QTest::qWait(0);
        QVERIFY(!window);
        QVERIFY(fixture.mainScreen().isVisible());
    }

    // The first start writes the remembered file with its lines of blanks;
    // the screen shows those values empty, ready to be typed over.
    void firstStartShowsTheRememberedValuesEmpty() {
        UiFixture fixture;
        // The fixture's first start has already written qmkmem.txt into the data folder.
        QVERIFY(QFile::exists(QDir(QString::fromStdString(fixture.dataPath())).filePath(QStringLiteral("qmkmem.txt"))));
        FormsInformationWindow* window = OpenForms(fixture);
        QVERIFY(window);
        const struct {
            int row;
            const char* name;
        } fields[] = {{5, "Lawyer Name"}, {6, "Firm Name"}, {6, "Fax"}, {7, "County Where Filing"}};
        for (const auto& field : fields) {
            ChooseRow(window, field.row);
            QCOMPARE(Input<QLineEdit>(window, QString::fromLatin1(field.name))->text(), QString());
        }
    }

    void rowsOfOneGroupShareThePanelAndBlankRowsEmptyIt() {
        UiFixture fixture;
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 7);
        // A QPointer detects whether the panel, and the field with it, is destroyed by a later row
        // choice.
        QPointer<QLineEdit> county = Input<QLineEdit>(window, QStringLiteral("County Where Filing"));
        QVERIFY(county);
        ChooseRow(window, 9);
        QVERIFY(county);  // the same panel, not rebuilt
        // After row 9 is chosen, currentRow still reports 7, the row that built the shared panel.
        QCOMPARE(window->currentRow(), 7);
        ChooseRow(window, 11);
        // Row 11 is blank: the panel is destroyed and replaced by the Empty panel, which has no
        // line edits.
        QVERIFY(!county);
        QCOMPARE(window->shownPanel(), qm::FormsPanel::Empty);
        QVERIFY(window->findChildren<QLineEdit*>().isEmpty());
        ChooseRow(window, 16);
        ChooseRow(window, 21);
        QCOMPARE(window->shownPanel(), qm::FormsPanel::WorksheetForm2);
        QPointer<QLineEdit> dependents = Input<QLineEdit>(window, QStringLiteral("Dependents"));
        ChooseRow(window, 24);
        // Rows 21 and 24 also share one panel, so the Dependents field survives.
        QVERIFY(dependents);
    }

    void dateFieldsFollowTheEntryRules_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // The 3 is refused because there is no month 13. Likewise "00" keeps only one 0, and "100"
        // keeps "10" because day 00 is refused.
        QTest::newRow("month 13") << "13" << "1";
        // A two-digit month gets its slash added, and the day follows.
        QTest::newRow("slash filled in") << "1231" << "12/31";
        // A one-digit month or day closed by a slash is padded with a zero.
        QTest::newRow("leading zeros") << "1/5/" << "01/05/";
        QTest::newRow("no month 00") << "00" << "0";
        QTest::newRow("no day 00") << "100" << "10";
        QTest::newRow("day after slash") << "10/05" << "10/05";
        // Once the date is full, the extra digits 7 and 7 are ignored.
        QTest::newRow("full date, then more") << "12059877" << "12/05/98";
        // Letters and the hyphen are dropped, and the digits 0,3,1,5,9,8 are laid out as 03/15/98.
        QTest::newRow("letters ignored") << "0a3x15-98" << "03/15/98";
    }
    void dateFieldsFollowTheEntryRules() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        UiFixture fixture;
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 3);
        Enter(window, QStringLiteral("Birth Date (mm/dd/yy) custodial"), keys);
        QCOMPARE(Shown(window, QStringLiteral("Birth Date (mm/dd/yy) custodial")), shown);
        // The value written to the case record must match the display exactly.
        QCOMPARE(U(fixture.session().caseRecord.forms.party(qm::Party::C).birthDate), shown);
    }

    void rolesFollowEachOther() {
        UiFixture fixture;
        // The noncustodial parent is preset as the petitioner, so the custodial parent is shown as
        // the respondent.
        fixture.session().caseRecord.forms.petitionerParty = "NC";
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 2);
        QCOMPARE(Shown(window, QStringLiteral("Noncustodial Parent is the")), QStringLiteral("Petitioner"));
        QCOMPARE(Shown(window, QStringLiteral("Custodial Parent is the")), QStringLiteral("Respondent"));
        Pick(window, QStringLiteral("Noncustodial Parent is the"), QStringLiteral("Respondent"));
        QCOMPARE(Shown(window, QStringLiteral("Custodial Parent is the")), QStringLiteral("Petitioner"));
        // Picking Respondent for the noncustodial parent flips the custodial parent to Petitioner,
        // and the record then names "C" as the petitioner.
        QCOMPARE(fixture.session().caseRecord.forms.petitionerParty, std::string("C"));
        // Typing a letter into a roles drop-down chooses nothing.
        auto* represented = Input<QComboBox>(window, QStringLiteral("You represent the"));
        represented->setFocus();
        QTest::keyClick(represented, 'r');
        // The drop-down ignores letter keys, so it is left on Petitioner.
        QCOMPARE(represented->currentText(), QStringLiteral("Petitioner"));
        Pick(window, QStringLiteral("You represent the"), QStringLiteral("Respondent"));
        QCOMPARE(fixture.session().caseRecord.forms.representedRole, std::string("Respondent"));
    }

    void parentNamesComeFromTheMainScreen() {
        UiFixture fixture;
        // Parent names come from the main screen's record, not from the forms record.
        fixture.session().caseRecord.parent(qm::Party::NC).name = "Dan Hartley";
        fixture.session().caseRecord.parent(qm::Party::C).name = "Eve Hartley";
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 3);
        QCOMPARE(Shown(window, QStringLiteral("Name noncustodial")), QStringLiteral("Dan Hartley"));
        QCOMPARE(Shown(window, QStringLiteral("Name custodial")), QStringLiteral("Eve Hartley"));
        auto* state = Input<QLineEdit>(window, QStringLiteral("State noncustodial"));
        // The state field holds two characters and the zip field five, so longer typing is cut
        // off.
        QCOMPARE(state->maxLength(), 2);
        QCOMPARE(Input<QLineEdit>(window, QStringLiteral("(Mailing) Zip Code custodial"))->maxLength(), 5);
    }

    void qualifiedChildrenAreAddedAndRemoved() {
        UiFixture fixture;
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 26);
        // A new entry starts with the last question on Yes, which is why the added line ends in Y
        // while the others are N.
        QCOMPARE(Shown(window, QStringLiteral("Was this child born during the marriage?")), QStringLiteral("Yes"));
        // The first Add Child, with no name, brings up the first message. "03158" leaves the year
        // unfinished and brings up the second. "010145" shows as 01/01/45 and brings up the third.
        Click(window, QStringLiteral("Add Child"));
        Enter(window, QStringLiteral("Name"), QStringLiteral("Ann"));
        Enter(window, QStringLiteral("Date of Birth (mm/dd/yy)"), QStringLiteral("03158"));
        Click(window, QStringLiteral("Add Child"));
        Enter(window, QStringLiteral("Date of Birth (mm/dd/yy)"), QStringLiteral("010145"));
        Click(window, QStringLiteral("Add Child"));
        QCOMPARE(fixture.dialogs.messages(),
                 (std::vector<std::string>{"Please enter a name",
                                           "Please finish the year of birth\n\n(example: 03/15/98 or 03/15/08)",
                                           "That is a very old child!"}));
        auto* list = Input<QListWidget>(window, QStringLiteral("Qualified additional dependent children"));
        // The very-old warning still lets the child in: exactly one line is added, the one from
        // the last Add Child.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), U("Ann" + std::string(20, ' ') + " 01/01/45 N N N Y"));
        // The entry is cleared, all four answers "No".
        QCOMPARE(Shown(window, QStringLiteral("Name")), QString());
        // After an add, the entry is reset and this question shows No instead of its starting Yes.
        QCOMPARE(Shown(window, QStringLiteral("Was this child born during the marriage?")), QStringLiteral("No"));

        fixture.dialogs.shown.clear();
        list->clearSelection();
        list->setCurrentRow(-1);
        // With no row highlighted, Remove only reports "Highlight a line to delete".
        Click(window, QStringLiteral("Remove"));
        list->setCurrentRow(0);
        // Removing a highlighted row asks for confirmation in a dialog titled Remove, and the
        // scripted yes accepts it.
        fixture.dialogs.yesNoAnswers = {true};
        Click(window, QStringLiteral("Remove"));
        QCOMPARE(list->count(), 0);
        QVERIFY(fixture.session().caseRecord.forms.qualifiedDependentChildren.empty());
        // On an empty list, Remove reports that there is nothing to delete, which makes three
        // dialogs in all.
        Click(window, QStringLiteral("Remove"));
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t(3));
        QCOMPARE(fixture.dialogs.shown[0].text, std::string("Highlight a line to delete"));
        QCOMPARE(fixture.dialogs.shown[1].title, std::string("Remove"));
        QCOMPARE(fixture.dialogs.shown[2].text, std::string("There is nothing to delete"));
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    void lawyerListAddsDeletesAndHelps() {
        UiFixture fixture;
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 5);
        Click(window, QStringLiteral("List of Lawyers"));
        // The lawyer list, once opened, is reachable through the forms window.
        ListOfLawyersWindow* list = window->lawyerList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("List of Lawyers"));
        QCOMPARE(list->size(), qm::ui::TwipsSize(8280, 3045, list));
        auto* names = list->findChild<QListWidget*>(QStringLiteral("lawyerList"));
        // A first start has no saved lawyers.
        QCOMPARE(names->count(), 0);

        // Each add uses two text answers (name, then PIN) and one yes, so two adds use all four
        // text answers and both yes answers.
        fixture.dialogs.textAnswers = {"Zed Young", "77", "Ann Baker", "AB-1"};
        fixture.dialogs.yesNoAnswers = {true, true};
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("addLawyerButton")), Qt::LeftButton);
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("addLawyerButton")), Qt::LeftButton);
        QCOMPARE(names->count(), 2);
        // Ann Baker was added second but comes first, so the list is ordered by name rather than
        // by order of entry.
        QVERIFY(names->item(0)->text().startsWith(QStringLiteral("Ann Baker")));
        // Each displayed row is padded to 60 characters.
        QCOMPARE(names->item(0)->text().size(), 60);
        // Every add is written to the lawyer list file right away.
        QCOMPARE(qm::ReadLawyerList(fixture.dataPath()).size(), std::size_t(2));

        // Row 1 is Zed Young, and deleting it also rewrites the file.
        names->setCurrentRow(1);
        fixture.dialogs.yesNoAnswers = {true};
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("deleteLawyerButton")), Qt::LeftButton);
        QCOMPARE(names->count(), 1);
        QCOMPARE(qm::ReadLawyerList(fixture.dataPath()).size(), std::size_t(1));

        fixture.dialogs.shown.clear();
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("lawyerHelpButton")), Qt::LeftButton);
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t(1));
        QVERIFY(fixture.dialogs.shown[0].text.find("To select a lawyer, DOUBLE-CLICK") != std::string::npos);
        QVERIFY(fixture.dialogs.unanswered.empty());

        QPointer<ListOfLawyersWindow> closing = list;
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("lawyerReturnButton")), Qt::LeftButton);
        QTest::qWait(0);
        // The Return button closes only the lawyer list. The forms window stays visible.
        QVERIFY(!closing);
        QVERIFY(window->isVisible());
    }

    void everyValueEnteredSurvivesSavingReopeningAndPrints() {
        QTemporaryDir saved;
        // The file lives in a temporary folder that is removed when the test ends.
        const std::string path = QDir(saved.path()).filePath(QStringLiteral("hartley.qmk")).toStdString();
        {
            UiFixture fixture;
            QCOMPARE(qm::OpenClientFileAt(fixture.session(), fixture.dialogs,
                                          UiFixture::SourcePath("examples/hartley-two-children.qmk"))
                         .status,
                     qm::OpenStatus::Opened);
            EnterWholeCase(fixture);
            // Failures inside the helper return only from the helper, so the test stops here
            // rather than saving a half-entered case.
            if (QTest::currentTestFailed()) return;
            QVERIFY(fixture.dialogs.unanswered.empty());
            QCOMPARE(qm::SaveCaseToFile(fixture.session(), path, "").status, qm::SaveStatus::Saved);
        }

        UiFixture reopened;
        QCOMPARE(qm::OpenClientFileAt(reopened.session(), reopened.dialogs, path).status, qm::OpenStatus::Opened);
        CheckSavedValues(reopened.session().caseRecord.forms);
        if (QTest::currentTestFailed()) return;
        CheckWindowShowsThem(reopened);
        CheckDocuments(reopened);
    }

    // Saves a picture of every kind of panel and of the lawyer list into the
    // folder named by QM_SCREENSHOT_DIR.
    void screenshots() {
        const QString folder = qEnvironmentVariable("QM_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("QM_SCREENSHOT_DIR names no folder");
        QDir().mkpath(folder);
        UiFixture fixture;
        qm::OpenClientFileAt(fixture.session(), fixture.dialogs, UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        EnterWholeCase(fixture);
        FormsInformationWindow* window = OpenForms(fixture);
        const struct {
            int row;
            const char* name;
        } panels[] = {{0, "description"}, {1, "empty"},      {2, "roles"},        {3, "parents"},
                      {4, "employers"},   {5, "lawyer"},     {6, "law-firm"},     {7, "court-data"},
                      {14, "worksheet-form1"}, {21, "worksheet-form2"}, {26, "qualified-children"},
                      {30, "copy-to"}};
        for (const auto& panel : panels) {
            ChooseRow(window, panel.row);
            QVERIFY(window->grab().save(QDir(folder).filePath(QStringLiteral("forms-%1.png").arg(QLatin1String(panel.name)))));
        }
        // One add with a name, a PIN and a confirming yes gives the list a row to show.
        fixture.dialogs.textAnswers = {"Zed Young", "IA-77"};
        fixture.dialogs.yesNoAnswers = {true};
        ChooseRow(window, 5);
        Click(window, QStringLiteral("List of Lawyers"));
        ListOfLawyersWindow* list = window->lawyerList();
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("addLawyerButton")), Qt::LeftButton);
        QVERIFY(list->grab().save(QDir(folder).filePath(QStringLiteral("forms-lawyer-list.png"))));
    }

private:
    static void EnterWholeCase(UiFixture& fixture) {
        FormsInformationWindow* window = OpenForms(fixture);
        QVERIFY(window);

        ChooseRow(window, 2);
        // Makes the noncustodial parent the petitioner, and the represented party the petitioner
        // too.
        Pick(window, QStringLiteral("Noncustodial Parent is the"), QStringLiteral("Petitioner"));
        Pick(window, QStringLiteral("You represent the"), QStringLiteral("Petitioner"));

        ChooseRow(window, 3);
        const QList<std::pair<QString, QString>> parents = {
            {QStringLiteral("Street noncustodial"), kStreetNc},
            {QStringLiteral("Street custodial"), QStringLiteral("40 Elm St")},
            {QStringLiteral("City noncustodial"), QStringLiteral("Ames")},
            {QStringLiteral("City custodial"), QStringLiteral("D\u00E9s Moines")},
            {QStringLiteral("State noncustodial"), QStringLiteral("IAX")},  // the field keeps two
            {QStringLiteral("State custodial"), QStringLiteral("IA")},
            {QStringLiteral("Zip Code noncustodial"), QStringLiteral("500101234")},
            {QStringLiteral("Zip Code custodial"), QStringLiteral("50309")},
            {QStringLiteral("(Mailing) Street noncustodial"), QStringLiteral("PO Box 9")},
            {QStringLiteral("(Mailing) Street custodial"), QStringLiteral("PO Box 10")},
            {QStringLiteral("(Mailing) City noncustodial"), QStringLiteral("Ames")},
            {QStringLiteral("(Mailing) City custodial"), QStringLiteral("Ankeny")},
            {QStringLiteral("(Mailing) State noncustodial"), QStringLiteral("IA")},
            {QStringLiteral("(Mailing) State custodial"), QStringLiteral("IA")},
            {QStringLiteral("(Mailing) Zip Code noncustodial"), QStringLiteral("50011")},
            {QStringLiteral("(Mailing) Zip Code custodial"), QStringLiteral("50021")},
            {QStringLiteral("Home Phone noncustodial"), QStringLiteral("515-555-0101")},
            {QStringLiteral("Home Phone custodial"), QStringLiteral("515-555-0202")},
            {QStringLiteral("Work Phone noncustodial"), QStringLiteral("515-555-0103")},
            {QStringLiteral("Work Phone custodial"), QStringLiteral("515-555-0204")},
            {QStringLiteral("Social Security Number noncustodial"), QStringLiteral("123-45-6789")},
            {QStringLiteral("Social Security Number custodial"), QStringLiteral("987-65-4321")},
            {QStringLiteral("County of Residence noncustodial"), QStringLiteral("Story")},
            {QStringLiteral("County of Residence custodial"), QStringLiteral("Polk")},
            {QStringLiteral("Birth Date (mm/dd/yy) noncustodial"), QStringLiteral("040570")},
            {QStringLiteral("Marriage Date (mm/dd/yy) custodial"), QStringLiteral("061295")},
            {QStringLiteral("Driver's License Number noncustodial"), QStringLiteral("123AB4567")},
            {QStringLiteral("Driver's License Number custodial"), QStringLiteral("987ZY6543")},
        };
        for (const auto& [name, text] : parents) Enter(window, name, text);

        ChooseRow(window, 4);
        // The braces test RTF escaping in worksheet form 1. Only the employer names, street and
        // phone are expected back after the reload.
        Enter(window, QStringLiteral("EMPLOYER #1 NAME noncustodial"), QStringLiteral("Acme {Tools} Inc."));
        Enter(window, QStringLiteral("Employer #1 Street noncustodial"), QStringLiteral("1 Factory Rd"));
        Enter(window, QStringLiteral("Employer #1 Phone noncustodial"), QStringLiteral("515-555-0300"));
        Enter(window, QStringLiteral("Employer #1 City noncustodial"), QStringLiteral("Ames"));
        Enter(window, QStringLiteral("EMPLOYER #2 NAME noncustodial"), QStringLiteral("Night Diner"));
        Enter(window, QStringLiteral("EMPLOYER #1 NAME custodial"), QStringLiteral("Caf\u00E9 \u201CLuna\u201D"));
        Enter(window, QStringLiteral("Employer #2 Gross Yearly Income custodial"), QStringLiteral("4200"));

        // The lawyer from the list; picking brings the main screen back.
        ChooseRow(window, 5);
        // The scripted name and PIN for the one Add in the lawyer list, with a yes to confirm it.
        fixture.dialogs.textAnswers = {"Maria L\u00F3pez-Reyes", "AT0012345"};
        fixture.dialogs.yesNoAnswers = {true};
        Click(window, QStringLiteral("List of Lawyers"));
        ListOfLawyersWindow* list = window->lawyerList();
        QVERIFY(list);
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("addLawyerButton")), Qt::LeftButton);
        auto* names = list->findChild<QListWidget*>(QStringLiteral("lawyerList"));
        QCOMPARE(names->count(), 1);
        // A QPointer shows that the double-click on a name closes the forms window as well as the
        // list.
        QPointer<FormsInformationWindow> before = window;
        // The list window must be active for its mouse clicks to arrive.
        QVERIFY(Activate(list));
        // A double-click: the first click, then the second that the system
        // reports as a double-click.
        const QPoint onName = names->visualItemRect(names->item(0)).center();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, onName);
        QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, onName);
        // Runs the deferred deletion of both windows.
        QTest::qWait(0);
        QVERIFY(!before);
        QVERIFY(fixture.mainScreen().isVisible());
        QCOMPARE(fixture.session().caseRecord.forms.lawyerName, std::string("Maria L\u00F3pez-Reyes"));

        window = OpenForms(fixture);
        QVERIFY(window);
        ChooseRow(window, 5);
        // The PIN came with the lawyer picked from the list.
        QCOMPARE(Shown(window, QStringLiteral("Lawyer PIN")), QStringLiteral("AT0012345"));

        ChooseRow(window, 6);
        Enter(window, QStringLiteral("Firm Name"), kFirmName);
        Enter(window, QStringLiteral("Street"), QStringLiteral("500 Court Ave, Suite 2"));
        Enter(window, QStringLiteral("City"), QStringLiteral("Des Moines"));
        Enter(window, QStringLiteral("State"), QStringLiteral("IA"));
        Enter(window, QStringLiteral("Zip Code"), QStringLiteral("50309"));
        Enter(window, QStringLiteral("Phone"), QStringLiteral("(515) 555-0400"));
        Enter(window, QStringLiteral("Fax"), QStringLiteral("(515) 555-0401"));

        ChooseRow(window, 7);
        Enter(window, QStringLiteral("County Where Filing"), QStringLiteral("Polk"));
        Enter(window, QStringLiteral("Exhibit #"), QStringLiteral("A-7"));
        Enter(window, QStringLiteral("Docket #"), QStringLiteral("CDCD 012345"));
        // The line breaks in the notes are typed as Enter presses in a multi-line box.
        Enter(window, QStringLiteral("Case Notes"), kCaseNotes);

        ChooseRow(window, 14);
        // Row 14 is the worksheet form 1 panel. Deviations entered here also appears on the form 2
        // panel, as checked after row 23 is chosen.
        Enter(window, QStringLiteral("Imputed Income noncustodial"), QStringLiteral("$18,000 per year"));
        Enter(window, QStringLiteral("Imputed Income custodial"), QStringLiteral("None"));
        Enter(window, QStringLiteral("Estimated Income noncustodial"), QStringLiteral("42,500"));
        Enter(window, QStringLiteral("Estimated Income custodial"), QStringLiteral("Unknown"));
        Enter(window, QStringLiteral("Deviations"), QStringLiteral("None requested"));
        Enter(window, QStringLiteral("Requested Child Support"), QStringLiteral("$612.00"));

        ChooseRow(window, 23);
        QCOMPARE(Shown(window, QStringLiteral("Deviations")), QStringLiteral("None requested"));
        Enter(window, QStringLiteral("Date On Worksheet"), QStringLiteral("March 1, 2004"));
        Enter(window, QStringLiteral("Dependents"), QStringLiteral("Two"));
        // Each income source box to its state: by mouse, and by Space for the
        // custodial column.
        const struct {
            const char* name;
            bool checked;
            bool byKey;
        } sources[] = {{"Parent Financial Statement noncustodial", true, false},
                       {"Parent Financial Statement custodial", false, true},
                       {"Other Sources noncustodial", false, false},
                       {"Other Sources custodial", true, true}};
        for (const auto& source : sources) {
            auto* box = Input<QCheckBox>(window, QString::fromLatin1(source.name));
            QVERIFY2(box, source.name);
            // A box already in the wanted state is left alone, because a click or Space would
            // toggle it away.
            if (box->isChecked() == source.checked) continue;
            if (source.byKey) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            } else {
                QTest::mouseClick(box, Qt::LeftButton);
            }
            QCOMPARE(box->isChecked(), source.checked);
        }

        ChooseRow(window, 26);
        // The children the case came with go first.
        auto* children = Input<QListWidget>(window, QStringLiteral("Qualified additional dependent children"));
        // Removal asks for confirmation each time, so a fresh yes is scripted on every pass.
        while (children->count() > 0) {
            children->setCurrentRow(0);
            fixture.dialogs.yesNoAnswers = {true};
            Click(window, QStringLiteral("Remove"));
        }
        // Ann is added with the default answers, giving kChildLine1.
        Enter(window, QStringLiteral("Name"), QStringLiteral("Ann Hartley"));
        Enter(window, QStringLiteral("Date of Birth (mm/dd/yy)"), QStringLiteral("031598"));
        Click(window, QStringLiteral("Add Child"));
        Enter(window, QStringLiteral("Name"), QStringLiteral("Bob Hartley"));
        Enter(window, QStringLiteral("Date of Birth (mm/dd/yy)"), QStringLiteral("070401"));
        for (const char* question : {"Court or Administrative Order?", "In Court Statement and Consent?",
                                     "Paternity Affidavit?", "Was this child born during the marriage?"}) {
            // All four answers become Yes for Bob, giving the Y Y Y Y of kChildLine2.
            Pick(window, QString::fromLatin1(question), QStringLiteral("Yes"));
        }
        Click(window, QStringLiteral("Add Child"));

        ChooseRow(window, 31);
        Enter(window, QStringLiteral("Copy to #1"), QStringLiteral("Polk County CSRU"));
        Enter(window, QStringLiteral("Copy to #2"), QStringLiteral("Jo \u00D8deg\u00E5rd, Esq."));

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("formsReturnButton")), Qt::LeftButton);
        QTest::qWait(0);
        // The Return button must close the forms window and bring the main screen back.
        QVERIFY(fixture.mainScreen().isVisible());
    }

    static void CheckSavedValues(const qm::FormsInfo& f) {
        const qm::PartyDetails& nc = f.party(qm::Party::NC);
        const qm::PartyDetails& c = f.party(qm::Party::C);
        QCOMPARE(f.petitionerParty, std::string("NC"));
        QCOMPARE(f.representedRole, std::string("Petitioner"));
        QCOMPARE(U(nc.street), kStreetNc);
        QCOMPARE(U(c.city), QStringLiteral("D\u00E9s Moines"));
        // The state is cut to "IA" and the zip to "50010" by the field lengths seen when typing.
        QCOMPARE(nc.state, std::string("IA"));
        QCOMPARE(nc.zipCode, std::string("50010"));
        QCOMPARE(c.mailingStreet, std::string("PO Box 10"));
        QCOMPARE(nc.mailingZipCode, std::string("50011"));
        QCOMPARE(c.workPhone, std::string("515-555-0204"));
        QCOMPARE(nc.socialSecurityNumber, std::string("123-45-6789"));
        QCOMPARE(c.countyOfResidence, std::string("Polk"));
        QCOMPARE(c.driversLicenseNumber, std::string("987ZY6543"));
        // Kept in memory only: the dates, the names and most employer details.
        QCOMPARE(nc.birthDate, std::string());
        QCOMPARE(c.marriageDate, std::string());
        QCOMPARE(nc.name, std::string());
        QCOMPARE(nc.employers[0].city, std::string());
        QCOMPARE(c.employers[1].grossYearlyIncome, std::string());

        // Unlike the employer city and income checked above, the names, street and phone come back
        // from the file.
        QCOMPARE(nc.employers[0].name, std::string("Acme {Tools} Inc."));
        QCOMPARE(nc.employers[0].street, std::string("1 Factory Rd"));
        QCOMPARE(nc.employers[0].phone, std::string("515-555-0300"));
        QCOMPARE(nc.employers[1].name, std::string("Night Diner"));
        QCOMPARE(U(c.employers[0].name), QStringLiteral("Caf\u00E9 \u201CLuna\u201D"));

        QCOMPARE(U(f.lawyerName), QStringLiteral("Maria L\u00F3pez-Reyes"));
        QCOMPARE(f.lawyerPin, std::string("AT0012345"));
        QCOMPARE(U(f.firmName), kFirmName);
        QCOMPARE(f.firmStreet, std::string("500 Court Ave, Suite 2"));
        QCOMPARE(f.firmZipCode, std::string("50309"));
        QCOMPARE(f.firmFax, std::string("(515) 555-0401"));
        QCOMPARE(f.countyWhereFiling, std::string("Polk"));
        QCOMPARE(f.exhibitNumber, std::string("A-7"));
        QCOMPARE(f.docketNumber, std::string("CDCD 012345"));
        // The one character Windows-1252 lacks was refused as it was typed.
        QString notes = kCaseNotes;
        notes.remove(QChar(0x5C71));
        QCOMPARE(U(f.caseNotes), notes);

        QCOMPARE(nc.imputedIncome, std::string("$18,000 per year"));
        QCOMPARE(c.estimatedIncome, std::string("Unknown"));
        QCOMPARE(f.deviations, std::string("None requested"));
        QCOMPARE(f.requestedChildSupport, std::string("$612.00"));
        QCOMPARE(f.worksheetDate, std::string("March 1, 2004"));
        QCOMPARE(f.dependents, std::string("Two"));
        // Check boxes are saved as 1 and 0.
        QCOMPARE(nc.incomeFromFinancialStatement, 1);
        QCOMPARE(c.incomeFromFinancialStatement, 0);
        QCOMPARE(c.incomeFromOtherSources, 1);
        QCOMPARE(nc.incomeFromOtherSources, 0);
        // The children appear in the order they were added.
        QCOMPARE(f.qualifiedDependentChildren, (std::vector<std::string>{kChildLine1, kChildLine2}));
        QCOMPARE(f.copyTo[0], std::string("Polk County CSRU"));
        QCOMPARE(U(f.copyTo[1]), QStringLiteral("Jo \u00D8deg\u00E5rd, Esq."));
    }

    static void CheckWindowShowsThem(UiFixture& fixture) {
        FormsInformationWindow* window = OpenForms(fixture);
        ChooseRow(window, 3);
        QCOMPARE(Shown(window, QStringLiteral("Street noncustodial")), kStreetNc);
        // Row 10 shows the court data panel, which holds the case notes.
        ChooseRow(window, 10);
        // The line break typed with Enter survives the save and reload.
        QVERIFY(Shown(window, QStringLiteral("Case Notes")).contains(QStringLiteral("\nNext: {review}")));
        ChooseRow(window, 26);
        QCOMPARE(Input<QListWidget>(window, QStringLiteral("Qualified additional dependent children"))->count(), 2);
        // Row 25 shows the worksheet form 2 panel with the income source boxes.
        ChooseRow(window, 25);
        QVERIFY(Input<QCheckBox>(window, QStringLiteral("Other Sources custodial"))->isChecked());
        QVERIFY(!Input<QCheckBox>(window, QStringLiteral("Other Sources noncustodial"))->isChecked());
    }

    static void CheckDocuments(UiFixture& fixture) {
        qm::Session& session = fixture.session();
        const qm::FormsInfo& f = session.caseRecord.forms;
        NotingViewer viewer;

        // Each generation overwrites viewer.loaded, so every ReadBytes below reads the document
        // just produced.
        qm::GenerateCoverPage(session, viewer, fixture.dialogs);
        const std::string cover = ReadBytes(viewer.loaded);
        // The heading uses the filing county, Polk, in capitals.
        QVERIFY(Holds(cover, "IN THE IOWA DISTRICT COURT FOR POLK COUNTY"));
        QVERIFY(Holds(cover, f.docketNumber));
        // The lawyer's name and PIN are joined by a single space.
        QVERIFY(Holds(cover, f.lawyerName + " " + f.lawyerPin));
        QVERIFY(Holds(cover, f.firmName));
        // City, state, three spaces, then the firm's zip code.
        QVERIFY(Holds(cover, "Des Moines, IA   50309"));
        QVERIFY(Holds(cover, "Fax: (515) 555-0401"));
        // The represented party was set to Petitioner.
        QVERIFY(Holds(cover, "ATTORNEY FOR PETITIONER"));
        QVERIFY(Holds(cover, f.copyTo[1]));
        // The firm name in its RTF form, with \' escapes for the characters outside ASCII.
        QVERIFY(HasRtf(cover, "\\'c6r\\'f8 & S\\'f8n \\'97 Law"));

        QVERIFY(qm::GenerateDocument(qm::DocumentKind::WorksheetForm1, session, viewer, fixture.dialogs).delivery.written);
        const std::string form1 = ReadBytes(viewer.loaded);
        QVERIFY(Holds(form1, "Petitioner's Exhibit A-7"));
        QVERIFY(HasRtf(form1, "\\tab Acme \\{Tools\\} Inc."));
        QVERIFY(HasRtf(form1, "\\tab Night Diner"));
        // The noncustodial parent is the petitioner, so that parent's imputed income is printed
        // under Petitioner and the custodial parent's under Respondent.
        QVERIFY(Holds(form1, "Income imputed to Petitioner:  $18,000 per year"));
        QVERIFY(Holds(form1, "Income imputed to Respondent:  None"));
        // The custodial parent is the respondent, with estimated income Unknown.
        QVERIFY(Holds(form1, "Estimated income of Respondent:  Unknown"));
        QVERIFY(Holds(form1, "Requested amount of child support:  $612.00"));
        QVERIFY(Holds(form1, ", PIN# AT0012345"));
        QVERIFY(Holds(form1, f.firmName));

        QVERIFY(qm::GenerateDocument(qm::DocumentKind::WorksheetForm2, session, viewer, fixture.dialogs).delivery.written);
        const std::string form2 = ReadBytes(viewer.loaded);
        QVERIFY(Holds(form2, "March 1, 2004"));
        QVERIFY(Holds(form2, "Docket No: CDCD 012345"));
        QVERIFY(Holds(form2, "Dependents: Two"));
        // The noncustodial column comes first. Its financial statement box is checked and the
        // custodial one is not, and the reverse holds for other sources.
        QVERIFY(HasRtf(form2, "(X)  Parent's Financial Statement\\tab ( )  Parent's Financial Statement"));
        QVERIFY(HasRtf(form2, "( )  Other Sources (Net)\\tab (X)  Other Sources (Net)"));
        QVERIFY(HasRtf(form2, "VI.\\tab Deviations: None requested"));
        // In the document, the padded child line is split into tab-separated name, date and
        // answers, with the name padding dropped.
        QVERIFY(HasRtf(form2, "\\tab Ann Hartley\\tab 03/15/98\\tab  N N N Y"));
        QVERIFY(HasRtf(form2, "\\tab Bob Hartley\\tab 07/04/01\\tab  Y Y Y Y"));
        QVERIFY(fixture.dialogs.unanswered.empty());
    }
};

QTEST_MAIN(FormsInformationWindowTest)
#include "forms_information_window_test.moc"

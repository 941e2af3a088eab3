// Characters a client file cannot hold (Windows-1252 lacks them), typed or
// pasted into any field of any window whose text ends in the case: refused
// where they arrive and named in a message, so the case saved is the case
// on screen.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/file_panel/client_file_open.h"
#include "app/file_panel/client_file_save.h"
#include "case/affidavit_lines.h"
#include "support/ui_fixture.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/forms_info/forms_information_window.h"

using qm::ui::testing::UiFixture;

namespace {

const QString kPasted = QStringLiteral("Łukasz Dvořák");
const QString kKept = QStringLiteral("ukasz Dvoák");
const std::string kPastedRefused = "\"Ł\" and \"ř\" cannot be kept in a client file and were left out.";
const std::string kKeyRefused = "\"ř\" cannot be kept in a client file and was left out.";

template <typename T = QWidget>
T* Named(QWidget* window, const QString& name) {
    for (T* widget : window->findChildren<T*>()) {
        if (widget->objectName() == name || widget->accessibleName() == name) return widget;
    }
    qFatal("no widget %s", qPrintable(name));
    return nullptr;
}

// A click on a row of a section list.
void ClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QWidget* MainScreenField(UiFixture& fixture, int section, const char* name) {
    qm::ui::MainScreen& screen = fixture.mainScreen();
    screen.show();
    ClickRow(screen.findChild<QListWidget*>(QStringLiteral("sectionsList")), section);
    return Named(&screen, QString::fromLatin1(name));
}

QWidget* AdditionalCreditsField(UiFixture& fixture, const char* name) {
    fixture.mainScreen().show();
    fixture.mainScreen().OpenAdditionalCredits();
    return Named(&fixture.mainScreen(), QString::fromLatin1(name));
}

// A window the main screen's button opens, at a section of its list.
template <typename Window>
QWidget* WindowField(UiFixture& fixture, const char* button, const char* sections, int section, const char* name) {
    fixture.mainScreen().show();
    QTest::mouseClick(fixture.mainScreen().findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    auto* window = fixture.mainScreen().findChild<Window*>();
    ClickRow(window->template findChild<QListWidget*>(QString::fromLatin1(sections)), section);
    return Named(window, QString::fromLatin1(name));
}

QWidget* FormsField(UiFixture& fixture, int section, const char* name) {
    return WindowField<qm::ui::FormsInformationWindow>(fixture, "clientInfoButton", "formsSections", section, name);
}

QWidget* AffidavitField(UiFixture& fixture, int section, const char* name) {
    return WindowField<qm::ui::AffidavitWindow>(fixture, "affidavitButton", "affidavitSections", section, name);
}

// The text field itself: an editable list types into its line.
QWidget* Typed(QWidget* field) {
    if (auto* list = qobject_cast<QComboBox*>(field)) return list->lineEdit();
    return field;
}

QString TextOf(QWidget* field) {
    if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) return notes->toPlainText();
    return qobject_cast<QLineEdit*>(field)->text();
}

// A character no key code names, as a keyboard layout delivers it.
void TypeCharacter(QWidget* field, const QString& character) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
}

struct Field {
    const char* what;
    std::function<QWidget*(UiFixture&)> show;  // shows the field on screen
    std::function<std::string(const qm::CaseRecord&)> held;
    const char* store = nullptr;  // the command that stores a list entry
};

// The description of a list's first line.
template <typename Read>
std::string FirstDescription(const std::vector<std::string>& lines, Read read) {
    return lines.empty() ? std::string() : read(lines.front()).description;
}

const std::vector<Field>& Fields() {
    using qm::CaseRecord;
    using qm::Party;
    static const std::vector<Field> fields = {
        {"main screen: name", [](UiFixture& f) { return MainScreenField(f, 1, "noncustodialName"); },
         [](const CaseRecord& c) { return c.parent(Party::NC).name; }},
        {"main screen: other income", [](UiFixture& f) { return MainScreenField(f, 2, "Describe Income 2 custodial"); },
         [](const CaseRecord& c) { return c.parent(Party::C).otherIncome[1].description; }},
        {"credits: federal description", [](UiFixture& f) { return AdditionalCreditsField(f, "federalDescriptionNC"); },
         [](const CaseRecord& c) { return c.creditsOf(Party::NC).additionalFederalCredit.description; }},
        {"credits: school district", [](UiFixture& f) { return AdditionalCreditsField(f, "schoolDistrictC"); },
         [](const CaseRecord& c) { return c.creditsOf(Party::C).schoolDistrict; }},
        {"forms: county", [](UiFixture& f) { return FormsField(f, 7, "County Where Filing"); },
         [](const CaseRecord& c) { return c.forms.countyWhereFiling; }},
        {"forms: notes", [](UiFixture& f) { return FormsField(f, 7, "Case Notes"); },
         [](const CaseRecord& c) { return c.forms.caseNotes; }},
        {"affidavit: asset", [](UiFixture& f) { return AffidavitField(f, 5, "assetDescription"); },
         [](const CaseRecord& c) { return FirstDescription(c.affidavit.AssetLines[0].lines, qm::readAssetLine); },
         "assetAddButton"},
        {"affidavit: sworn month", [](UiFixture& f) { return AffidavitField(f, 3, "swornDateMonth"); },
         [](const CaseRecord& c) { return c.affidavit.swornDate.month; }},
        {"affidavit: deduction", [](UiFixture& f) { return AffidavitField(f, 16, "otherDeduction1DescriptionCustodial"); },
         [](const CaseRecord& c) { return c.affidavit.otherDeductions[1][0].description; }},
        {"affidavit: physical care", [](UiFixture& f) { return AffidavitField(f, 17, "childrenPhysicalCare"); },
         [](const CaseRecord& c) { return c.affidavit.childrenPhysicalCare; }},
        {"affidavit: expense", [](UiFixture& f) { return AffidavitField(f, 30, "expenseDescription"); },
         [](const CaseRecord& c) { return FirstDescription(c.affidavit.ExpenseLines[11].lines, qm::readExpenseLine); },
         "expenseAddButton"},
        {"affidavit: installment", [](UiFixture& f) { return AffidavitField(f, 31, "installmentDescription"); },
         [](const CaseRecord& c) { return FirstDescription(c.affidavit.InstallmentLines.lines, qm::readInstallmentLine); },
         "installmentAddButton"},
    };
    return fields;
}

}  // namespace

class UnkeptCharactersTest : public QObject {
    Q_OBJECT

private slots:
    void refusedWhereTypedOrPastedAndNamed() {
        UiFixture fixture;
        for (const Field& f : Fields()) {
            QWidget* field = Typed(f.show(fixture));
            QVERIFY2(field->isVisible(), f.what);
            QWidget* window = field->window();
            window->activateWindow();
            QVERIFY2(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }), f.what);
            field->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(field->hasFocus(), f.what);
            QTest::keySequence(field, QKeySequence::SelectAll);
            QTest::keyClick(field, Qt::Key_Backspace);

            const std::size_t before = fixture.dialogs.messages().size();
            QApplication::clipboard()->setText(kPasted);
            QTest::keySequence(field, QKeySequence::Paste);
            QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.messages().size(), before + 1, 1000);
            QCOMPARE(fixture.dialogs.messages().back(), kPastedRefused);
            QCOMPARE(TextOf(field), kKept);

            TypeCharacter(field, QStringLiteral("ř"));
            QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.messages().size(), before + 2, 1000);
            QCOMPARE(fixture.dialogs.messages().back(), kKeyRefused);
            QCOMPARE(TextOf(field), kKept);

            // What the file holds is taken, without a word.
            TypeCharacter(field, QStringLiteral("é"));
            QCoreApplication::processEvents();
            QCOMPARE(TextOf(field), kKept + QStringLiteral("é"));
            QCOMPARE(fixture.dialogs.messages().size(), before + 2);
            QTest::keyClick(field, Qt::Key_Tab);  // leaving writes what some fields hold
            if (f.store) QTest::mouseClick(Named<QPushButton>(window, QString::fromLatin1(f.store)), Qt::LeftButton);
            QCOMPARE(QString::fromStdString(f.held(fixture.session().caseRecord)), kKept + QStringLiteral("é"));
        }

        // Saved and opened again, every field comes back as it was on screen.
        QTemporaryDir folder;
        const std::string path = QDir(folder.path()).filePath(QStringLiteral("dvorak.qmk")).toStdString();
        QCOMPARE(qm::SaveCaseToFile(fixture.session(), path, "").status, qm::SaveStatus::Saved);
        UiFixture reopened;
        QCOMPARE(qm::OpenClientFileAt(reopened.session(), reopened.dialogs, path).status, qm::OpenStatus::Opened);
        for (const Field& f : Fields()) {
            QVERIFY2(QString::fromStdString(f.held(reopened.session().caseRecord)) == kKept + QStringLiteral("é"), f.what);
        }
    }
};

QTEST_MAIN(UnkeptCharactersTest)
#include "unkept_characters_test.moc"

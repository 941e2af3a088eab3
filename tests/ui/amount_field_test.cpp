// The amount field every window uses, driven by real key, paste, input
// method, drop and focus events.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "app/guards/amount_field_rules.h"
#include "ui/guards/amount_line_edit.h"

using qm::AmountEntryRules;
using qm::ui::AmountLineEdit;

// Lets AmountEntryRules serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(qm::AmountEntryRules)

namespace {

// A field in a window of its own, shown, holding `text` with the cursor at
// its end.
struct Field {
    explicit Field(const AmountEntryRules& rules, const QString& text = QString())
        : edit(rules, QStringLiteral("Amount")) {
        edit.setText(text);
        edit.show();
    }
    // A member, so each test function or data row gets a new field that is destroyed when it ends.
    AmountLineEdit edit;
};

// Delivers a synthetic focus event straight to the widget, so the test picks the focus reason
// without any real change of focus.
void SendFocus(QWidget* widget, QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// Each slot builds a fresh Field and drives it with one kind of input, checking the text it keeps
// afterwards and, where relevant, the signals it emits.
class AmountFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Each row types `typed` one key at a time and expects `shown`; for the main screen "12.5.a-3"
    // keeps "12.53", because the second point, the letter and the minus are refused.
    void keysFollowTheFieldRules_data() {
        QTest::addColumn<AmountEntryRules>("rules");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("main screen") << qm::kMainScreenAmountRules << "12.5.a-3" << "12.53";
        QTest::newRow("main screen, 10 characters") << qm::kMainScreenAmountRules << "12345678901" << "1234567890";
        // "123456789.999" keeps "12345678.99": the ninth digit before the point is refused, the
        // point and two decimals are taken, and the third decimal is refused.
        QTest::newRow("noncustodial wage") << qm::kNoncustodialWageRules << "123456789.999" << "12345678.99";
        QTest::newRow("override") << qm::kOverrideAmountRules << "0x-" << "0";
        QTest::newRow("child care override") << qm::kChildCareOverrideRules << "123456789012" << "123456789012";
        QTest::newRow("credit") << qm::kCreditAmountRules << "123456789.5" << "12345678.5";
        QTest::newRow("wage calculator") << qm::kWageCalculatorRules << "123456789." << "12345678";
        QTest::newRow("asset value") << qm::kAssetValueRules << "123456789" << "12345678";
        // A lowercase u replaces the whole text with "Unknown", while an uppercase U is refused
        // (next row) and the retainer fee rules refuse u.
        QTest::newRow("asset value, u") << qm::kAssetValueRules << "12u" << "Unknown";
        QTest::newRow("asset value, U") << qm::kAssetValueRules << "12U" << "12";
        QTest::newRow("installment") << qm::kInstallmentAmountRules << "99999999" << "9999999";
        QTest::newRow("retainer fee") << qm::kRetainerFeeRules << "1500u" << "1500";
    }

    void keysFollowTheFieldRules() {
        QFETCH(AmountEntryRules, rules);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Field field(rules);
        QTest::keyClicks(&field.edit, typed);
        QCOMPARE(field.edit.text(), shown);
    }

    // Backspace, Home and Delete act even though the field is at its ten-character limit, and
    // after Home a digit goes in at the start.
    void editingKeysAreAlwaysTaken() {
        Field field(qm::kMainScreenAmountRules);
        QTest::keyClicks(&field.edit, QStringLiteral("1234567890"));
        QTest::keyClick(&field.edit, Qt::Key_Backspace);
        QCOMPARE(field.edit.text(), QStringLiteral("123456789"));
        QTest::keyClick(&field.edit, Qt::Key_Home);
        QTest::keyClick(&field.edit, Qt::Key_Delete);
        QCOMPARE(field.edit.text(), QStringLiteral("23456789"));
        QTest::keyClick(&field.edit, '7');
        QCOMPARE(field.edit.text(), QStringLiteral("723456789"));

        // A refused key leaves a selection as it was.
        field.edit.selectAll();
        // A refused key must not delete the selected text; the accepted '5' that follows replaces
        // the whole selection.
        QTest::keyClick(&field.edit, 'x');
        QCOMPARE(field.edit.selectedText(), QStringLiteral("723456789"));
        QTest::keyClick(&field.edit, '5');
        QCOMPARE(field.edit.text(), QStringLiteral("5"));
    }

    void unknownGoesAsAWhole() {
        Field field(qm::kAssetValueRules, QStringLiteral("850.00"));
        QTest::keyClick(&field.edit, 'u');
        QCOMPARE(field.edit.text(), QStringLiteral("Unknown"));
        // "Unknown" is removed whole by a single Backspace, not one letter at a time.
        QTest::keyClick(&field.edit, Qt::Key_Backspace);
        QCOMPARE(field.edit.text(), QString());
        QTest::keyClick(&field.edit, 'u');
        QTest::keyClicks(&field.edit, QStringLiteral("4.5"));  // a number over "Unknown" starts afresh
        QCOMPARE(field.edit.text(), QStringLiteral("4.5"));
    }

    // Rows give the held text, an optional selection, the clipboard text, and the text and cursor
    // expected after the paste.
    void pasteIsTypedOneCharacterAtATime_data() {
        QTest::addColumn<AmountEntryRules>("rules");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selectionStart");  // -1: no selection, the cursor at the end
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        QTest::newRow("into an empty field") << qm::kMainScreenAmountRules << "" << -1 << 0 << "1,2a3.4.5" << "123.45" << 6;
        QTest::newRow("over the whole text") << qm::kMainScreenAmountRules << "99" << 0 << 2 << "1,2a3.4.5" << "123.45" << 6;
        QTest::newRow("over part of it") << qm::kMainScreenAmountRules << "1299" << 2 << 2 << "3.4.5" << "123.45" << 6;
        // A point is already held, so the pasted points are refused and only the digits 12345 are
        // appended, giving "12.512345" with the cursor at 9.
        QTest::newRow("a point already held") << qm::kMainScreenAmountRules << "12.5" << -1 << 0 << "1,2a3.4.5" << "12.512345" << 9;
        // Once ten characters are taken the rest, including the point, is refused.
        QTest::newRow("within the length") << qm::kMainScreenAmountRules << "" << -1 << 0 << "$1,234,567,890.12" << "1234567890" << 10;
        QTest::newRow("noncustodial wage") << qm::kNoncustodialWageRules << "" << -1 << 0 << "123 456 789.99" << "12345678.99" << 11;
        QTest::newRow("nothing taken") << qm::kMainScreenAmountRules << "12" << 0 << 2 << "letters only" << "12" << 2;
        // "1" is taken, "u" turns the text into "Unknown", then "2" typed over "Unknown" starts
        // afresh, leaving "2".
        QTest::newRow("asset value") << qm::kAssetValueRules << "" << -1 << 0 << "1u2" << "2" << 1;
        QTest::newRow("wage calculator") << qm::kWageCalculatorRules << "" << -1 << 0 << "1,2a3.4.5" << "123.45" << 6;
    }

    void pasteIsTypedOneCharacterAtATime() {
        QFETCH(AmountEntryRules, rules);
        QFETCH(QString, held);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        Field field(rules, held);
        if (selectionStart >= 0) field.edit.setSelection(selectionStart, selectionLength);
        // Attached after the field is filled, so it counts only what the paste causes.
        QSignalSpy edited(&field.edit, &QLineEdit::textEdited);
        QApplication::clipboard()->setText(clipboard);
        // Sends the platform's paste shortcut as a key event.
        QTest::keySequence(&field.edit, QKeySequence::Paste);
        QCOMPARE(field.edit.text(), shown);
        QCOMPARE(field.edit.cursorPosition(), cursor);
        // One edit the windows hear of, as for a typed key; none when
        // nothing was taken.
        QCOMPARE(edited.count(), shown == held ? 0 : 1);
        // The first emission's first argument is the new text, which must be the final filtered
        // text.
        if (!edited.isEmpty()) QCOMPARE(edited.first().first().toString(), shown);
    }

    void contextMenuPasteIsFilteredToo() {
        Field field(qm::kMainScreenAmountRules, QStringLiteral("5"));
        QApplication::clipboard()->setText(QStringLiteral("1,2a3.4.5"));
        bool pasteChosen = false;
        // Queued with zero delay so it runs from the event loop while the menu is open; if no
        // popup is active it does nothing, pasteChosen stays false and the QVERIFY below fails.
        QTimer::singleShot(0, [&pasteChosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QTest::keyClick(menu, Qt::Key_P);  // "&Paste"
            pasteChosen = true;
        });
        const QPoint inside(4, 4);
        // A keyboard-reason context menu at a point inside the field, with the matching global
        // position.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, field.edit.mapToGlobal(inside));
        QApplication::sendEvent(&field.edit, &event);
        QVERIFY(pasteChosen);
        // The cursor sat at the end of "5", so the filtered "123.45" is appended after it.
        QCOMPARE(field.edit.text(), QStringLiteral("5123.45"));
    }

    void inputMethodTextIsFilteredToo() {
        Field field(qm::kMainScreenAmountRules, QStringLiteral("5"));
        // A commit string with no preedit text goes in as finished input, and the same filter must
        // apply to it.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1,2a3.4.5"));
        QApplication::sendEvent(&field.edit, &commit);
        QCOMPARE(field.edit.text(), QStringLiteral("5123.45"));
    }

    void droppedTextIsFilteredToo() {
        Field field(qm::kCreditAmountRules);
        QMimeData data;
        data.setText(QStringLiteral("$1,234.50"));
        // Both copy and move are offered; the drop must end as a copy, so a drag source would not
        // remove its text.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // Enter is sent before the drop, in the order a real drag delivers them.
        QDragEnterEvent enter(QPoint(2, 2), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field.edit, &enter);
        QDropEvent drop(QPointF(2, 2), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field.edit, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // The dollar sign and the comma are refused, leaving "1234.50".
        QCOMPARE(field.edit.text(), QStringLiteral("1234.50"));
    }

    void middleClickPastesTheSelectionFiltered() {
        QClipboard* clipboard = QApplication::clipboard();
        // Only platforms with a selection clipboard paste it on a middle click.
        if (!clipboard->supportsSelection()) QSKIP("this platform has no selection to paste");
        Field field(qm::kMainScreenAmountRules);
        clipboard->setText(QStringLiteral("1,2a3.4.5"), QClipboard::Selection);
        QTest::mouseClick(&field.edit, Qt::MiddleButton);
        QCOMPARE(field.edit.text(), QStringLiteral("123.45"));
    }

    // `left` is the text after focus leaves; retainer fee and main screen rows keep what was
    // typed.
    void aFieldThatFormatsItselfDoesSoWhenLeft_data() {
        QTest::addColumn<AmountEntryRules>("rules");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("asset value") << qm::kAssetValueRules << "2500" << "2500.00";
        QTest::newRow("unknown") << qm::kAssetValueRules << "u" << "Unknown";
        QTest::newRow("expense") << qm::kExpenseAmountRules << "12.5" << "12.50";
        QTest::newRow("retainer fee") << qm::kRetainerFeeRules << "1500" << "1500";
        QTest::newRow("main screen") << qm::kMainScreenAmountRules << "2500" << "2500";  // the screen formats it
    }

    void aFieldThatFormatsItselfDoesSoWhenLeft() {
        QFETCH(AmountEntryRules, rules);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Field field(rules);
        QTest::keyClicks(&field.edit, typed);
        const QString before = field.edit.text();
        // Attached after typing so only the change made on leaving is counted.
        QSignalSpy edited(&field.edit, &QLineEdit::textEdited);
        SendFocus(&field.edit, QEvent::FocusOut, Qt::TabFocusReason);
        QCOMPARE(field.edit.text(), left);
        // The window hears of the new form as of any other edit.
        QCOMPARE(edited.count(), left == before ? 0 : 1);
    }

    void enteringAndLeavingAreTheUsersMovesOnly() {
        // Built from a field id alone, the edit takes its rules from that id; the noncustodial
        // wage id gets the noncustodial wage limit checked below.
        AmountLineEdit wage(qm::AmountFieldId{qm::AmountField::wageIncome, qm::Party::NC});
        QVERIFY(wage.id() == (qm::AmountFieldId{qm::AmountField::wageIncome, qm::Party::NC}));
        QCOMPARE(wage.rules().maxWithoutPoint, qm::kNoncustodialWageRules.maxWithoutPoint);
        QSignalSpy entered(&wage, &AmountLineEdit::entered);
        QSignalSpy left(&wage, &AmountLineEdit::left);
        SendFocus(&wage, QEvent::FocusIn, Qt::TabFocusReason);
        // Focus lost to another window or a popup and then regained counts as neither leaving nor
        // entering again.
        SendFocus(&wage, QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // another window for a while
        SendFocus(&wage, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        SendFocus(&wage, QEvent::FocusOut, Qt::PopupFocusReason);
        SendFocus(&wage, QEvent::FocusIn, Qt::PopupFocusReason);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
        // A mouse move to another widget is a user's move, so it emits left.
        SendFocus(&wage, QEvent::FocusOut, Qt::MouseFocusReason);
        QCOMPARE(left.count(), 1);
    }
};

// Creates the application object the widgets and clipboard need, then runs every slot of the
// class.
QTEST_MAIN(AmountFieldTest)
#include "amount_field_test.moc"

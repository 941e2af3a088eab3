// The desktop's message boxes, questions and input boxes: every text is
// shown as it stands, whatever it holds (a typed name with tags in it shows
// the tags), and the answers come back from the keyboard.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>

#include "ui/session/qt_dialogs.h"

namespace {

const std::string kTyped = "Smith <b>Jr</b> & <i>Sons</i>";

struct ShownBox {
    bool found = false;
    QString heard;  // what a screen reader reads of the text: what is shown
    bool plain = false;
};

// Looks at the modal box once it is up, then answers it with `answer`.
void WhenShown(ShownBox& shown, std::function<void(QWidget*)> answer) {
    // The dialog calls below block in their own modal event loop, so this check is queued with a
    // zero delay before the call and runs inside that loop. `shown` is captured by reference; it
    // is read only after the dialog call has returned.
    QTimer::singleShot(0, [&shown, answer = std::move(answer)] {
        QWidget* box = nullptr;
        (void)QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 5000);
        if (!box) return;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // Only labels whose text begins with the start of kTyped are looked at, so title or
            // icon labels are skipped; if several match, the last one sets the fields.
            if (!label->text().startsWith(QStringLiteral("Smith"))) continue;
            shown.found = true;
            shown.plain = label->textFormat() == Qt::PlainText;
            if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label)) {
                // The accessible Name is what a screen reader gets. Comparing it with kTyped
                // checks that the tags and the ampersand come through as typed, not read as
                // markup.
                shown.heard = reader->text(QAccessible::Name);
            }
        }
        answer(box);
    });
}

void PressKey(QWidget* box, Qt::Key key) { QTest::keyClick(box, key); }

}  // namespace

class DesktopDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void messagesAndQuestionsShowTheirTextAsText_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << 0;
        QTest::newRow("yes or no") << 1;
        QTest::newRow("ok or cancel") << 2;
    }

    void messagesAndQuestionsShowTheirTextAsText() {
        QFETCH(int, kind);
        qm::ui::QtDialogs desktop;
        ShownBox shown;
        // Return must press the button that makes both questions answer true, as the QVERIFYs
        // below require.
        WhenShown(shown, [](QWidget* box) { PressKey(box, Qt::Key_Return); });
        switch (kind) {
            case 0: desktop.ShowMessage(kTyped, "Title", qm::MessageIcon::Information); break;
            case 1: QVERIFY(desktop.AskYesNo(kTyped, "Title", true, qm::MessageIcon::Question)); break;
            default: QVERIFY(desktop.AskOkCancel(kTyped, "Title")); break;
        }
        QVERIFY(shown.found);
        QVERIFY(shown.plain);
        QCOMPARE(shown.heard, QString::fromStdString(kTyped));
    }

    void inputBoxesShowTheirPromptAsText() {
        // The password box and the text box are held to the same prompt rules and the same answer.
        for (const bool password : {false, true}) {
            qm::ui::QtDialogs desktop;
            ShownBox shown;
            WhenShown(shown, [](QWidget* box) {
                auto* entry = box->findChild<QLineEdit*>();
                if (!entry) return;
                // Selecting all first makes the typed text replace "proposed", so the answer holds
                // only what was typed.
                entry->selectAll();
                QTest::keyClicks(entry, QStringLiteral("<b>Ann</b>"));
                QTest::keyClick(entry, Qt::Key_Return);
            });
            const std::string answer = password ? desktop.AskPassword(kTyped, "Title")
                                                : desktop.AskText(kTyped, "Title", "proposed");
            QVERIFY(shown.found);
            QVERIFY(shown.plain);
            QCOMPARE(shown.heard, QString::fromStdString(kTyped));
            QCOMPARE(QString::fromStdString(answer), QStringLiteral("<b>Ann</b>"));
        }
    }

    void cancelGivesAnEmptyAnswer() {
        qm::ui::QtDialogs desktop;
        ShownBox shown;
        // Escape cancels, and AskText must then return an empty string rather than the proposed
        // "proposed".
        WhenShown(shown, [](QWidget* box) { PressKey(box, Qt::Key_Escape); });
        QCOMPARE(desktop.AskText(kTyped, "Title", "proposed"), std::string());
        QVERIFY(shown.found);
    }
};

QTEST_MAIN(DesktopDialogsTest)
#include "desktop_dialogs_test.moc"

/*
 * Gathers the three support figures from the main screen's labels and from a client file opened in
 * a fresh session. A case to be saved is first written into a temporary folder, which is removed
 * when the function returns. SameFigures then compares both sides, allowing the screen's longer
 * payer names.
 */
#include "support/case_on_record.h"

#include <QLabel>
#include <QTemporaryDir>

#include "app/file_panel/client_file_open.h"
#include "app/file_panel/client_file_save.h"
#include "support/scripted_dialogs.h"
#include "ui/main_screen/main_screen.h"
#include "app/session/session.h"

namespace qm::ui::testing {
namespace {

QString ShownText(const MainScreen& mainScreen, const char* objectName) {
    const auto* label = mainScreen.findChild<QLabel*>(QString::fromLatin1(objectName));
    // Empty when the label is missing or hidden within the main screen, which matches the empty
    // hidden lines of FiguresOfFile.
    return label && label->isVisibleTo(&mainScreen) ? label->text() : QString();
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CaseFigures FiguresOnScreen(const MainScreen& mainScreen) {
    return {ShownText(mainScreen, "supportAmount"), ShownText(mainScreen, "payerLine"),
            ShownText(mainScreen, "beyondGuidelines")};
}

CaseFigures FiguresOfFile(const std::string& path, const std::string& dataPath, const std::string& password) {
    Session opened;
    opened.dataPath = dataPath;
    qm::testing::ScriptedDialogs quiet;
    // The password is the only scripted text answer, and it is given only for a protected file.
    if (!password.empty()) quiet.textAnswers = {password};
    OpenClientFileAt(opened, quiet, path);
    const MainDisplay& d = opened.display;
    // Hidden lines become empty, so both sides compare the same way.
    return {Q(d.supportAmountText), d.payerLineVisible ? Q(d.payerLine) : QString(),
            d.beyondGuidelinesVisible ? Q(d.beyondGuidelinesText) : QString()};
}

CaseFigures FiguresOfSavedCase(const Session& session) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("on-record.qmk")).toStdString();
    SaveCaseToFile(session, path, {});
    return FiguresOfFile(path, session.dataPath);
}

CaseRecord RecordOfSavedCase(const Session& session) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("on-record.qmk")).toStdString();
    SaveCaseToFile(session, path, {});
    Session opened;
    opened.dataPath = session.dataPath;
    qm::testing::ScriptedDialogs quiet;
    OpenClientFileAt(opened, quiet, path);
    return opened.caseRecord;
}

bool SameFigures(const CaseFigures& screen, const CaseFigures& saved) {
    if (screen.supportAmount != saved.supportAmount || screen.beyondGuidelines != saved.beyondGuidelines) {
        return false;
    }
    if (screen.payerLine == saved.payerLine) return true;
    // Example: the screen's "Owed by Custodial Parent" matches the saved "Owed by Custodial"; any
    // other suffix or payer text does not match.
    return screen.payerLine == saved.payerLine + QStringLiteral(" Parent") &&
           (saved.payerLine == QStringLiteral("Owed by Noncustodial") ||
            saved.payerLine == QStringLiteral("Owed by Custodial"));
}

QString Describe(const CaseFigures& f) {
    // Form: "[amount | payer line | Beyond Guidelines]", with empty parts left blank.
    return QStringLiteral("[%1 | %2 | %3]").arg(f.supportAmount, f.payerLine, f.beyondGuidelines);
}

}  // namespace qm::ui::testing

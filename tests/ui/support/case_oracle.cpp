/*
 * Computes what the main screen must show from the core alone and compares it with the labels.
 * SavedCaseFigures::Of composes the client file bytes, writes them to a scratch file and opens
 * that file through FiguresOfClientFile. The opening uses QuietDialogs, which answers only the
 * password and keeps every text it would show for the problem report. Differences then compares
 * the screen's SupportFigures with the core's, counting only visible texts and accepting the
 * screen's longer payer names.
 */
#include "support/case_oracle.h"

#include <QLabel>

#include <fstream>

#include "files/client_file_open.h"
#include "files/client_file_writer.h"
#include "ui/main_window.h"

namespace qm::ui::testing {
namespace {

// The opening asks nothing of a file it can read, except its password.
class QuietDialogs : public Dialogs {
public:
    explicit QuietDialogs(std::string password) : password_(std::move(password)) {}
    std::string shown;

    // Each message or question is noted, and questions get No, Cancel or an empty text, so the
    // opening goes on with the cautious answer and the noted texts explain a failure.
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override { Note(text); }
    bool AskYesNo(const std::string& text, const std::string&, bool, MessageIcon) override { return Note(text), false; }
    bool AskOkCancel(const std::string& text, const std::string&) override { return Note(text), false; }
    std::string AskText(const std::string& text, const std::string&, const std::string&) override {
        return Note(text), std::string();
    }
    // The password question alone is not noted; it gets the password passed to the constructor.
    std::string AskPassword(const std::string&, const std::string&) override { return password_; }
    std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                                const std::string&) override {
        return std::nullopt;
    }

private:
    // Texts are joined with " / ", for example "A / B".
    void Note(const std::string& text) { shown += (shown.empty() ? "" : " / ") + text; }
    std::string password_;
};

// Visibility comes from each label's own hidden flag, so a main window that is not shown yet still
// yields the figures it would show.
SupportFigures FiguresOfLabels(const QLabel* amount, const QLabel* payer, const QLabel* beyond) {
    // isHidden: the labels' own visibility, whatever the window's.
    return {amount->text().toStdString(), payer->text().toStdString(), !payer->isHidden(),
            beyond->text().toStdString(), !beyond->isHidden()};
}

// A hidden label's text is not seen: only shown texts are compared.
std::string Seen(const std::string& text, bool visible) { return visible ? text : std::string(); }

// Coming back to the main screen with split custody on rebuilds the payer
// line with "Custodial Parent"/"Noncustodial Parent" for a parent without a
// name, where the refresh after opening writes "Custodial"/"Noncustodial":
// the same payer in the screen's longer words.
bool SamePayer(const std::string& screen, const std::string& core) {
    if (screen == core) return true;
    // Only the two unnamed forms may gain " Parent": "Owed by Custodial Parent" matches the core's
    // "Owed by Custodial", while a named parent must match exactly.
    return (core == "Owed by Custodial" || core == "Owed by Noncustodial") && screen == core + " Parent";
}

}  // namespace

SupportFigures FiguresOnScreen(MainWindow& window) {
    return FiguresOfLabels(window.findChild<QLabel*>(QStringLiteral("supportAmount")),
                           window.findChild<QLabel*>(QStringLiteral("payerLine")),
                           window.findChild<QLabel*>(QStringLiteral("beyondGuidelines")));
}

SupportFigures FiguresOf(const MainDisplay& display) {
    return {display.supportAmountText, display.payerLine, display.payerLineVisible,
            display.beyondGuidelinesText, display.beyondGuidelinesVisible};
}

std::optional<SupportFigures> FiguresOfClientFile(const std::string& path, const std::string& dataPath,
                                                  const std::string& password, std::string& problem) {
    Session fresh;
    fresh.dataPath = dataPath;
    QuietDialogs dialogs(password);
    const OpenOutcome outcome = OpenClientFileAt(fresh, dialogs, path);
    // The problem names the path and every text the opening showed.
    if (outcome.status != OpenStatus::Opened) {
        problem = "the core could not open " + path + ": " + dialogs.shown;
        return std::nullopt;
    }
    // Both the pass and the split custody refresh must complete without needing data recovery; the
    // first one that does not sets the problem.
    for (const PassOutcome* pass : {&outcome.pass, &outcome.splitRefresh}) {
        if (!pass->completed || pass->dataRecoveryNeeded) {
            problem = "the core's pass failed for " + path + ": " + pass->failureMessage;
            return std::nullopt;
        }
    }
    return FiguresOf(fresh.display);
}

std::optional<SupportFigures> SavedCaseFigures::Of(const Session& session, std::string& problem) {
    // The bytes SaveCaseToFile writes for a file without a password, without
    // its wait for the disk.
    std::string bytes = ComposeClientFile(session.caseRecord, session.results);
    // Bytes equal to those of the last successful opening return the kept figures without touching
    // the disk.
    if (lastFigures_ && bytes == lastBytes_) return lastFigures_;
    {
        std::ofstream file(scratchFile_, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        // The block closes the stream before the file is opened again; a failed flush reports the
        // scratch path.
        if (!file.flush()) {
            problem = "the case could not be written to " + scratchFile_;
            return std::nullopt;
        }
    }
    lastFigures_ = FiguresOfClientFile(scratchFile_, session.dataPath, "", problem);
    // Bytes are kept only together with figures, so after a failure the next call writes and opens
    // the file again.
    lastBytes_ = lastFigures_ ? std::move(bytes) : std::string();
    return lastFigures_;
}

std::string Differences(const SupportFigures& screen, const SupportFigures& core) {
    std::string differences;
    const auto note = [&differences](const std::string& what) {
        differences += (differences.empty() ? "" : ", ") + what;
    };
    if (screen.amount != core.amount) note("support amount");
    // Visibility must match first; then the visible texts go through SamePayer, with hidden ones
    // compared as empty.
    if (screen.payerLineVisible != core.payerLineVisible ||
        !SamePayer(Seen(screen.payerLine, screen.payerLineVisible), Seen(core.payerLine, core.payerLineVisible))) {
        note("payer line");
    }
    if (screen.beyondGuidelinesVisible != core.beyondGuidelinesVisible ||
        Seen(screen.beyondGuidelines, screen.beyondGuidelinesVisible) !=
            Seen(core.beyondGuidelines, core.beyondGuidelinesVisible)) {
        note("Beyond Guidelines");
    }
    // Example: differing amounts and a payer line hidden on one side only give "support amount,
    // payer line".
    return differences;
}

std::string Describe(const SupportFigures& f) {
    const auto shown = [](const std::string& text, bool visible) {
        // Hidden texts read "(hidden)" instead of their contents.
        return visible ? "\"" + text + "\"" : std::string("(hidden)");
    };
    return "amount \"" + f.amount + "\", payer line " + shown(f.payerLine, f.payerLineVisible) +
           ", Beyond Guidelines " + shown(f.beyondGuidelines, f.beyondGuidelinesVisible);
}

}  // namespace qm::ui::testing

/*
 * Implements the single-case commands calc, new, convert and missing, the `-o` string form of
 * document, and the default data folder. Commands that read a case go through RunOnCase, which
 * opens the file and then hands the session and terminal dialogs to a lambda that prints or saves.
 * new instead resets an empty session. new and convert refuse to replace an existing output unless
 * forced, then write through SaveCase. Every command returns an exit_code value.
 */
#include "cli/cli_commands.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <QCoreApplication>
#include <QJsonDocument>

#include "calc/calculation_pass.h"
#include "text/number_masks.h"
#include "app/session/reset_case.h"
#include "cli/case_opening.h"
#include "cli/document_output.h"
#include "cli/results_json.h"
#include "cli/terminal_dialogs.h"
#include "documents/missing_information.h"
#include "app/file_panel/client_file_save.h"
#include "app/session/session.h"
#include "app/side_windows/side_window_texts.h"
#include "app/start_up/start_data_folder.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

// Returns true when the caller must stop. An error from `exists` reads as false, so a path that
// cannot be checked is not refused and any real failure is left to the save.
bool RefuseToOverwrite(const std::string& path, bool force, std::ostream& err) {
    std::error_code ec;
    if (!force && fs::exists(path, ec)) {
        err << "quillmark-cli: " << path << " exists; give --force to replace it\n";
        return true;
    }
    return false;
}

// For example "custodial parent (NAME)", or just the role when the name is empty. Every party
// other than Party::NC is labelled custodial parent.
std::string PartyLabel(const Session& session, Party party) {
    const std::string& name = session.caseRecord.parent(party).name;
    const std::string role = party == Party::NC ? "noncustodial parent" : "custodial parent";
    return name.empty() ? role : role + " (" + name + ")";
}

// Writes the case to `file` and prints the path written.
int SaveCase(const Session& session, const std::string& file, const std::string& password, std::ostream& out,
             std::ostream& err) {
    // On success the path printed is the one the save outcome reports, not `file` as given.
    const SaveOutcome saved = SaveCaseToFile(session, file, password);
    if (saved.status != SaveStatus::Saved) {
        err << "quillmark-cli: " << file << ": " << saved.failure << '\n';
        return exit_code::kCannotWrite;
    }
    out << saved.path << '\n';
    return exit_code::kOk;
}

}  // namespace

namespace {

// The folder of the running program, known before (and without) an application object, so
// the commands run in-process by the tests find the same data as the program does.
std::string ProgramFolder() {
    std::error_code error;
    // /proc/self/exe is the Linux link to the running executable. Where it cannot be read, the
    // code falls back to Qt's application folder, which needs an application object to exist.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) return program.parent_path().string();
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace

std::string DefaultDataPath() {
    const std::string programFolder = ProgramFolder();
    // The program folder, the build-tree setting, the shipped data folder and a data path relative
    // to the program are all handed over, and InstalledDataFolder picks the data folder from them.
    // That relative path is normalised so ".." parts are folded away.
    return InstalledDataFolder(programFolder, QM_BUILD_TREE, QM_SHIPPED_DATA_DIR,
                               (fs::path(programFolder) / QM_DATA_FROM_PROGRAM).lexically_normal())
        .string();
}

int RunCalc(const CommonOptions& options, const std::string& file, bool json, std::ostream& out,
            std::ostream& err) {
    // A single case prints one indented JSON document; several cases take the batch command
    // instead.
    return RunOnCase(options, file, err, [&](const Session& session, TerminalDialogs&) {
        if (json) {
            out << QJsonDocument(ResultsToJson(session)).toJson(QJsonDocument::Indented).toStdString();
            return exit_code::kOk;
        }
        const MainDisplay& display = session.display;
        out << "Monthly Support Amount: " << display.supportAmountText << '\n';
        if (display.payerLineVisible) out << display.payerLine << '\n';
        if (display.beyondGuidelinesVisible) out << display.beyondGuidelinesText << '\n';
        if (display.lawRulesNoticeVisible) out << kLawRulesNotice << '\n';
        // One net income line per party, in kParties order, each formatted with the Dollar mask.
        for (Party party : kParties) {
            out << "Net monthly income, " << PartyLabel(session, party) << ": "
                << FormatNumber(session.results.of(party).netMonthlyIncome, Mask::Dollar) << '\n';
        }
        return exit_code::kOk;
    });
}

int RunNew(const CommonOptions& options, const std::string& file, bool force, std::ostream& out,
           std::ostream& err) {
    // Checked before any session is built, so a refused run does no work.
    if (RefuseToOverwrite(file, force, err)) return exit_code::kCannotWrite;
    Session session;
    session.dataPath = options.dataPath;
    ResetCase(session);
    return SaveCase(session, file, {}, out, err);
}

int RunConvert(const CommonOptions& options, const std::string& in, const std::string& outFile,
               bool force, std::ostream& out, std::ostream& err) {
    if (RefuseToOverwrite(outFile, force, err)) return exit_code::kCannotWrite;
    // A case converts even when the tables are missing; its results are only
    // written for reference.
    constexpr bool kRequireTables = false;
    // RunOnCase gets kRequireTables = false, so a case whose pass failed still opens and is
    // converted.
    return RunOnCase(
        options, in, err,
        [&](const Session& session, TerminalDialogs& dialogs) {
            // A protected file stays protected: its password, typed to open
            // it, is stored again as a digest.
            return SaveCase(session, outFile, dialogs.enteredPassword().value_or(std::string()), out, err);
        },
        kRequireTables);
}

int RunDocument(const CommonOptions& options, const std::string& kind, const std::string& file,
                const std::string& outFile, std::ostream& out, std::ostream& err) {
    // Three destinations: empty delivers to the data folder and prints the path, "-" writes to
    // standard output, anything else is a file. Each goes to the DocumentOutput overload of
    // RunDocument.
    if (outFile.empty()) return RunDocument(options, kind, file, DataFolderOutput(options.dataPath, out, err), err);
    if (outFile == "-") return RunDocument(options, kind, file, StandardOutput(out), err);
    return RunDocument(options, kind, file, FileOutput(outFile, err), err);
}

int RunMissing(const CommonOptions& options, const std::string& file, std::ostream& out,
               std::ostream& err) {
    return RunOnCase(options, file, err, [&](const Session& session, TerminalDialogs&) {
        // The report's text, followed by one newline.
        out << BuildMissingInformationReport(session.caseRecord, session.results).text << '\n';
        return exit_code::kOk;
    });
}

}  // namespace qm::cli

#include "cli/cli_commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include <QJsonDocument>

#include "app/open_failure.h"
#include "calc/calculation_pass.h"
#include "case/number_masks.h"
#include "case/reset_case.h"
#include "cli/capturing_viewer.h"
#include "cli/results_json.h"
#include "cli/terminal_dialogs.h"
#include "documents/analysis_document.h"
#include "documents/cover_page.h"
#include "documents/financial_affidavit.h"
#include "documents/missing_information.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"
#include "files/client_file_open.h"
#include "files/client_file_save.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

const PassOutcome* FailedPass(const OpenOutcome& outcome) {
    if (outcome.pass.dataRecoveryNeeded || !outcome.pass.completed) return &outcome.pass;
    if (outcome.splitRefresh.dataRecoveryNeeded || !outcome.splitRefresh.completed) {
        return &outcome.splitRefresh;
    }
    return nullptr;
}

// Opens `file` as the program does; on failure reports it and returns the
// exit status, else kOk.
int OpenCase(Session& session, TerminalDialogs& dialogs, const std::string& file, std::ostream& err,
             bool requireTables = true) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err << "quillmark-cli: " << file << ": no such file\n";
        return exit_code::kCannotOpen;
    }
    const OpenOutcome outcome = OpenClientFileAt(session, dialogs, file);
    if (outcome.status != OpenStatus::Opened) {
        err << "quillmark-cli: " << file << ": " << DescribeOpenFailure(outcome) << '\n';
        return exit_code::kCannotOpen;
    }
    if (const PassOutcome* failed = FailedPass(outcome); failed && requireTables) {
        err << "quillmark-cli: " << failed->failureMessage << '\n';
        return exit_code::kTables;
    }
    return exit_code::kOk;
}

bool RefuseToOverwrite(const std::string& path, bool force, std::ostream& err) {
    std::error_code ec;
    if (!force && fs::exists(path, ec)) {
        err << "quillmark-cli: " << path << " exists; give --force to replace it\n";
        return true;
    }
    return false;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string PartyLabel(const Session& session, Party party) {
    const std::string& name = session.caseRecord.parent(party).name;
    const std::string role = party == Party::NC ? "noncustodial parent" : "custodial parent";
    return name.empty() ? role : role + " (" + name + ")";
}

}  // namespace

std::string DefaultDataPath() { return QM_SHIPPED_DATA_DIR; }

int RunCalc(const CommonOptions& options, const std::string& file, bool json, std::ostream& out,
            std::ostream& err) {
    Session session;
    session.dataPath = options.dataPath;
    TerminalDialogs dialogs(options.passwordFromStdin);
    if (const int status = OpenCase(session, dialogs, file, err); status != exit_code::kOk) return status;

    if (json) {
        out << QJsonDocument(ResultsToJson(session)).toJson(QJsonDocument::Indented).toStdString();
        return exit_code::kOk;
    }
    const MainDisplay& display = session.display;
    out << "Monthly Support Amount: " << display.supportAmountText << '\n';
    if (display.payerLineVisible) out << display.payerLine << '\n';
    if (display.beyondGuidelinesVisible) out << display.beyondGuidelinesText << '\n';
    for (Party party : kParties) {
        out << "Net monthly income, " << PartyLabel(session, party) << ": "
            << FormatNumber(session.results.of(party).netMonthlyIncome, Mask::Dollar) << '\n';
    }
    return exit_code::kOk;
}

int RunNew(const CommonOptions& options, const std::string& file, bool force, std::ostream& out,
           std::ostream& err) {
    if (RefuseToOverwrite(file, force, err)) return exit_code::kCannotWrite;
    Session session;
    session.dataPath = options.dataPath;
    ResetCase(session);
    const SaveOutcome saved = SaveCaseToFile(session, file, {});
    if (saved.status != SaveStatus::Saved) {
        err << "quillmark-cli: " << file << ": " << saved.failure << '\n';
        return exit_code::kCannotWrite;
    }
    out << saved.path << '\n';
    return exit_code::kOk;
}

int RunConvert(const CommonOptions& options, const std::string& in, const std::string& outFile,
               bool force, std::ostream& out, std::ostream& err) {
    if (RefuseToOverwrite(outFile, force, err)) return exit_code::kCannotWrite;
    Session session;
    session.dataPath = options.dataPath;
    TerminalDialogs dialogs(options.passwordFromStdin);
    // A case converts even when the tables are missing; its results are only
    // written for reference.
    if (const int status = OpenCase(session, dialogs, in, err, false); status != exit_code::kOk) {
        return status;
    }
    // A protected file stays protected: its password, typed to open it, is
    // stored again as a digest.
    const std::string password = dialogs.enteredPassword().value_or(std::string());
    const SaveOutcome saved = SaveCaseToFile(session, outFile, password);
    if (saved.status != SaveStatus::Saved) {
        err << "quillmark-cli: " << outFile << ": " << saved.failure << '\n';
        return exit_code::kCannotWrite;
    }
    out << saved.path << '\n';
    return exit_code::kOk;
}

int RunDocument(const CommonOptions& options, const std::string& kind, const std::string& file,
                const std::string& outFile, std::ostream& out, std::ostream& err) {
    Session session;
    session.dataPath = options.dataPath;
    TerminalDialogs dialogs(options.passwordFromStdin);
    if (const int status = OpenCase(session, dialogs, file, err); status != exit_code::kOk) return status;

    CapturingViewer viewer;
    if (kind == "form1") {
        GenerateWorksheetForm1(session, viewer, dialogs);
    } else if (kind == "form2") {
        GenerateWorksheetForm2(session, viewer, dialogs);
    } else if (kind == "cover") {
        GenerateCoverPage(session, viewer, dialogs);
    } else if (kind == "affidavit") {
        GenerateFinancialAffidavit(session, viewer, dialogs);
    } else if (kind == "analysis") {
        GenerateAnalysis(session, viewer, dialogs);
    } else {
        err << "quillmark-cli: unknown document kind '" << kind
            << "' (form1, form2, cover, affidavit, analysis)\n";
        return exit_code::kUsage;
    }
    if (viewer.loadedPath.empty()) {
        err << "quillmark-cli: the document could not be produced\n";
        return exit_code::kCannotWrite;
    }
    if (outFile.empty()) {
        out << viewer.loadedPath << '\n';
        return exit_code::kOk;
    }
    const std::string text = ReadWhole(viewer.loadedPath);
    std::error_code ec;
    fs::remove(viewer.loadedPath, ec);  // the user asked for the document elsewhere
    if (outFile == "-") {
        out << text;
        return exit_code::kOk;
    }
    std::ofstream target(outFile, std::ios::binary | std::ios::trunc);
    target << text;
    target.close();
    if (!target) {
        err << "quillmark-cli: " << outFile << ": cannot be written\n";
        return exit_code::kCannotWrite;
    }
    return exit_code::kOk;
}

int RunMissing(const CommonOptions& options, const std::string& file, std::ostream& out,
               std::ostream& err) {
    Session session;
    session.dataPath = options.dataPath;
    TerminalDialogs dialogs(options.passwordFromStdin);
    if (const int status = OpenCase(session, dialogs, file, err); status != exit_code::kOk) return status;
    out << BuildMissingInformationReport(session.caseRecord, session.results).text << '\n';
    return exit_code::kOk;
}

}  // namespace qm::cli

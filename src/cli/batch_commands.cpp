/*
 * Runs calc or document over a list of case arguments with one CaseOpener, opening each case in a
 * fresh Session. A case whose argument already carries a problem, or that fails to open or
 * produce, is reported on err and skipped, and BatchStatus keeps the first failing status as the
 * batch's exit status. The calc batch writes one compact JSON line per case to out; the document
 * batch writes one RTF file per case into the output folder and refuses a second case whose target
 * file name repeats.
 */
#include "cli/batch_commands.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>

#include <QJsonDocument>
#include <QJsonObject>

#include "app/session/session.h"
#include "cli/case_opening.h"
#include "cli/document_kinds.h"
#include "cli/document_output.h"
#include "cli/results_json.h"
#include "text/safe_file_replace.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMessagePrefix = "quillmark-cli: ";

// The exit status of a batch: the first failure's, kOk when none failed.
class BatchStatus {
public:
    // Only the first non-kOk status is kept; kOk records never change it, and later failures are
    // ignored.
    void Record(int status) {
        if (status_ == exit_code::kOk) status_ = status;
    }
    int status() const { return status_; }

private:
    int status_ = exit_code::kOk;
};

// A failure of one case: on standard error as a single file's would be, and
// its text without the program's prefix for the JSON line.
std::string Report(std::ostream& err, const std::string& message) {
    // The message is returned without the prefix so the caller can put the same text into the JSON
    // line.
    err << kMessagePrefix << message << '\n';
    return message;
}

// OpenCase's message for the JSON line: its lines without prefix and line end.
std::string WithoutPrefix(std::string text) {
    std::string plain;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line loses the prefix only when it starts with it; lines are joined with "; ", so
        // "quillmark-cli: a" and "quillmark-cli: b" become "a; b".
        if (line.starts_with(kMessagePrefix)) line.erase(0, std::string_view(kMessagePrefix).size());
        if (!plain.empty()) plain += "; ";
        plain += line;
    }
    return plain;
}

void WriteJsonLine(std::ostream& out, const QJsonObject& object) {
    // Compact mode keeps the object on one line, so each case is exactly one line of out.
    out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

QJsonObject FailureLine(const std::string& file, const std::string& message, int status) {
    QJsonObject line;
    line.insert("file", QString::fromStdString(file));
    line.insert("error", QString::fromStdString(message));
    line.insert("status", status);
    return line;
}

}  // namespace

int RunCalcBatch(const CommonOptions& options, const std::vector<CaseArgument>& cases, std::ostream& out,
                 std::ostream& err) {
    CaseOpener opener(options);  // one password asked for the whole batch
    BatchStatus batch;
    for (const CaseArgument& c : cases) {
        if (!c.problem.empty()) {
            // A problem found while expanding the arguments, such as a folder holding no client
            // file, counts as kCannotOpen.
            WriteJsonLine(out, FailureLine(c.path, Report(err, c.path + ": " + c.problem), exit_code::kCannotOpen));
            batch.Record(exit_code::kCannotOpen);
            continue;
        }
        // A fresh session per case, so no value of an earlier case carries over.
        Session session;
        std::ostringstream problem;
        // The opener's message goes to err as written; only the JSON line has the prefix stripped.
        if (const int status = opener.Open(c.path, session, problem); status != exit_code::kOk) {
            err << problem.str();
            WriteJsonLine(out, FailureLine(c.path, WithoutPrefix(problem.str()), status));
            batch.Record(status);
            continue;
        }
        QJsonObject line = ResultsToJson(session);
        // Inserted after the results, so it replaces any "file" key the results held.
        line.insert("file", QString::fromStdString(c.path));
        WriteJsonLine(out, line);
    }
    out.flush();
    return batch.status();
}

int RunDocumentBatch(const CommonOptions& options, const std::string& kind,
                     const std::vector<CaseArgument>& cases, const std::string& outDir, std::ostream& out,
                     std::ostream& err) {
    // An unknown kind ends the batch with kUsage before any folder is created.
    const std::optional<DocumentKind> documentKind = ParseDocumentKind(kind, err);
    if (!documentKind) return exit_code::kUsage;
    std::error_code ec;
    // Whether or not an error is reported here, the folder check below decides, so an existing
    // folder passes.
    fs::create_directories(outDir, ec);
    if (!fs::is_directory(outDir)) {
        Report(err, outDir + ": cannot be created" + (ec ? ": " + ec.message() : std::string()));
        return exit_code::kCannotWrite;
    }

    CaseOpener opener(options);
    BatchStatus batch;
    std::set<fs::path> written;  // two cases of the same name must not share one document
    for (const CaseArgument& c : cases) {
        if (!c.problem.empty()) {
            Report(err, c.path + ": " + c.problem);
            batch.Record(exit_code::kCannotOpen);
            continue;
        }
        // Example: "cases/hartley.qmk" with kind "form1" gives outDir/hartley-form1.rtf; only the
        // stem is used, so cases of the same name in different folders map to the same target.
        const fs::path target = fs::path(outDir) / (fs::path(c.path).stem().string() + "-" + kind + ".rtf");
        if (written.contains(target)) {
            Report(err, c.path + ": " + target.string() + " already holds the document of another file of this batch");
            batch.Record(exit_code::kCannotWrite);
            continue;
        }
        const int status = ProduceCaseDocument(opener, *documentKind, c.path,
                                               BatchFileOutput(target.string(), out, err), err, c.path);
        batch.Record(status);
        // Only a written document reserves its target, so a failed case does not block a later
        // case of the same name.
        if (status == exit_code::kOk) written.insert(target);
    }
    // Flushed once after all cases rather than after each file.
    FlushFileSystemToDisk(outDir);
    out.flush();
    return batch.status();
}

}  // namespace qm::cli

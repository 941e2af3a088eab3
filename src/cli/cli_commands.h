// The commands of quillmark-cli, each run on an already parsed command line.
// They return the process's exit status and write results to `out`, problems
// to `err`.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "case/tax_rule_set.h"

namespace qm::cli {

namespace exit_code {
inline constexpr int kOk = 0;
inline constexpr int kUsage = 1;
inline constexpr int kCannotOpen = 2;   // missing, foreign, damaged or locked client file
inline constexpr int kTables = 3;       // a table of the data folder cannot be read
inline constexpr int kCannotWrite = 4;  // an output file cannot be written
}  // namespace exit_code

struct CommonOptions {
    std::string dataPath;
    bool passwordFromStdin = false;
    // --tax-rules: computes every case by these rules, whatever its file holds.
    std::optional<TaxRuleSet> taxRules;
};

int RunCalc(const CommonOptions& options, const std::string& file, bool json, std::ostream& out,
            std::ostream& err);

int RunNew(const CommonOptions& options, const std::string& file, bool force, std::ostream& out,
           std::ostream& err);

int RunConvert(const CommonOptions& options, const std::string& in, const std::string& outFile,
               bool force, std::ostream& out, std::ostream& err);

// kind: form1, form2, cover, affidavit, analysis. `outFile` empty: deliver to
// the data folder and print the path; "-": standard output. The other outputs
// (PDF, a batch's folder) are in document_output.h.
int RunDocument(const CommonOptions& options, const std::string& kind, const std::string& file,
                const std::string& outFile, std::ostream& out, std::ostream& err);

int RunMissing(const CommonOptions& options, const std::string& file, std::ostream& out,
               std::ostream& err);

// The data folder used when --data is not given: the source tree's data for
// the program of a build tree, else the data of the installation it belongs
// to (read-only there: documents then need -o or --out-dir).
std::string DefaultDataPath();

}  // namespace qm::cli

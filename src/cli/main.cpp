// quillmark-cli: the core of the program for scripts and the terminal.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/batch_commands.h"
#include "cli/case_arguments.h"
#include "cli/cli_commands.h"
#include "cli/document_output.h"
#include "cli/tables_command.h"
#include "cli/tax_rules_option.h"
#include "pdf/document_pdf.h"

namespace {

using namespace qm::cli;

// Prints the problem (if any) and a blank line, then the whole help text, all on standard error.
// It always returns kUsage; with a null `problem` only the help is printed.
int Usage(const QCommandLineParser& parser, const char* problem = nullptr) {
    if (problem) std::cerr << "quillmark-cli: " << problem << "\n\n";
    std::cerr << parser.helpText().toStdString();
    return exit_code::kUsage;
}

// Whether the raw arguments ask for a PDF, before any application exists.
bool WantsPdf(int argc, char* argv[]) {
    // The raw argv must be scanned because the kind of application has to be chosen before any
    // parser exists. The scan matches "--pdf" alone and "--pdf=..." from argv[1] on; for example
    // `--pdf=out.pdf` matches through strncmp on its first six characters.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Everything but a PDF runs on the lighter core application.
    const std::unique_ptr<QCoreApplication> application =
        WantsPdf(argc, argv) ? qm::MakePdfApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // The unique_ptr keeps whichever application was made alive until main returns; `app` is just
    // a shorter name for it.
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName("quillmark-cli");
    QCoreApplication::setApplicationVersion("2004");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Quillmark 2004 child support calculations, client files and court documents.\n\n"
        "Commands:\n"
        "  calc FILE                    open a client file, print the monthly support and net incomes\n"
        "  calc --json FILE|DIR...      the results of many files, one JSON object a line\n"
        "  new FILE                     write the client file of a new case\n"
        "  convert IN OUT               read any client file layout, write the current one\n"
        "  document KIND FILE           produce a document: form1, form2, cover, affidavit, analysis\n"
        "  document KIND FILE --pdf OUT\n"
        "                               the document as PDF, drawn by the program's own viewer\n"
        "  document KIND FILE|DIR... --out-dir DIR\n"
        "                               one document per client file into DIR\n"
        "  missing FILE                 print the missing-information report\n"
        "  tables                       check every table of the data folder, one line a problem\n\n"
        "calc, document and missing compute each case by the tax rules its file holds (the program's\n"
        "own unless the case chose the 2004 law as published); --tax-rules overrides the file.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataOption("data", "Data folder with the tables (default: the installed data).", "DIR");
    const QCommandLineOption jsonOption("json", "calc: print every result as one JSON object.");
    const QCommandLineOption outOption(QStringList{"o", "output"},
                                       "document: write the RTF here ('-' for standard output).", "OUT");
    const QCommandLineOption stdinPasswordOption(
        "password-stdin", "Read the password of a protected file from the first line of standard input.");
    const QCommandLineOption outDirOption(
        "out-dir", "document: write one document per client file into this folder.", "DIR");
    const QCommandLineOption pdfOption("pdf", "document: write the document as PDF here.", "OUT");
    const QCommandLineOption forceOption("force", "new, convert: replace an existing output file.");
    const QCommandLineOption taxRulesOption(
        "tax-rules",
        "calc, document, missing: compute the taxes by the program's own rules ('program') or by the "
        "2004 law as published ('law'), whatever the client file holds.",
        "program|law");
    parser.addOptions(
        {dataOption, jsonOption, outOption, outDirOption, pdfOption, stdinPasswordOption, forceOption, taxRulesOption});
    parser.addPositionalArgument("command", "calc, new, convert, document, missing or tables.");
    // Qt's process() handles --help and --version itself and ends the program on them or on an
    // unknown option, so the code below sees only a valid option set.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) return Usage(parser, "no command given");
    const QString command = args.first();
    // QStringList::value returns an empty string past the end, so `arg(i)` gives "" rather than
    // failing for a missing argument.
    auto arg = [&](int i) { return args.value(i).toStdString(); };

    CommonOptions options;
    // DefaultDataPath is computed only when --data is absent.
    options.dataPath = parser.isSet(dataOption) ? parser.value(dataOption).toStdString() : DefaultDataPath();
    options.passwordFromStdin = parser.isSet(stdinPasswordOption);
    const bool force = parser.isSet(forceOption);
    // --tax-rules is rejected for other commands before its value is looked at, so `new
    // --tax-rules x` reports the wrong command, not the bad value.
    if (parser.isSet(taxRulesOption)) {
        if (command != "calc" && command != "document" && command != "missing") {
            return Usage(parser, "--tax-rules goes with calc, document or missing");
        }
        options.taxRules = ParseTaxRulesName(parser.value(taxRulesOption).toStdString());
        if (!options.taxRules) {
            const std::string problem =
                "--tax-rules takes 'program' or 'law', not '" + parser.value(taxRulesOption).toStdString() + "'";
            return Usage(parser, problem.c_str());
        }
    }

    // Folders and files named after the command (and the kind of document).
    auto cases = [&](int first) {
        // Every positional argument from `first` to the end, in the order given; for document,
        // index 1 is the kind, so the files start at 2.
        std::vector<std::string> files;
        for (int i = first; i < args.size(); ++i) files.push_back(arg(i));
        return files;
    };

    // A single file that is not a folder goes to RunCalc, where --json only changes the format.
    // Several files or a folder need --json and go to the batch with the arguments expanded. For
    // example, `calc a.qmk b.qmk` without --json is a usage error.
    if (command == "calc" && args.size() >= 2) {
        const std::vector<std::string> files = cases(1);
        if (!IsBatch(files)) return RunCalc(options, files.front(), parser.isSet(jsonOption), std::cout, std::cerr);
        if (!parser.isSet(jsonOption)) return Usage(parser, "calc: several files or a folder need --json");
        return RunCalcBatch(options, ExpandCaseArguments(files), std::cout, std::cerr);
    }
    // new, convert, missing and tables take exact argument counts. Extra or missing arguments fall
    // through to the final usage message.
    if (command == "new" && args.size() == 2) return RunNew(options, arg(1), force, std::cout, std::cerr);
    if (command == "convert" && args.size() == 3) {
        return RunConvert(options, arg(1), arg(2), force, std::cout, std::cerr);
    }
    if (command == "document" && args.size() >= 3) {
        const std::vector<std::string> files = cases(2);
        // --out-dir takes precedence over the other document options and cannot be combined with
        // -o or --pdf. It accepts single files too, not only batches.
        if (parser.isSet(outDirOption)) {
            if (parser.isSet(outOption) || parser.isSet(pdfOption)) {
                return Usage(parser, "document: --out-dir goes with neither -o nor --pdf");
            }
            return RunDocumentBatch(options, arg(1), ExpandCaseArguments(files),
                                    parser.value(outDirOption).toStdString(), std::cout, std::cerr);
        }
        // Without --out-dir only one plain file is accepted.
        if (IsBatch(files)) return Usage(parser, "document: several files or a folder need --out-dir DIR");
        if (parser.isSet(pdfOption)) {
            if (parser.isSet(outOption)) return Usage(parser, "document: give either -o or --pdf");
            // This is the path WantsPdf looked ahead for when main chose the application, since
            // drawing the PDF needs the application MakePdfApplication builds.
            const DocumentOutput pdf =
                PdfOutput(parser.value(pdfOption).toStdString(), qm::WriteDocumentPdf, std::cout, std::cerr);
            return RunDocument(options, arg(1), files.front(), pdf, std::cerr);
        }
        // Without -o the value is empty, which RunDocument treats as delivery to the data folder.
        return RunDocument(options, arg(1), files.front(), parser.value(outOption).toStdString(), std::cout,
                           std::cerr);
    }
    if (command == "missing" && args.size() == 2) return RunMissing(options, arg(1), std::cout, std::cerr);
    if (command == "tables" && args.size() == 1) return RunTables(options, std::cout, std::cerr);
    // Also reached by a bare `calc` or `document` with too few arguments.
    return Usage(parser, "unknown command or wrong number of arguments");
}

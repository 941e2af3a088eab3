/*
 * Tests the command-line commands: calc, document, tables, new, convert and missing, plus the
 * batch versions of calc and document. Each command writes to string streams and returns an exit
 * code. The expected figures come from opening the same client file through the program's own open
 * path, so command output must agree with what the program shows. Each test gets its own copy of
 * the data folder and an empty work folder, so tests can damage tables or write files without
 * affecting one another.
 */
#include "cli/cli_commands.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "calc/calc_results.h"
#include "calc/results_fields.h"
#include "app/session/reset_case.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "cli/batch_commands.h"
#include "cli/case_arguments.h"
#include "cli/tables_command.h"
#include "files/password_digest.h"
#include "app/file_panel/client_file_open.h"
#include "files/client_file_writer.h"
#include "text/data_folder.h"
#include "support/refundable_credit_case.h"
#include "support/scripted_dialogs.h"
#include "support/table_damage.h"
#include "support/temp_folder.h"

namespace qm::cli {
namespace {

using testing::DataFolderCopy;
using testing::TempFolder;

// Example cases from the source tree. The Okafor file has split custody on and the Hartley file
// does not, as the JSON test below relies on.
const std::string kHartley = std::string(QM_TEST_SOURCE_DIR) + "/examples/hartley-two-children.qmk";
const std::string kOkafor = std::string(QM_TEST_SOURCE_DIR) + "/examples/okafor-split-custody.qmk";

// Status stays -1 unless the command returned a value.
struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Feeds standard input for --password-stdin while a command runs.
class StdinText {
public:
    // input_ is declared before saved_, so it is built before its buffer is handed to std::cin.
    // The object must live until the command has read the password, which is why the tests scope
    // it in blocks.
    explicit StdinText(const std::string& text) : input_(text), saved_(std::cin.rdbuf(input_.rdbuf())) {}
    ~StdinText() { std::cin.rdbuf(saved_); }

private:
    std::istringstream input_;
    std::streambuf* saved_;
};

class CliTest : public ::testing::Test {
protected:
    DataFolderCopy data;
    TempFolder work;

    // The aggregate holds the data-folder copy and whether the password is read from standard
    // input.
    CommonOptions Options(bool passwordFromStdin = false) const { return {data.str(), passwordFromStdin}; }

    // The command is any callable taking the out and err streams and returning the exit status.
    // Both streams are captured in full after it returns.
    template <typename Command>
    CommandRun Capture(Command command) {
        std::ostringstream out;
        std::ostringstream err;
        CommandRun run;
        run.status = command(out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // The session as the program has it after opening `path`.
    Session OpenedAsTheProgramDoes(const std::string& path) {
        Session session;
        session.dataPath = data.str();
        testing::ScriptedDialogs dialogs;
        EXPECT_EQ(OpenClientFileAt(session, dialogs, path).status, OpenStatus::Opened);
        return session;
    }

    // A client file of a new case whose password line holds `passwordLine`.
    std::string WriteCase(const std::string& name, const std::string& passwordLine) {
        Session session;
        session.dataPath = data.str();
        ResetCase(session);
        session.caseRecord.parent(Party::NC).name = "Pat Doe";
        session.caseRecord.parent(Party::NC).wageIncome = "41000.00";
        return work.write(name, ComposeClientFile(session.caseRecord, session.results, passwordLine));
    }
};

// The printed amount must equal the display text the program's session holds for the same file.
TEST_F(CliTest, CalcPrintsTheAmountAndNetIncomesTheProgramShows) {
    const Session expected = OpenedAsTheProgramDoes(kHartley);
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(), kHartley, false, o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    EXPECT_NE(run.out.find("Monthly Support Amount: " + expected.display.supportAmountText + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("noncustodial parent (Daniel Hartley): "), std::string::npos);
    EXPECT_NE(run.out.find("custodial parent (Megan Hartley): "), std::string::npos);
}

TEST_F(CliTest, JsonHoldsEveryResultFieldAndTheSplitWhenOn) {
    const Session expected = OpenedAsTheProgramDoes(kOkafor);
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(), kOkafor, true, o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    for (const char* party : {"NC", "C"}) {
        const QJsonObject o = root.value(party).toObject();
        int fields = 0;
        ForEachPartyResult(
            expected.results.of(party == std::string("NC") ? Party::NC : Party::C),
            [&](std::string_view name, const ResultValue& v) {
                ++fields;
                EXPECT_DOUBLE_EQ(o.value(QString::fromUtf8(name.data(), name.size())).toDouble(-1), v) << name;
            },
            [&](std::string_view name, const std::string& text) {
                ++fields;
                EXPECT_EQ(o.value(QString::fromUtf8(name.data(), name.size())).toString().toStdString(), text);
            });
        // Every result, and the refundable credit of the 2004 law (none by the
        // program's own rules).
        EXPECT_EQ(o.size(), fields + 1);
        EXPECT_EQ(o.value("additionalChildTaxCredit").toDouble(-1), 0.0);
    }
    EXPECT_EQ(root.value("taxRules").toString(), QStringLiteral("program"));
    const QJsonObject caseValues = root.value("case").toObject();
    EXPECT_EQ(caseValues.value("display").toString().toStdString(), expected.display.supportAmountText);
    EXPECT_DOUBLE_EQ(caseValues.value("guidelineSupport").toDouble(), expected.results.guidelineSupport);
    EXPECT_TRUE(caseValues.contains("beyondGuidelinesText"));
    const QJsonObject split = root.value("split").toObject();
    EXPECT_EQ(split.value("splitPayer").toString().toStdString(), expected.caseRecord.split.splitPayer);
    EXPECT_EQ(split.value("splitNetSupportText").toString().toStdString(),
              expected.caseRecord.split.splitNetSupportText);

    // Hartley has no split custody, so its JSON has no "split" key.
    const CommandRun plain = Capture([&](auto& o, auto& e) { return RunCalc(Options(), kHartley, true, o, e); });
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(plain.out)).object().contains("split"));
}

// The refundable credit case, with the parents named as the documents ask.
Session RefundableCreditCase(const std::string& dataPath) {
    Session session;
    session.dataPath = dataPath;
    ResetCase(session);
    testing::FillRefundableCreditCase(session.caseRecord);
    session.caseRecord.parent(Party::NC).name = "Pat Doe";
    session.caseRecord.parent(Party::C).name = "Lee Doe";
    return session;
}

QJsonObject JsonOf(const CommandRun& run) { return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object(); }

// The case at `path` as the program computes it by `rules`.
Session ComputedBy(const std::string& path, const std::string& dataPath, TaxRuleSet rules) {
    Session session;
    session.dataPath = dataPath;
    testing::ScriptedDialogs dialogs;
    EXPECT_EQ(OpenClientFileAt(session, dialogs, path).status, OpenStatus::Opened);
    session.caseRecord.taxRuleSet = rules;
    RunCalculationPass(session);
    RefreshSplitCustody(session);
    return session;
}

// Four combinations are checked. With no flag, the file's stored rule set is used. A flag
// overrides it in either direction, and "taxRules" reports "program" or "law". The credit is
// positive under Law2004 and zero under Program.
TEST_F(CliTest, TaxRulesComeFromTheFileUnlessTheCommandLineNamesThem) {
    Session lawCase = RefundableCreditCase(data.str());
    lawCase.caseRecord.taxRuleSet = TaxRuleSet::Law2004;
    const std::string lawFile = work.write("law.qmk", ComposeClientFile(lawCase.caseRecord, lawCase.results));
    const std::string programFile =
        work.write("program.qmk", ComposeClientFile(RefundableCreditCase(data.str()).caseRecord, {}));

    struct Case {
        const std::string* file;
        std::optional<TaxRuleSet> flag;
        TaxRuleSet computedBy;
        const char* name;
    };
    for (const Case& c : {Case{&programFile, std::nullopt, TaxRuleSet::Program, "program"},
                          Case{&lawFile, std::nullopt, TaxRuleSet::Law2004, "law"},
                          Case{&programFile, TaxRuleSet::Law2004, TaxRuleSet::Law2004, "law"},
                          Case{&lawFile, TaxRuleSet::Program, TaxRuleSet::Program, "program"}}) {
        CommonOptions options = Options();
        options.taxRules = c.flag;
        const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(options, *c.file, true, o, e); });
        ASSERT_EQ(run.status, exit_code::kOk) << run.err;
        const QJsonObject root = JsonOf(run);
        EXPECT_EQ(root.value("taxRules").toString().toStdString(), c.name) << *c.file;
        const Session expected = ComputedBy(*c.file, data.str(), c.computedBy);
        const double credit = expected.results.of(Party::C).additionalChildTaxCredit;
        EXPECT_DOUBLE_EQ(root.value("C").toObject().value("additionalChildTaxCredit").toDouble(-1), credit);
        EXPECT_DOUBLE_EQ(root.value("C").toObject().value("netMonthlyIncome").toDouble(-1),
                         expected.results.of(Party::C).netMonthlyIncome);
        EXPECT_EQ(root.value("case").toObject().value("display").toString().toStdString(),
                  expected.display.supportAmountText);
        if (c.computedBy == TaxRuleSet::Law2004) {
            EXPECT_GT(credit, 0.0);
        } else {
            EXPECT_EQ(credit, 0.0);
        }
    }

    // Documents and batches follow the flag the same way.
    CommonOptions law = Options();
    law.taxRules = TaxRuleSet::Law2004;
    // "-" sends each document to standard output. Only the Law2004 run may mention the credit.
    for (const char* kind : {"form1", "form2", "analysis"}) {
        const CommandRun byLaw =
            Capture([&](auto& o, auto& e) { return RunDocument(law, kind, programFile, "-", o, e); });
        ASSERT_EQ(byLaw.status, exit_code::kOk) << byLaw.err;
        EXPECT_NE(byLaw.out.find("Additional Child Tax Credit"), std::string::npos) << kind;
        const CommandRun byProgram =
            Capture([&](auto& o, auto& e) { return RunDocument(Options(), kind, programFile, "-", o, e); });
        EXPECT_EQ(byProgram.out.find("Additional Child Tax Credit"), std::string::npos) << kind;
    }
    // The batch prints one JSON line per case, and each must report the law rules from the flag.
    const CommandRun batch = Capture([&](auto& o, auto& e) {
        return RunCalcBatch(law, ExpandCaseArguments({programFile, kHartley}), o, e);
    });
    ASSERT_EQ(batch.status, exit_code::kOk) << batch.err;
    std::istringstream lines(batch.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object().value("taxRules").toString(),
                  QStringLiteral("law"));
    }
    EXPECT_EQ(count, 2);
    const std::string outDir = work.file("documents");
    const CommandRun documents = Capture([&](auto& o, auto& e) {
        return RunDocumentBatch(law, "form1", ExpandCaseArguments({programFile}), outDir, o, e);
    });
    ASSERT_EQ(documents.status, exit_code::kOk) << documents.err;
    // Batch documents are named after the case file's stem and the kind: "program" with "form1"
    // gives program-form1.rtf.
    EXPECT_NE(work.read("documents/program-form1.rtf").find("Additional Child Tax Credit"), std::string::npos);
}

// One unreadable-file case for the parameterised test.
struct BadFileCase {
    const char* name;
    std::string bytes;  // empty: the file is not there
    const char* expectedText;
};

class CliBadFileTest : public CliTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(CliBadFileTest, SaysWhatIsWrongAndFails) {
    const BadFileCase& c = GetParam();
    // Empty bytes stand for a file that was never written.
    const std::string path = c.bytes.empty() ? work.file("absent.qmk") : work.write("case.qmk", c.bytes);
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(), path, false, o, e); });
    EXPECT_EQ(run.status, exit_code::kCannotOpen);
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.expectedText), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// count CR LF lines: the given first line, then lines of "x".
std::string Lines(int count, const std::string& first) {
    std::string bytes = first + "\r\n";
    for (int i = 1; i < count; ++i) bytes += "x\r\n";
    return bytes;
}

// Each file must fail with kCannotOpen, name its path on the error stream and print nothing. The
// lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Files, CliBadFileTest,
    ::testing::Values(BadFileCase{"Missing", "", "no such file"},
                      BadFileCase{"UnknownMarker", Lines(808, "WQMK05"), "not a client file"},
                      BadFileCase{"SmallLetterMarker", Lines(808, "wqmk04"), "not a client file"},
                      BadFileCase{"DosFile", Lines(235, "WQMK04"), "DOS program"},
                      BadFileCase{"Truncated", Lines(300, "WQMK04"), "damaged file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The digest of the password is stored. Only the exact text opens the file, so the comparison is
// case-sensitive. The rejected guess must not appear in the error text.
TEST_F(CliTest, PasswordFromStandardInput) {
    const std::string path = WriteCase("locked.qmk", *MakePasswordDigest("Tr1cky pass"));
    {
        StdinText input("Tr1cky pass\n");
        const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(true), path, false, o, e); });
        EXPECT_EQ(run.status, exit_code::kOk) << run.err;
    }
    {
        StdinText input("tr1cky pass\n");
        const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(true), path, false, o, e); });
        EXPECT_EQ(run.status, exit_code::kCannotOpen);
        EXPECT_NE(run.err.find("wrong password"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("tr1cky"), std::string::npos) << "the password must never be echoed";
    }
}

// A missing table gives kTables, and the message names both the file and the data folder.
TEST_F(CliTest, MissingTablesNameTheFileAndTheFolder) {
    std::filesystem::remove(data.file("qmknoc2."));
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(), kHartley, false, o, e); });
    EXPECT_EQ(run.status, exit_code::kTables);
    EXPECT_NE(run.err.find("qmknoc2."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(data.str()), std::string::npos) << run.err;
}

// Records 1 to 60, fields 2 to 11 are all overwritten. 1e308 is finite, so the failure comes from
// the 0-to-100 range check and is reported at the first cell, record 1 column 2. Both text and
// JSON output must print nothing.
TEST_F(CliTest, PercentageTableOfHugeNumbersGivesNoFigure) {
    // Every cell of the two-children table reads 1e308.
    std::string table = data.read("qmknoc2.");
    for (int line = 1; line <= 60; ++line) {
        for (int field = 2; field <= 11; ++field) table = testing::WithField(table, line, field, "1e308");
    }
    data.write("qmknoc2.", table);
    for (const bool json : {false, true}) {
        const CommandRun run =
            Capture([&](auto& o, auto& e) { return RunCalc(Options(), kHartley, json, o, e); });
        EXPECT_EQ(run.status, exit_code::kTables);
        EXPECT_EQ(run.out, "") << "no figure may come from a damaged table";
        EXPECT_NE(run.err.find("\"qmknoc2.\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("record 1, column 2: the percentage 1e+308 is outside 0 to 100"), std::string::npos)
            << run.err;
    }
}

// This runs against DefaultDataPath itself, not the copy, so it checks the tables that ship.
TEST_F(CliTest, TablesOfTheShippedDataAreSound) {
    const CommonOptions shipped{DefaultDataPath(), false};
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunTables(shipped, o, e); });
    EXPECT_EQ(run.status, exit_code::kOk) << run.out;
    EXPECT_EQ(run.out, "The tables of " + DefaultDataPath() + " are sound.\n");
    EXPECT_EQ(run.err, "");
}

// Each problem is listed on standard output, in the order shown. The error stream gets one summary
// line with the count.
TEST_F(CliTest, TablesListsEachProblemAndFails) {
    testing::DamageField(data.file("qmknoc2."), 12, 3, "250");
    testing::DamageField(data.file("qmk7#2.txt"), 20, 4, "inf");
    std::filesystem::remove(data.file("qmksrtx.txt"));
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunTables(Options(), o, e); });
    EXPECT_EQ(run.status, exit_code::kTables);
    EXPECT_EQ(run.out,
              "qmknoc2., record 12, column 3: the percentage 250 is outside 0 to 100\n"
              "qmk7#2.txt, record 20, column 4: \"inf\" is not a finite number\n"
              "qmksrtx.txt: the file was not found\n");
    EXPECT_EQ(run.err, "quillmark-cli: 3 problems in the tables of " + data.str() + "\n");
}

// The file must have 808 lines and begin with "WQMK04" and CR LF. An existing file is refused with
// kCannotWrite and left untouched unless the overwrite flag is true. Overwriting then writes the
// same bytes as the first run.
TEST_F(CliTest, NewWritesANewCaseAndNeverReplacesAFileUnasked) {
    const std::string path = work.file("new.qmk");
    CommandRun run = Capture([&](auto& o, auto& e) { return RunNew(Options(), path, false, o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    const std::string bytes = work.read("new.qmk");
    EXPECT_EQ(SplitLines(bytes).size(), 808u);
    EXPECT_EQ(bytes.substr(0, 8), "WQMK04\r\n");

    work.write("new.qmk", "keep me");
    run = Capture([&](auto& o, auto& e) { return RunNew(Options(), path, false, o, e); });
    EXPECT_EQ(run.status, exit_code::kCannotWrite);
    EXPECT_EQ(work.read("new.qmk"), "keep me");
    run = Capture([&](auto& o, auto& e) { return RunNew(Options(), path, true, o, e); });
    EXPECT_EQ(run.status, exit_code::kOk);
    EXPECT_EQ(work.read("new.qmk"), bytes);
}

// After conversion the line at index 782 holds a digest and not the typed text, and index 1 still
// holds the noncustodial parent's name. The converted file must open with the same password.
TEST_F(CliTest, ConvertKeepsAProtectedFileProtectedWithADigest) {
    // An earlier version stored the password as typed.
    const std::string in = WriteCase("typed.qmk", "Secret1");
    const std::string out = work.file("converted.qmk");
    {
        StdinText input("Secret1\n");
        const CommandRun run = Capture([&](auto& o, auto& e) { return RunConvert(Options(true), in, out, false, o, e); });
        ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    }
    const std::vector<std::string> lines = SplitLines(work.read("converted.qmk"));
    ASSERT_GE(lines.size(), 783u);
    EXPECT_TRUE(IsPasswordDigest(lines[782]));
    EXPECT_EQ(lines[782].find("Secret1"), std::string::npos);
    EXPECT_EQ(lines[1], "Pat Doe");
    StdinText input("Secret1\n");
    const CommandRun reopened = Capture([&](auto& o, auto& e) { return RunCalc(Options(true), out, false, o, e); });
    EXPECT_EQ(reopened.status, exit_code::kOk) << reopened.err;
}

// "-" writes the RTF to standard output and leaves no temporary file. An empty output path writes
// "~form1.tmp" into the data folder and prints its path. An unknown kind is a usage error that
// names the kind.
TEST_F(CliTest, DocumentToStandardOutputOrIntoTheDataFolder) {
    CommandRun run = Capture([&](auto& o, auto& e) { return RunDocument(Options(), "cover", kHartley, "-", o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    EXPECT_EQ(run.out.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(run.out.find("MEGAN HARTLEY"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.file("~Cover_Page.tmp"))) << "-o leaves no temporary file";

    run = Capture([&](auto& o, auto& e) { return RunDocument(Options(), "form1", kHartley, "", o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    EXPECT_EQ(run.out, JoinDataPath(data.str(), "~form1.tmp") + "\n");
    EXPECT_TRUE(std::filesystem::exists(data.file("~form1.tmp")));

    run = Capture([&](auto& o, auto& e) { return RunDocument(Options(), "form9", kHartley, "-", o, e); });
    EXPECT_EQ(run.status, exit_code::kUsage);
    EXPECT_NE(run.err.find("form9"), std::string::npos);
}

// Names of the temporary documents ("~*.tmp") in a folder.
std::vector<std::string> TemporaryDocuments(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("~") && name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

// The older file is longer than nothing, so the check on the ending proves it was cut short, not
// overwritten in part. The stale temporary file must be the only one in the data folder, with its
// content unchanged.
TEST_F(CliTest, OutputFileNeverPassesThroughTheDataFolderAndIsReplacedWhole) {
    data.write("~form1.tmp", "left by an earlier run");
    const std::string out = work.write("form1.rtf", "an older copy, much longer than nothing at all");
    const CommandRun run =
        Capture([&](auto& o, auto& e) { return RunDocument(Options(), "form1", kHartley, out, o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    const std::string written = work.read("form1.rtf");
    EXPECT_EQ(written.rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(written.ends_with("} \r\n\r\n")) << "the document, then CR LF, and nothing of the older copy";
    EXPECT_EQ(TemporaryDocuments(data.str()), std::vector<std::string>{"~form1.tmp"});
    EXPECT_EQ(data.read("~form1.tmp"), "left by an earlier run");
}

// The occupied name is left alone. The new document gets a name starting "~Cover_Page_at_", and
// its path is printed with a trailing newline that is stripped here.
TEST_F(CliTest, DeliveryToTheDataFolderLeavesAnotherRunsFileAlone) {
    data.write("~Cover_Page.tmp", "another client's cover page");
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunDocument(Options(), "cover", kHartley, "", o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    const std::string path = run.out.substr(0, run.out.size() - 1);
    EXPECT_NE(path, data.file("~Cover_Page.tmp"));
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("~Cover_Page_at_"));
    EXPECT_NE(ReadFileBytes(path).value_or("").find("MEGAN HARTLEY"), std::string::npos);
    EXPECT_EQ(data.read("~Cover_Page.tmp"), "another client's cover page");
}

// A folder of cases as a unit keeps them: two good files in a subfolder, a
// damaged one, a file of another kind that is not searched.
class CliBatchTest : public CliTest {
protected:
    // Two readable cases, one of them in a subfolder, a damaged file and a non-case file. The
    // search must skip notes.txt.
    void SetUp() override {
        std::filesystem::create_directories(work.path() / "cases" / "2004");
        std::filesystem::copy_file(kHartley, work.path() / "cases" / "hartley.qmk");
        std::filesystem::copy_file(kOkafor, work.path() / "cases" / "2004" / "okafor.qmk");
        work.write("cases/damaged.qmk", "WQMK04\r\nonly a line\r\n");
        work.write("cases/notes.txt", "not a case");
    }
    std::string Cases() const { return work.file("cases"); }
    std::vector<CaseArgument> Batch(std::vector<std::string> arguments) const {
        return ExpandCaseArguments(arguments);
    }
};

// Arguments keep their order, and a folder's files come out in path order: okafor in the 2004
// subfolder, then damaged, then hartley. A failed case still gets a JSON line with status and
// error. One failure makes the whole run return kCannotOpen.
TEST_F(CliBatchTest, CalcPrintsOneJsonLinePerCaseAndGoesOnAfterAFailure) {
    const std::string missing = work.file("missing.qmk");
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunCalcBatch(Options(), Batch({missing, Cases()}), o, e);
    });
    EXPECT_EQ(run.status, exit_code::kCannotOpen);
    std::vector<QJsonObject> lines;
    std::istringstream text(run.out);
    for (std::string line; std::getline(text, line);) {
        lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    ASSERT_EQ(lines.size(), 4u) << run.out;
    const std::vector<std::string> files = {missing, work.file("cases/2004/okafor.qmk"),
                                            work.file("cases/damaged.qmk"), work.file("cases/hartley.qmk")};
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(lines[i]["file"].toString().toStdString(), files[i]);
    EXPECT_EQ(lines[0]["status"].toInt(), exit_code::kCannotOpen);
    EXPECT_NE(lines[0]["error"].toString().toStdString().find("no such file"), std::string::npos);
    EXPECT_NE(lines[2]["error"].toString().toStdString().find("damaged file"), std::string::npos);
    EXPECT_NE(run.err.find(missing + ": no such file"), std::string::npos);
    EXPECT_NE(run.err.find("damaged.qmk: damaged file"), std::string::npos);

    // Each case's results are those of the single-file command.
    for (const auto& [line, file] : {std::pair{lines[1], kOkafor}, std::pair{lines[3], kHartley}}) {
        const CommandRun single = Capture([&](auto& o, auto& e) { return RunCalc(Options(), file, true, o, e); });
        QJsonObject expected = QJsonDocument::fromJson(QByteArray::fromStdString(single.out)).object();
        expected.insert("file", line["file"]);
        EXPECT_EQ(line, expected);
    }
}

// Two cases, two newline-ended lines.
TEST_F(CliBatchTest, AllGoodCasesGiveExitStatusZero) {
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunCalcBatch(Options(), Batch({kHartley, kOkafor}), o, e);
    });
    EXPECT_EQ(run.status, exit_code::kOk) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

// The old hartley-form1.rtf is replaced. The damaged case gets no document but sets the exit
// status to kCannotOpen. Only written paths are printed.
TEST_F(CliBatchTest, DocumentsGoIntoTheOutputFolderOnePerCase) {
    const std::string outDir = work.file("out/rtf");
    std::filesystem::create_directories(outDir);
    work.write("out/rtf/hartley-form1.rtf", "last year's worksheet");
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunDocumentBatch(Options(), "form1", Batch({Cases()}), outDir, o, e);
    });
    EXPECT_EQ(run.status, exit_code::kCannotOpen);
    const std::string hartley = outDir + "/hartley-form1.rtf";
    const std::string okafor = outDir + "/okafor-form1.rtf";
    EXPECT_EQ(run.out, okafor + "\n" + hartley + "\n");
    EXPECT_NE(run.err.find("damaged.qmk: damaged file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(outDir + "/damaged-form1.rtf"));
    EXPECT_TRUE(TemporaryDocuments(data.str()).empty()) << "nothing passes through the data folder";

    // The same bytes as the single-file command writes.
    for (const auto& [written, file] : {std::pair{hartley, kHartley}, std::pair{okafor, kOkafor}}) {
        const CommandRun single = Capture([&](auto& o, auto& e) { return RunDocument(Options(), "form1", file, "-", o, e); });
        EXPECT_EQ(ReadFileBytes(written).value_or(""), single.out) << written;
    }
}

// Both files have the stem "hartley". The first written keeps the name and the second is refused
// with kCannotWrite, its path named. The surviving document holds the first file's Hartley
// content.
TEST_F(CliBatchTest, TwoCasesOfOneNameNeverShareADocument) {
    std::filesystem::create_directories(work.path() / "other");
    std::filesystem::copy_file(kOkafor, work.path() / "other" / "hartley.qmk");
    const std::string outDir = work.file("out");
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunDocumentBatch(Options(), "cover", Batch({work.file("cases/hartley.qmk"), work.file("other/hartley.qmk")}),
                                outDir, o, e);
    });
    EXPECT_EQ(run.status, exit_code::kCannotWrite);
    EXPECT_NE(ReadFileBytes(outDir + "/hartley-cover.rtf").value_or("").find("MEGAN HARTLEY"), std::string::npos);
    EXPECT_NE(run.err.find("other/hartley.qmk"), std::string::npos);
}

// A folder with no .qmk file is an error, not zero cases. Calc still prints a JSON line with the
// failure status, while the document batch prints nothing.
TEST_F(CliBatchTest, AFolderWithoutClientFilesIsAFailureNotAnEmptySuccess) {
    std::filesystem::create_directories(work.path() / "empty");
    std::filesystem::create_directories(work.path() / "only-notes");
    work.write("only-notes/notes.txt", "not a case");
    for (const std::string& folder : {work.file("empty"), work.file("only-notes")}) {
        const CommandRun calc = Capture([&](auto& o, auto& e) { return RunCalcBatch(Options(), Batch({folder}), o, e); });
        EXPECT_EQ(calc.status, exit_code::kCannotOpen) << folder;
        EXPECT_NE(calc.err.find(folder + ": holds no client file (*.qmk)"), std::string::npos) << calc.err;
        const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(calc.out)).object();
        EXPECT_EQ(line["status"].toInt(), exit_code::kCannotOpen);

        const CommandRun document = Capture([&](auto& o, auto& e) {
            return RunDocumentBatch(Options(), "form1", Batch({folder}), work.file("out"), o, e);
        });
        EXPECT_EQ(document.status, exit_code::kCannotOpen) << folder;
        EXPECT_NE(document.err.find(folder + ": holds no client file (*.qmk)"), std::string::npos) << document.err;
        EXPECT_TRUE(document.out.empty());
    }
}

// The ".QMK" extension in capitals is found, so the extension match ignores case.
TEST_F(CliBatchTest, FolderSearchFindsClientFilesNamedOnWindows) {
    std::filesystem::create_directories(work.path() / "windows");
    std::filesystem::copy_file(kHartley, work.path() / "windows" / "HARTLEY.QMK");
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunCalcBatch(Options(), Batch({work.file("windows")}), o, e);
    });
    EXPECT_EQ(run.status, exit_code::kOk) << run.err;
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(line["file"].toString().toStdString(), work.file("windows/HARTLEY.QMK"));
}

TEST_F(CliTest, ADamagedFileIsReportedWithWhereItFailedAndGivesNoFigures) {
    const std::vector<std::string> lines = SplitLines(ReadFileBytes(kHartley).value());
    std::string cut;
    for (std::size_t i = 0; i < 820; ++i) cut += lines[i] + "\r\n";
    const std::string path = work.write("cut.qmk", cut);
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunCalc(Options(), path, true, o, e); });
    EXPECT_EQ(run.status, exit_code::kCannotOpen);
    EXPECT_TRUE(run.out.empty()) << "a case missing parts would give a wrong figure";
    EXPECT_NE(run.err.find(path + ": damaged file; the file ends too early at line 821"), std::string::npos)
        << run.err;
}

// The kind is checked before any case is read or the output folder is created.
TEST_F(CliBatchTest, UnknownKindIsABadCommandLine) {
    const CommandRun run = Capture([&](auto& o, auto& e) {
        return RunDocumentBatch(Options(), "form9", Batch({Cases()}), work.file("out"), o, e);
    });
    EXPECT_EQ(run.status, exit_code::kUsage);
    EXPECT_FALSE(std::filesystem::exists(work.file("out")));
}

// Only checks that a report is printed for the split case.
TEST_F(CliTest, MissingPrintsTheReport) {
    const CommandRun run = Capture([&](auto& o, auto& e) { return RunMissing(Options(), kOkafor, o, e); });
    ASSERT_EQ(run.status, exit_code::kOk) << run.err;
    EXPECT_FALSE(run.out.empty());
}

}  // namespace
}  // namespace qm::cli

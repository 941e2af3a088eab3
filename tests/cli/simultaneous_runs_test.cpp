// Many quillmark-cli processes at once on two cases in one data folder, as
// two staff members sharing a network data folder would run them: every run
// must get its own client's document, whether written to its output file or
// delivered into the data folder.
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "text/data_folder.h"
#include "support/temp_folder.h"

extern char** environ;

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::DataFolderCopy;
using testing::TempFolder;

const std::string kCases[] = {std::string(QM_TEST_SOURCE_DIR) + "/examples/hartley-two-children.qmk",
                              std::string(QM_TEST_SOURCE_DIR) + "/examples/okafor-split-custody.qmk"};

struct CliRun {
    int caseIndex = 0;
    std::string stdoutFile;
    std::string outputFile;  // empty: delivered into the data folder
    std::vector<std::string> args;
    pid_t pid = -1;
};

// Starts quillmark-cli with `args`, standard output into `stdoutFile` (and
// standard error into `stderrFile` when one is named).
pid_t Start(const std::vector<std::string>& args, const std::string& stdoutFile, const std::string& stderrFile = {}) {
    std::vector<char*> argv;
    std::string program = QM_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!stderrFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

int WaitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::string& path) { return ReadFileBytes(path).value_or("<unreadable>"); }

class SimultaneousRuns : public ::testing::TestWithParam<const char*> {};

TEST_P(SimultaneousRuns, EveryRunGetsItsOwnClientsDocument) {
    const std::string kind = GetParam();
    DataFolderCopy data;
    TempFolder work;

    // The document of each case as a lone run writes it.
    std::string expected[2];
    for (int c = 0; c < 2; ++c) {
        const std::string out = work.file("expected" + std::to_string(c) + ".rtf");
        const pid_t pid = Start({"document", kind, kCases[c], "-o", out, "--data", data.str()},
                                work.file("expected" + std::to_string(c) + ".out"));
        ASSERT_EQ(WaitFor(pid), 0);
        expected[c] = Read(out);
    }
    ASSERT_NE(expected[0], expected[1]);
    // A temporary document left by an earlier run that ended without its
    // clean-up.
    data.write(kind == "form1" ? "~form1.tmp" : "~Cover_Page.tmp", "left over");

    constexpr int kPairs = 24;
    std::vector<CliRun> runs;
    for (int i = 0; i < kPairs; ++i) {
        for (int c = 0; c < 2; ++c) {
            CliRun run;
            run.caseIndex = c;
            const std::string name = std::to_string(i) + "-" + std::to_string(c);
            run.stdoutFile = work.file(name + ".out");
            std::vector<std::string> args = {"document", kind, kCases[c], "--data", data.str()};
            if (i % 2 == 0) {  // half to an output file, half into the data folder
                run.outputFile = work.file(name + ".rtf");
                args.push_back("-o");
                args.push_back(run.outputFile);
            }
            run.args = args;
            runs.push_back(run);
        }
    }
    for (CliRun& run : runs) run.pid = Start(run.args, run.stdoutFile);
    std::set<std::string> delivered;
    for (CliRun& run : runs) {
        ASSERT_NE(run.pid, -1);
        EXPECT_EQ(WaitFor(run.pid), 0) << run.stdoutFile;
        std::string path = run.outputFile;
        if (path.empty()) {
            path = Read(run.stdoutFile);
            if (!path.empty() && path.back() == '\n') path.pop_back();
            EXPECT_TRUE(delivered.insert(path).second) << "two runs were given " << path;
            EXPECT_EQ(fs::path(path).parent_path(), data.path());
        }
        EXPECT_EQ(Read(path), expected[run.caseIndex]) << path << " is not the document of " << kCases[run.caseIndex];
    }
    EXPECT_EQ(data.read(kind == "form1" ? "~form1.tmp" : "~Cover_Page.tmp"), "left over");
}

INSTANTIATE_TEST_SUITE_P(Documents, SimultaneousRuns, ::testing::Values("form1", "cover"));

// --tax-rules names one of two rule sets; anything else is a bad command line,
// said before any case is opened, and only calc, document and missing take it.
TEST(TaxRulesOption, ABadValueOrCommandIsABadCommandLine) {
    TempFolder work;
    const std::vector<std::vector<std::string>> badLines = {
        {"calc", kCases[0], "--tax-rules", "federal"},
        {"document", "form1", kCases[0], "-o", work.file("form1.rtf"), "--tax-rules", "Law"},
        {"calc", "--json", kCases[0], kCases[1], "--tax-rules", ""},
        {"convert", kCases[0], work.file("converted.qmk"), "--tax-rules", "law"},
    };
    for (const auto& args : badLines) {
        const pid_t pid = Start(args, work.file("out"), work.file("err"));
        ASSERT_NE(pid, -1);
        EXPECT_EQ(WaitFor(pid), 1) << args.back();
        EXPECT_NE(Read(work.file("err")).find("--tax-rules"), std::string::npos) << Read(work.file("err"));
        EXPECT_EQ(Read(work.file("out")), "");
    }
    EXPECT_FALSE(fs::exists(work.file("form1.rtf")));
    EXPECT_FALSE(fs::exists(work.file("converted.qmk")));

    for (const char* rules : {"program", "law"}) {
        const pid_t pid = Start({"calc", "--json", kCases[0], "--tax-rules", rules}, work.file("out"), work.file("err"));
        ASSERT_EQ(WaitFor(pid), 0) << Read(work.file("err"));
        EXPECT_NE(Read(work.file("out")).find(std::string("\"taxRules\": \"") + rules + "\""), std::string::npos);
    }
}

}  // namespace
}  // namespace qm

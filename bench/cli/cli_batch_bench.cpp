// A unit re-running many client files: one quillmark-cli process per file
// against one process for the whole batch. Each benchmark handles the same
// kFiles cases; compare their items_per_second.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// posix_spawn takes the environment to hand on; passing this gives the child the bench's own.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// All four benchmarks report iterations times this count as items, so their items_per_second
// compare cases handled.
constexpr int kFiles = 100;

// A folder holding kFiles copies of the two example cases, and a folder for
// the documents; made once and removed at exit.
struct Workload {
    fs::path root;
    fs::path cases;
    fs::path documents;
    // Paths of the copies in index order; the per-file document benchmark pairs files[i] with an
    // output named from the same i.
    std::vector<std::string> files;

    Workload() {
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's writable buffer;
        // a null return means no folder was made.
        std::string pattern = (fs::temp_directory_path() / "qmbench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root = pattern;
        cases = root / "cases";
        documents = root / "documents";
        fs::create_directories(cases);
        fs::create_directories(documents);
        const std::string examples = std::string(QM_BENCH_SOURCE_DIR) + "/examples/";
        for (int i = 0; i < kFiles; ++i) {
            const fs::path file = cases / ("case" + std::to_string(i) + ".qmk");
            // Odd indices copy the split-custody example and even ones the two-children example:
            // 50 of each for kFiles of 100.
            fs::copy_file(examples + (i % 2 ? "okafor-split-custody.qmk" : "hartley-two-children.qmk"), file);
            files.push_back(file.string());
        }
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    ~Workload() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const Workload& TheWorkload() {
    // Built on the first call, which each benchmark makes before its timed loop, and destroyed at
    // exit, so the copying is not part of any timing.
    static const Workload workload;
    return workload;
}

// Runs quillmark-cli with `args`, its output thrown away; its exit status.
int RunCli(std::vector<std::string> args) {
    std::string program = QM_CLI_PATH;
    // argv points into program and args, so args is taken by value to stay alive until the spawn;
    // argv[0] is the program path.
    std::vector<char*> argv{program.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and input go to the null device; standard error is left as the bench's own.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn and an abnormal end both give -1, which Check counts as a failure like any
    // non-zero exit.
    if (error != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Check(benchmark::State& state, int status) {
    if (status != 0) state.SkipWithError("quillmark-cli failed");
}

const std::string kData = QM_BENCH_DATA_DIR;

void BM_CalcOneProcessPerFile(benchmark::State& state) {
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        for (const std::string& file : w.files) Check(state, RunCli({"calc", "--json", file, "--data", kData}));
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_CalcOneProcessPerFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalcBatch(benchmark::State& state) {
    const Workload& w = TheWorkload();
    // One process gets the whole cases folder instead of a single file.
    for (auto _ : state) Check(state, RunCli({"calc", "--json", w.cases.string(), "--data", kData}));
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_CalcBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DocumentOneProcessPerFile(benchmark::State& state) {
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            const std::string out = (w.documents / ("case" + std::to_string(i) + "-form1.rtf")).string();
            Check(state, RunCli({"document", "form1", w.files[i], "-o", out, "--data", kData}));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_DocumentOneProcessPerFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DocumentBatch(benchmark::State& state) {
    const Workload& w = TheWorkload();
    for (auto _ : state) {
        // --out-dir names one folder for all outputs instead of one -o file per call.
        Check(state, RunCli({"document", "form1", w.cases.string(), "--out-dir", w.documents.string(), "--data",
                             kData}));
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_DocumentBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

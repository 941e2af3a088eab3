// Writing and reading back a full client file: what a save followed by an
// open costs, without the disk.
#include <benchmark/benchmark.h>

#include "files/client_file_reader.h"
#include "files/client_file_writer.h"

namespace {

// A case with a non-ASCII name, a note with CR LF line ends, every asset list held with 8 lines
// and every expense list with 6, and one qualified child line, so the round trip carries more than
// empty fields.
qm::CaseRecord BusyCase() {
    qm::CaseRecord c;
    c.parents[0].name = "Zo\u00eb Hartley";
    c.parents[0].wageIncome = "52000.00";
    c.parents[1].wageIncome = "31000.00";
    c.forms.caseNotes = "First meeting\r\nSecond meeting";
    for (auto& list : c.affidavit.AssetLines) {
        list.held = true;
        list.lines.assign(8, "Asset                           J        1000.00      500.00");
    }
    for (auto& list : c.affidavit.ExpenseLines) {
        list.held = true;
        list.lines.assign(6, "Expense                          100.00");
    }
    c.forms.qualifiedDependentChildren = {"Ann                     03/15/98 Y N N Y"};
    return c;
}

void BM_WriteThenReadClientFile(benchmark::State& state) {
    const qm::CaseRecord c = BusyCase();
    qm::CalcResults results;
    results.of(qm::Party::NC).netMonthlyIncome = 3456.78;
    for (auto _ : state) {
        // Each iteration composes from the same case and parses into a fresh record, so one save
        // and one open are timed and nothing carries over between iterations.
        const std::string bytes = qm::ComposeClientFile(c, results);
        qm::CaseRecord read;
        const qm::ClientFileRead outcome = qm::ParseClientFile(bytes, read);
        benchmark::DoNotOptimize(outcome.failure);
        benchmark::DoNotOptimize(read.parents[0].name.data());
    }
}
BENCHMARK(BM_WriteThenReadClientFile);

}  // namespace

// Composing the documents (no file or preview work): the text is rebuilt on
// every request, so it must stay well below what a user would notice.
#include <benchmark/benchmark.h>

#include "documents/cover_page.h"
#include "documents/worksheet_form1.h"
#include "app/session/session.h"

namespace {

// Names hold an apostrophe and braces, and the firm name an ampersand, characters that need
// special handling in the composed text; results are filled for both parties so every figure has
// something to format.
qm::Session BenchSession() {
    qm::Session s;
    qm::CaseRecord& c = s.caseRecord;
    c.parent(qm::Party::NC).name = "John Roe";
    c.parent(qm::Party::C).name = "Jane O'Brien {Jr.}";
    c.visitationBand = "167 and more";
    c.showWeeklyAmountOnForm1 = true;
    c.forms.countyWhereFiling = "Polk";
    c.forms.lawyerName = "Ann Counsel";
    c.forms.firmName = "Counsel & Partners";
    c.forms.deviations = "None";
    c.forms.copyTo = {"John Roe", "Clerk of Court"};
    // Both parties get the same figures, so neither side's column is left blank.
    for (qm::Party p : qm::kParties) {
        qm::PartyResults& r = s.results.of(p);
        r.guidelineGrossIncome = 36000;
        r.federalGrossIncome = 36000;
        r.federalTax = 3567.25;
        r.netMonthlyIncome = 2250;
    }
    s.results.guidelinePercentage = 0.235;
    s.results.guidelineSupport = 528.75;
    return s;
}

void BM_ComposeWorksheetForm1(benchmark::State& state) {
    const qm::Session s = BenchSession();
    // The case and results pair is built from the session each iteration; the composed text is
    // kept from being optimized away but never written anywhere.
    for (auto _ : state) benchmark::DoNotOptimize(qm::ComposeWorksheetForm1({s.caseRecord, s.results}));
}
BENCHMARK(BM_ComposeWorksheetForm1);

void BM_ComposeWorksheetForm1SplitCustody(benchmark::State& state) {
    qm::Session s = BenchSession();
    // splitMode 2 with a payer makes the worksheet take its split-custody form while the figures
    // stay the same.
    s.caseRecord.split.splitMode = 2;
    s.caseRecord.split.splitPayer = "NC";
    for (auto _ : state) benchmark::DoNotOptimize(qm::ComposeWorksheetForm1({s.caseRecord, s.results}));
}
BENCHMARK(BM_ComposeWorksheetForm1SplitCustody);

void BM_ComposeCoverPage(benchmark::State& state) {
    const qm::Session s = BenchSession();
    for (auto _ : state) benchmark::DoNotOptimize(qm::ComposeCoverPage({s.caseRecord, s.results}));
}
BENCHMARK(BM_ComposeCoverPage);

}  // namespace

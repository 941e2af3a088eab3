// The cost of one calculation pass against the cost of merely reading the
// table files it reads, so their ratio shows what the arithmetic adds.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculation_pass.h"
#include "case/split_custody_settlement.h"
#include "text/data_folder.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"

namespace {

// Above the minimum (so a guideline table is read) and with an earned
// income credit for the custodial parent (so an EIC table is read).
qm::Session RealisticSession() {
    qm::Session session;
    session.dataPath = QM_BENCH_DATA_DIR;
    qm::CaseRecord& c = session.caseRecord;
    qm::ParentInputs& nc = c.parent(qm::Party::NC);
    nc.wageIncome = "52000.00";
    nc.selfEmploymentIncome = "4000.00";
    nc.unionDues = "480.00";
    nc.medicalInsurance = "1800.00";
    qm::ParentInputs& cp = c.parent(qm::Party::C);
    cp.wageIncome = "14000.00";
    cp.eicChildren = "2";
    cp.taxDependentChildren = "2";
    cp.childCareExpense = "3000.00";
    cp.childrenInChildCare = "1";
    c.childrenForSupport = "2";
    c.visitationBand = "128 to 147";
    return session;
}

void BM_CalculationPass(benchmark::State& state) {
    qm::Session session = RealisticSession();
    for (auto _ : state) {
        const qm::PassOutcome outcome = qm::RunCalculationPass(session);
        if (!outcome.completed) state.SkipWithError(outcome.failureMessage.c_str());
        benchmark::DoNotOptimize(session.results);
    }
}
BENCHMARK(BM_CalculationPass);

// The same pass under each rule set: 0 the program's rules (reads the EIC
// table), 1 the 2004 law (computes the EIC from its parameters).
void BM_CalculationPassByRuleSet(benchmark::State& state) {
    qm::Session session = RealisticSession();
    session.caseRecord.taxRuleSet = state.range(0) == 0 ? qm::TaxRuleSet::Program : qm::TaxRuleSet::Law2004;
    for (auto _ : state) {
        const qm::PassOutcome outcome = qm::RunCalculationPass(session);
        if (!outcome.completed) state.SkipWithError(outcome.failureMessage.c_str());
        benchmark::DoNotOptimize(session.results);
    }
}
BENCHMARK(BM_CalculationPassByRuleSet)->ArgName("law")->Arg(0)->Arg(1);

// The files the realistic pass reads: the EIC table of a non-joint filer and
// the guideline table for two children.
void BM_ReadPassTables(benchmark::State& state) {
    const std::string dataPath = QM_BENCH_DATA_DIR;
    for (auto _ : state) {
        for (const char* name : {"qmk7#1.txt", "qmknoc2."}) {
            const auto path = qm::FindDataFile(dataPath, name);
            if (!path) {
                state.SkipWithError("table missing");
                break;
            }
            auto bytes = qm::ReadFileBytes(*path);
            benchmark::DoNotOptimize(bytes);
        }
    }
}
BENCHMARK(BM_ReadPassTables);

// Split custody: three passes around the silent exchange of the parents.
void BM_SplitCustodyRefresh(benchmark::State& state) {
    qm::Session session = RealisticSession();
    session.caseRecord.visitationBand = "0 to 127";
    session.caseRecord.childrenForSupport = "1";
    session.caseRecord.split.splitMode = 2;
    session.caseRecord.split.childrenWithCustodialParent = "1";
    session.caseRecord.split.childrenWithNoncustodialParent = "1";
    qm::RunCalculationPass(session);
    for (auto _ : state) {
        const qm::PassOutcome outcome = qm::RefreshSplitCustody(session);
        if (!outcome.completed) state.SkipWithError(outcome.failureMessage.c_str());
        benchmark::DoNotOptimize(session.caseRecord.split);
    }
}
BENCHMARK(BM_SplitCustodyRefresh);

}  // namespace

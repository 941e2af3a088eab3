/*
 * Runs the Analysis scenarios on the open session: each claim split and each alternate-year pair
 * writes its tax dependent counts into the case, runs a pass and reads its figures from
 * session.results. Every pass goes through ScenarioPasses::Record, which keeps the first failure
 * and any recovery request. Afterwards the case is put back, and a final pass shows whether the
 * entry results and display must be restored too.
 */
#include "app/documents/analysis_runner.h"

#include <string>

#include "app/documents/generation_failure.h"
#include "text/amount_text.h"
#include "app/session/session.h"

namespace qm {
namespace {

// Counts are written as decimal text, e.g. a split of 2 and 1 gives "2" for the noncustodial
// parent and "1" for the custodial one.
void SetTaxDependents(Session& session, const ClaimSplit& split) {
    session.caseRecord.parent(Party::NC).taxDependentChildren = std::to_string(split.noncustodial);
    session.caseRecord.parent(Party::C).taxDependentChildren = std::to_string(split.custodial);
}

// Runs passes for the scenarios and remembers the first one that stopped.
class ScenarioPasses {
public:
    ScenarioPasses(Session& session, const CalculationPassFunction& runPass, ScenarioRun& run)
        : session_(session), runPass_(runPass), run_(run) {}

    // False when the pass stopped before its end, or went on without a table
    // it needed: its figures would be wrong either way.
    bool Run(AnalysisSection section) { return PassGaveCompleteFigures(Record(runPass_(session_), section)); }

    // completed starts true and is cleared here, so only the first incomplete pass is kept; the
    // recovery flag is gathered from every pass.
    PassOutcome Record(PassOutcome outcome, AnalysisSection section) {
        if (outcome.dataRecoveryNeeded) run_.dataRecoveryNeeded = true;
        if (!PassGaveCompleteFigures(outcome) && run_.completed) {
            run_.completed = false;
            run_.failedSection = section;
            run_.failedPass = outcome;
        }
        return outcome;
    }

    bool RunFor(const ClaimSplit& split, AnalysisSection section) {
        SetTaxDependents(session_, split);
        return Run(section);
    }

private:
    Session& session_;
    const CalculationPassFunction& runPass_;
    ScenarioRun& run_;
};

}  // namespace

ScenarioRun RunAnalysisScenarios(Session& session, const CalculationPassFunction& runPass) {
    const CaseRecord rememberedCase = session.caseRecord;
    const CalcResults rememberedResults = session.results;
    const MainDisplay rememberedDisplay = session.display;
    const int total = TotalTaxDependents(rememberedCase);

    ScenarioRun run;
    ScenarioPasses passes(session, runPass, run);
    CalcResults& results = session.results;
    run.figures.decline = ClaimAnalysisDeclineFor(rememberedCase);

    bool going = true;
    if (run.figures.decline == ClaimAnalysisDecline::None) {
        for (const ClaimSplit& split : PlanClaimSplits(total)) {
            going = passes.RunFor(split, AnalysisSection::ClaimSplits);
            if (!going) break;
            run.figures.claimSplits.push_back({split, results.of(Party::NC).netMonthlyIncome,
                                               results.of(Party::C).netMonthlyIncome,
                                               results.guidelineSupport});
        }
        // The last split's counts are still in the case, and the next pass must see the case's own
        // counts.
        session.caseRecord = rememberedCase;
    }
    // Skipped by the && once a split failed; a failure of this plain pass is charged to the
    // alternate years.
    going = going && passes.Run(AnalysisSection::AlternateYears);
    if (going) {
        for (const AlternateYearScenario& scenario : PlanAlternateYears(total)) {
            AlternateYearFigures figures{scenario};
            going = passes.RunFor(scenario.firstYear, AnalysisSection::AlternateYears);
            if (!going) break;
            figures.firstYearSupport = results.guidelineSupport;
            going = passes.RunFor(scenario.secondYear, AnalysisSection::AlternateYears);
            if (!going) break;
            figures.secondYearSupport = results.guidelineSupport;
            // Reached only when both years gave complete figures, so a failure in the second year
            // drops the whole pair.
            run.figures.alternateYears.push_back(figures);
        }
    }

    // Put the case back, also after a failure, before anything is reported.
    session.caseRecord = rememberedCase;
    // Runs even after a failure; Record keeps it as the failure only when nothing failed before.
    const PassOutcome last = passes.Record(runPass(session), AnalysisSection::AlternateYears);
    if (!last.completed || !(session.results == rememberedResults)) {
        session.results = rememberedResults;
        session.display = rememberedDisplay;
    }
    return run;
}

}  // namespace qm

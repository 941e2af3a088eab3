// The Affidavit of Financial Status sworn by the party the user represents:
// caption and oath, net worth statement, both parents' income and
// deductions, expenses, installments, requests, signature and notary lines.
#pragma once

#include <string>

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"
#include "documents/document_delivery.h"
#include "documents/generation_failure.h"

namespace qm {

struct FinancialAffidavitText {
    std::string text;
    double totalAssets = 0;  // what the document prints as TOTAL ASSETS
};

// The document text from the case and the results of its pass.
FinancialAffidavitText ComposeFinancialAffidavit(const CaseRecord& caseRecord, const CalcResults& results);

// The command up to the finished text: the pass, the text and the total
// assets kept, as GenerateFinancialAffidavit does.
PreparedDocument PrepareFinancialAffidavit(Session& session, Dialogs& dialogs);

// The documents' command: runs a pass, composes the text, keeps its total
// assets in `affidavitTotalAssets` and delivers it. When the pass fails the
// case is put back, the error is reported and nothing is delivered.
GenerationOutcome GenerateFinancialAffidavit(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                             const DeliveryHooks& hooks = {});

}  // namespace qm

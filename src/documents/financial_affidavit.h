// The Affidavit of Financial Status sworn by the party the user represents:
// caption and oath, net worth statement, both parents' income and
// deductions, expenses, installments, requests, signature and notary lines.
#pragma once

#include <string>

#include "documents/document_input.h"

namespace qm {

struct FinancialAffidavitText {
    std::string text;
    double totalAssets = 0;  // what the document prints as TOTAL ASSETS
};

// The document text from the case and the results of its pass.
FinancialAffidavitText ComposeFinancialAffidavit(const DocumentInput& input);

}  // namespace qm

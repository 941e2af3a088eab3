// The documents the program prepares, in the order of the documents window.
#pragma once

namespace qm {

enum class DocumentKind {
    WorksheetForm1 = 0,
    WorksheetForm2 = 1,
    CoverPage = 2,
    FinancialAffidavit = 3,
    ClientQuestionnaire = 4,
    Analysis = 5,
};

}  // namespace qm

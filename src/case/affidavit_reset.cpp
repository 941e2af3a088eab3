#include "case/affidavit_reset.h"

namespace qm {

void ResetAffidavit(AffidavitRecord& affidavit) {
    affidavit = AffidavitRecord{};
    // Program start leaves the dates empty; a new case gets the first day of
    // the program's tax year.
    const DateTexts newCaseDate{"January", "1st", "2004"};
    affidavit.financialStatusDate = newCaseDate;
    affidavit.swornDate = newCaseDate;
}

}  // namespace qm

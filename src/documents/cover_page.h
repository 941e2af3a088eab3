// The Cover Page: the court caption, the title naming the represented
// party's worksheet, the submitting sentence and the attorney's block.
#pragma once

#include <string>

#include "case/dialogs.h"
#include "case/session.h"
#include "documents/document_delivery.h"

namespace qm {

// The RTF text of the cover page; needs no calculation. Values typed by the
// user are escaped for RTF.
std::string ComposeCoverPage(const CaseRecord& caseRecord);

// Marks the cover page as the current document, composes and delivers it.
DeliveryResult GenerateCoverPage(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                 const DeliveryHooks& hooks = {});

}  // namespace qm

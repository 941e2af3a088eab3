// The results of a case as one JSON object for scripts.
#pragma once

#include <QJsonObject>

#include "app/session/session.h"

namespace qm::cli {

// "NC" and "C": every field of each parent's results; "case": the case-level
// results plus "display" and "beyondGuidelinesText"; "split" when split
// custody is on.
QJsonObject ResultsToJson(const Session& session);

}  // namespace qm::cli

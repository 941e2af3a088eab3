// The unsaved case a running program keeps for its user, so that a crash or
// a power cut costs nothing typed: a marker line, the client file the case
// came from or was last saved to (empty for a new case), then the case as a
// client file would hold it. The client file's password line stays empty:
// the password is asked at every save anyway, and the file is the user's
// alone (see recovery_slots.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"

namespace qm {

inline constexpr const char* kRecoveryFileMarker = "QUILLMARK UNSAVED CASE";

std::string ComposeRecoveryFile(const CaseRecord& caseRecord, const CalcResults& results,
                                const std::string& caseFile);

struct RecoveryFileParts {
    std::string caseFile;          // UTF-8
    std::string clientFileBytes;   // a client file of the current layout
};
// Nullopt when the bytes do not begin with the marker and the file name.
std::optional<RecoveryFileParts> SplitRecoveryFile(std::string_view bytes);

}  // namespace qm

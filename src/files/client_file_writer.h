// Writing a case as a client file of the current layout.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "text/safe_file_replace.h"

namespace qm {

// The whole file as Windows-1252 bytes with CR LF line ends: the marker,
// lines 2 to 782, `passwordLine` on line 783 (empty for no password, else a
// digest from MakePasswordDigest), "begin stream", the lists, "end stream".
std::string ComposeClientFile(const CaseRecord& caseRecord, const CalcResults& results,
                              std::string_view passwordLine = {});

// Composes the file and puts it in place of any file at `path` without ever
// leaving a half-written file there (see ReplaceFileSafely).
FileWriteOutcome WriteClientFile(const std::string& path, const CaseRecord& caseRecord,
                                 const CalcResults& results, std::string_view passwordLine = {});

}  // namespace qm

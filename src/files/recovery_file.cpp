#include "files/recovery_file.h"

#include "files/client_file_writer.h"
#include "text/cp1252.h"

namespace qm {
namespace {

// The next line without its CR LF (or LF); advances `bytes` past it.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bytes.remove_prefix(end + 1);
    return line;
}

}  // namespace

std::string ComposeRecoveryFile(const CaseRecord& caseRecord, const CalcResults& results,
                                const std::string& caseFile) {
    std::string bytes = kRecoveryFileMarker;
    bytes += "\r\n";
    // A name with a line break cannot be kept on its line; the case itself
    // matters more than the name it had.
    if (caseFile.find_first_of("\r\n") == std::string::npos) bytes += Utf8ToCp1252(caseFile);
    bytes += "\r\n";
    bytes += ComposeClientFile(caseRecord, results);
    return bytes;
}

std::optional<RecoveryFileParts> SplitRecoveryFile(std::string_view bytes) {
    const auto marker = TakeLine(bytes);
    if (!marker || *marker != kRecoveryFileMarker) return std::nullopt;
    const auto caseFile = TakeLine(bytes);
    if (!caseFile) return std::nullopt;
    return RecoveryFileParts{Cp1252ToUtf8(*caseFile), std::string(bytes)};
}

}  // namespace qm

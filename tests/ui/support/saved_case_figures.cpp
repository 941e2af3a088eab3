/*
 * Composes the session's case as a client file and gives its figures, writing and reopening the
 * scratch file only when the composed bytes differ from the previous call's.
 */
#include "support/saved_case_figures.h"

#include <fstream>

#include "files/client_file_writer.h"
#include "app/session/session.h"

namespace qm::ui::testing {

CaseFigures SavedCaseFigures::Of(const Session& session) {
    // The bytes SaveCaseToFile writes for a file without a password.
    std::string bytes = ComposeClientFile(session.caseRecord, session.results);
    if (lastFigures_ && bytes == lastBytes_) return *lastFigures_;
    // The first call sets the baseline and counts no change.
    if (lastFigures_) ++changes_;
    {
        std::ofstream file(scratchFile_, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
    }
    lastFigures_ = FiguresOfFile(scratchFile_, session.dataPath);
    lastBytes_ = std::move(bytes);
    return *lastFigures_;
}

}  // namespace qm::ui::testing

// The client questionnaire shipped in the data folder: shown as it is, in the
// preview and in the user's word processor.
#pragma once

#include <string>

#include "documents/document_delivery.h"

namespace qm {

inline constexpr const char* kQuestionnaireFile = "questionaire.rtf";

struct QuestionnaireResult {
    std::string path;
    bool previewed = false;
    bool launched = false;
};

// Previews the questionnaire and also hands it to the launcher; a failing
// launcher is not reported. Leaves currentDocument alone.
QuestionnaireResult OpenClientQuestionnaire(const std::string& dataPath, DocumentViewer& viewer);

}  // namespace qm

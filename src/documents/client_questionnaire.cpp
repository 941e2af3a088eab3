/*
 * Opens the shipped questionnaire file: it tries the preview, then always hands the same path to
 * the launcher, recording each outcome.
 */
#include "documents/client_questionnaire.h"

#include "text/data_folder.h"

namespace qm {

QuestionnaireResult OpenClientQuestionnaire(const std::string& dataPath, DocumentViewer& viewer) {
    QuestionnaireResult result;
    // Copied installations may hold the name in capitals.
    result.path = DataFileForReading(dataPath, kQuestionnaireFile);
    // The && chain stops at the first failed step, so a failed clear skips loading and showing.
    result.previewed = viewer.ClearPreview() && viewer.LoadPreview(result.path) &&
                       viewer.ShowPreview("PREVIEW - QUESTIONAIRE");
    result.launched = viewer.StartLauncher(result.path);
    return result;
}

}  // namespace qm

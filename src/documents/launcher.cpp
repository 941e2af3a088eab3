/*
 * Builds the argument list that runs the data folder's launcher on one document.
 */
#include "documents/launcher.h"

#include "text/data_folder.h"

namespace qm {

std::vector<std::string> LauncherArguments(std::string_view dataPath,
                                           const std::string& documentPath) {
    return {JoinDataPath(dataPath, kLauncherProgram), documentPath};
}

}  // namespace qm

#include "documents/launcher.h"

#include "files/data_folder.h"

namespace qm {

std::vector<std::string> LauncherArguments(std::string_view dataPath,
                                           const std::string& documentPath) {
    return {JoinDataPath(dataPath, kLauncherProgram), documentPath};
}

}  // namespace qm

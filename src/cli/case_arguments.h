// The client files a command is given: files as named, folders searched
// (with their subfolders) for "*.qmk" files.
#pragma once

#include <string>
#include <vector>

namespace qm::cli {

struct CaseArgument {
    std::string path;
    std::string problem;  // why a folder could not be searched; empty when fine
};

// Named files in the order given (a missing one is kept, so that opening it
// reports it); each folder's "*.qmk" files (any letter case) in name order. A
// folder that holds none, or cannot be searched, is kept with its problem.
std::vector<CaseArgument> ExpandCaseArguments(const std::vector<std::string>& arguments);

// Whether the arguments ask for a batch: more than one, or a folder.
bool IsBatch(const std::vector<std::string>& arguments);

}  // namespace qm::cli

/*
 * Implements ProgramStarter for tests by recording each request in public vectors and answering
 * from public fields the test sets beforehand. Started processes get increasing ids from 1000 and
 * join `running`, so IsRunning reports them until the test removes them.
 */
#include "support/fake_program_starter.h"

namespace qm::testing {

std::optional<long long> FakeProgramStarter::Start(const std::string& program,
                                                   const std::vector<std::string>& arguments) {
    // The request is recorded even when the start is set to fail.
    started.push_back({program, arguments});
    if (!startSucceeds) return std::nullopt;
    const long long processId = nextProcessId_++;
    running.insert(processId);
    return processId;
}

bool FakeProgramStarter::OpenFile(const std::string& path) {
    openedFiles.push_back(path);
    return openSucceeds;
}

bool FakeProgramStarter::OpenWebAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return openSucceeds;
}

std::optional<std::string> FakeProgramStarter::FindProgram(const std::string& name) {
    if (auto it = installed.find(name); it != installed.end()) return it->second;
    return std::nullopt;
}

bool FakeProgramStarter::IsRunning(long long processId, const std::string&) {
    // Only the id decides; the program name is ignored.
    return running.count(processId) != 0;
}

}  // namespace qm::testing

// A program starter for tests: records every program and argument list it
// was asked to start and every file or address to open, finds the programs
// the test says are installed, and reports as running the processes the test
// says still run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/outside_programs/program_starter.h"

namespace qm::testing {

class FakeProgramStarter : public ProgramStarter {
public:
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
    };

    std::vector<Started> started;
    std::vector<std::string> openedFiles;
    std::vector<std::string> openedAddresses;

    std::map<std::string, std::string> installed;  // program name -> full path
    std::set<long long> running;                   // process ids still running
    bool startSucceeds = true;
    bool openSucceeds = true;

    std::optional<long long> Start(const std::string& program,
                                   const std::vector<std::string>& arguments) override;
    bool OpenFile(const std::string& path) override;
    bool OpenWebAddress(const std::string& address) override;
    std::optional<std::string> FindProgram(const std::string& name) override;
    bool IsRunning(long long processId, const std::string& program) override;

private:
    long long nextProcessId_ = 1000;
};

}  // namespace qm::testing

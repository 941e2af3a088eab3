// The one way the program starts other programs: word processors, the
// desktop calculator, the browser. Programs get an argument list, never a
// command line for a shell, so a path with blanks or quotes reaches them as
// one argument. Tests supply a starter that records what it was asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts `program` with `arguments` without waiting for it; the process
    // id of the started program, nullopt when it could not be started.
    virtual std::optional<long long> Start(const std::string& program,
                                           const std::vector<std::string>& arguments) = 0;

    // Opens a file with the desktop's default application for its type.
    virtual bool OpenFile(const std::string& path) = 0;
    // Opens a web address in the user's browser.
    virtual bool OpenWebAddress(const std::string& address) = 0;

    // The full path of an installed program found on the search path.
    virtual std::optional<std::string> FindProgram(const std::string& name) = 0;

    // Whether the process `processId` still runs `program` (a process id of
    // an ended program may have been given to another one since).
    virtual bool IsRunning(long long processId, const std::string& program) = 0;
};

}  // namespace qm

// The desktop's way of starting programs: detached processes with argument
// lists, the desktop's default applications for files and web addresses.
#pragma once

#include "app/outside_programs/program_starter.h"

namespace qm::ui {

class QtProgramStarter : public ProgramStarter {
public:
    std::optional<long long> Start(const std::string& program,
                                   const std::vector<std::string>& arguments) override;
    bool OpenFile(const std::string& path) override;
    bool OpenWebAddress(const std::string& address) override;
    std::optional<std::string> FindProgram(const std::string& name) override;
    bool IsRunning(long long processId, const std::string& program) override;
};

}  // namespace qm::ui

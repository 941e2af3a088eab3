// Other programs the commands hand the user over to: the web site in the
// browser, the guidelines in a word processor, the desktop calculator; and what "Online update" tells the user. Each start that can
// fail visibly says so in its message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/outside_programs/program_starter.h"
#include "dialogs/dialogs.h"

namespace qm {

inline constexpr const char* kWebSiteAddress = "www.quillmark.example";
inline constexpr const char* kWebSiteUrl = "https://www.quillmark.example/";
inline constexpr const char* kGuidelinesFile = "guidelines.rtf";

inline constexpr const char* kInternetSupportTitle = "Quillmark 2004 - Internet Support";
std::string BrowserFailureMessage();
inline constexpr const char* kLauncherFailureMessage =
    "Unable to find the file QMK-WP.EXE.  Be sure that it exists in the same location as "
    "WQMK04.EXE.  If not, please reinstall the Quillmark.   All of your data files will be "
    "preserved.";
std::string MissingDataFileMessage(const std::string& path);

inline constexpr const char* kOnlineUpdateTitle = "Free Online Update";
std::string OnlineUpdateMessage();

// Opens the publisher's web site in the browser; a message when that fails.
void OpenWebSite(ProgramStarter& starter, Dialogs& dialogs);

// "Guidelines": the guidelines document of the data folder in the user's
// word processor (the launcher).
void OpenGuidelines(const std::string& dataPath, const std::string& configFolder, ProgramStarter& starter,
                    Dialogs& dialogs);

// "Online update": updates come through the system's package manager; the
// program goes on.
void RunOnlineUpdate(Dialogs& dialogs);

// The common desktop calculators, in the order they are looked for.
const std::vector<std::string>& DesktopCalculatorPrograms();

// The desktop calculator: the first one installed is started; while the one
// started last still runs it is brought to the front (where the desktop
// offers a way) instead of starting a second. Failures are silent.
class DesktopCalculator {
public:
    explicit DesktopCalculator(ProgramStarter& starter) : starter_(starter) {}

    enum class Outcome { Started, AlreadyRunning, NotFound };
    Outcome Start();

private:
    void BringToFront();

    ProgramStarter& starter_;
    std::optional<long long> processId_;
    std::string program_;
};

}  // namespace qm

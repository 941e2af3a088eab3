/*
 * Hands the user over to other programs through a ProgramStarter and reports visible failures
 * through Dialogs. The guidelines go through the word processor launcher, and the web site goes to
 * the browser. DesktopCalculator remembers the process id and program name of the calculator it
 * started last, so a second Start raises that window instead of starting another.
 */
#include "app/outside_programs/outside_programs.h"

#include <filesystem>

#include "app/outside_programs/word_processor_choice.h"
#include "text/data_folder.h"

namespace qm {

std::string BrowserFailureMessage() {
    return std::string("Unable to load your internet browser.\n\nHowever, you can find us by visiting ") +
           kWebSiteAddress;
}

std::string MissingDataFileMessage(const std::string& path) {
    return "Unable to find the file '" + path + "'.  Be sure that it exists in the data folder.";
}

std::string OnlineUpdateMessage() {
    return std::string(
               "Updates of Quillmark 2004 come through your system's package manager: install "
               "them with its software updates as for any other program.\n\nYou can also find the "
               "newest version on our web site at ") +
           kWebSiteAddress + ".";
}

void OpenWebSite(ProgramStarter& starter, Dialogs& dialogs) {
    if (!starter.OpenWebAddress(kWebSiteUrl)) {
        dialogs.ShowMessage(BrowserFailureMessage(), kInternetSupportTitle);
    }
}

void OpenGuidelines(const std::string& dataPath, const std::string& configFolder, ProgramStarter& starter,
                    Dialogs& dialogs) {
    const std::optional<std::string> path = FindDataFile(dataPath, kGuidelinesFile);
    if (!path) {
        // The message shows where the file was expected in the data folder, built with
        // JoinDataPath, because no found path exists at this point.
        dialogs.ShowMessage(MissingDataFileMessage(JoinDataPath(dataPath, kGuidelinesFile)));
        return;
    }
    // The launcher may first ask about the data folder's suggested word processor; a false result
    // means nothing could be started.
    if (!OpenInWordProcessor(dataPath, configFolder, *path, starter, dialogs)) dialogs.ShowMessage(kLauncherFailureMessage);
}

void RunOnlineUpdate(Dialogs& dialogs) { dialogs.ShowMessage(OnlineUpdateMessage(), kOnlineUpdateTitle); }

const std::vector<std::string>& DesktopCalculatorPrograms() {
    static const std::vector<std::string> programs = {
        "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
        "qalculate-qt",     "speedcrunch", "xcalc",
    };
    return programs;
}

DesktopCalculator::Outcome DesktopCalculator::Start() {
    // IsRunning also checks the program name, so a process id since reused by an unrelated program
    // does not count as the calculator still running.
    if (processId_ && starter_.IsRunning(*processId_, program_)) {
        BringToFront();
        return Outcome::AlreadyRunning;
    }
    // Forgets a calculator that has ended, so a failed search below leaves no stale id behind.
    processId_.reset();
    for (const std::string& program : DesktopCalculatorPrograms()) {
        const std::optional<std::string> path = starter_.FindProgram(program);
        if (!path) continue;
        processId_ = starter_.Start(*path, {});
        // A calculator that is installed but fails to start ends the search with NotFound; later
        // programs in the list are not tried.
        if (!processId_) return Outcome::NotFound;
        program_ = program;
        return Outcome::Started;
    }
    return Outcome::NotFound;
}

void DesktopCalculator::BringToFront() {
    // X11 desktops with one of these tools can raise a window of another
    // program; elsewhere the calculator stays where it is, and only one runs.
    if (auto xdotool = starter_.FindProgram("xdotool")) {
        // processId_ is set here, because Start calls this only after checking that its process
        // still runs.
        starter_.Start(*xdotool, {"search", "--pid", std::to_string(*processId_), "windowactivate"});
    } else if (auto wmctrl = starter_.FindProgram("wmctrl")) {
        starter_.Start(*wmctrl, {"-x", "-a", program_});
    }
}

}  // namespace qm

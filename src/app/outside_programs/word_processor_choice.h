// The word processor that opens documents outside the program: one of the
// word processors found on the computer, the desktop's default application
// for RTF, or a program the user names. The choice is the user's own: it is
// kept in "qmkwp.txt" in the user's configuration folder (line 1 the name
// shown, line 2 the program, empty for the desktop default, then one argument
// a line that goes before the document's path). A "qmkwp.txt" in the shared
// data folder is only a suggestion for a user who has made no choice: anyone
// who can write that folder could otherwise make every clerk's program start
// what they like.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/outside_programs/program_starter.h"
#include "dialogs/dialogs.h"

namespace qm {

inline constexpr const char* kWordProcessorFile = "qmkwp.txt";
inline constexpr const char* kDesktopDefaultName = "The desktop's default application for RTF documents";
inline constexpr const char* kWordProcessorSelectionTitle = "Select a different word processor";
inline constexpr const char* kSharedChoiceControlCharacterMessage =
    "The shared data folder suggests a word processor in 'qmkwp.txt', but a line of that file holds a "
    "control character, so the program it names cannot be shown as it is. The suggestion is not used; "
    "documents open with the desktop's default application for RTF documents.";
inline constexpr const char* kControlCharacterInProgramMessage =
    "The program's name holds a line break, tab or other control character. Enter the name without it.";

struct WordProcessorChoice {
    std::string name;
    std::string program;  // empty: the desktop's default application
    std::vector<std::string> leadingArguments;

    bool usesDesktopDefault() const { return program.empty(); }
    bool operator==(const WordProcessorChoice&) const = default;
};

WordProcessorChoice DesktopDefaultWordProcessor();

// The word processors the program knows to look for, in the order offered.
struct KnownWordProcessor {
    const char* name;
    const char* program;
    std::vector<std::string> leadingArguments;
};
const std::vector<KnownWordProcessor>& KnownWordProcessors();

// Each known word processor whose program is installed, with its full path;
// one entry per name (the first program found).
std::vector<WordProcessorChoice> FindInstalledWordProcessors(ProgramStarter& starter);

// A program the user named, trimmed; its own file name is the name shown.
WordProcessorChoice NamedWordProcessor(const std::string& program);

// A program the user typed: a path must name an executable file, a bare
// name must be found on the search path (its full path is kept). Otherwise
// `message` says what is wrong.
struct NamedProgramCheck {
    std::optional<WordProcessorChoice> choice;
    std::string message;
};
NamedProgramCheck CheckNamedWordProcessor(const std::string& typed, ProgramStarter& starter);

// A choice file's program as one of the known word processors: its bare
// name or the full path it is installed under. Only the known entry's own
// arguments go with it, never arguments from the file.
std::optional<WordProcessorChoice> KnownWordProcessorFor(const std::string& program, ProgramStarter& starter);

std::string ChoiceNotSavedMessage(const std::string& configFolder);

// The user's choice; nullopt when the user's file is missing (no choice
// made), the desktop default when it names no program or when a line of it
// holds a control character.
std::optional<WordProcessorChoice> ReadUserWordProcessorChoice(const std::string& configFolder);
// The user's choice, or the desktop default when none was made.
WordProcessorChoice ReadWordProcessorChoice(const std::string& configFolder);
// Replaces the user's file whole (Windows-1252, CR LF), creating the folder;
// false when it cannot be written.
bool WriteWordProcessorChoice(const std::string& configFolder, const WordProcessorChoice& choice);

// The question for a data folder's suggestion that is not a known word processor.
std::string SharedChoiceQuestion(const WordProcessorChoice& suggested);

// The choice of a user who has made none, taken once from the data folder's
// file: a known word processor is adopted, any other program only when the
// user says Yes (No by default); without a usable suggestion the desktop
// default. A file with a control character inside a line is refused with
// a message. What was decided becomes the user's own choice, so the data
// folder is not asked again.
WordProcessorChoice AdoptDataFolderChoice(const std::string& dataPath, const std::string& configFolder,
                                          ProgramStarter& starter, Dialogs& dialogs);

// The arguments the chosen program gets: its leading arguments, then the
// document's path as one argument.
std::vector<std::string> WordProcessorArguments(const WordProcessorChoice& choice,
                                                const std::string& documentPath);

// The launcher: opens `documentPath` with the user's word processor (for a
// user without a choice, AdoptDataFolderChoice first), or with the desktop's
// default application. Does not wait; false when nothing could be started.
bool OpenInWordProcessor(const std::string& dataPath, const std::string& configFolder,
                         const std::string& documentPath, ProgramStarter& starter, Dialogs& dialogs);

}  // namespace qm

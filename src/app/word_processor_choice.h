// The word processor that opens documents outside the program: one of the
// word processors found on the computer, the desktop's default application
// for RTF, or a program the user names. The choice is kept in the data
// folder file "qmkwp.txt": line 1 the name shown, line 2 the program (empty
// for the desktop default), then one argument a line that goes before the
// document's path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/program_starter.h"

namespace qm {

inline constexpr const char* kWordProcessorFile = "qmkwp.txt";
inline constexpr const char* kDesktopDefaultName = "The desktop's default application for RTF documents";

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

std::string ChoiceNotSavedMessage(const std::string& dataPath);

// The remembered choice; the desktop default when the file is missing,
// empty or names no program.
WordProcessorChoice ReadWordProcessorChoice(const std::string& dataPath);
// Replaces the file (Windows-1252, CR LF); false when it cannot be written.
bool WriteWordProcessorChoice(const std::string& dataPath, const WordProcessorChoice& choice);

// The arguments the chosen program gets: its leading arguments, then the
// document's path as one argument.
std::vector<std::string> WordProcessorArguments(const WordProcessorChoice& choice,
                                                const std::string& documentPath);

// The launcher: opens `documentPath` with the remembered word processor, or
// with the desktop's default application when none was chosen. Does not
// wait; false when nothing could be started.
bool OpenInWordProcessor(const std::string& dataPath, const std::string& documentPath,
                         ProgramStarter& starter);

}  // namespace qm

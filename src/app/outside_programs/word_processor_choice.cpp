/*
 * Finds, checks, stores and applies the user's choice of word processor. The user's choice file in
 * the configuration folder wins. Without it, the shared data folder's file is parsed with the same
 * rules and adopted once, then written back as the user's choice. A known program gets only its
 * own leading arguments. Launching either hands the document to the desktop default or starts the
 * program with its leading arguments followed by the document path.
 */
#include "app/outside_programs/word_processor_choice.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "text/fixed_columns.h"
#include "text/data_folder.h"
#include "text/file_replacement.h"
#include "text/typed_text.h"

namespace qm {

WordProcessorChoice DesktopDefaultWordProcessor() { return {kDesktopDefaultName, "", {}}; }

const std::vector<KnownWordProcessor>& KnownWordProcessors() {
    static const std::vector<KnownWordProcessor> known = {
        {"LibreOffice Writer", "lowriter", {}},
        {"LibreOffice Writer", "libreoffice", {"--writer"}},
        {"LibreOffice Writer", "soffice", {"--writer"}},
        {"AbiWord", "abiword", {}},
        {"Calligra Words", "calligrawords", {}},
        {"ONLYOFFICE Desktop Editors", "onlyoffice-desktopeditors", {}},
        {"WPS Writer", "wps", {}},
        {"Apache OpenOffice Writer", "openoffice4", {"-writer"}},
        {"Ted", "Ted", {}},
    };
    return known;
}

std::vector<WordProcessorChoice> FindInstalledWordProcessors(ProgramStarter& starter) {
    std::vector<WordProcessorChoice> found;
    std::set<std::string> names;
    for (const KnownWordProcessor& known : KnownWordProcessors()) {
        // Several entries share a name, so the first installed program wins: with both lowriter
        // and libreoffice installed, only lowriter is offered as LibreOffice Writer.
        if (names.count(known.name) != 0) continue;
        if (auto path = starter.FindProgram(known.program)) {
            names.insert(known.name);
            found.push_back({known.name, *path, known.leadingArguments});
        }
    }
    return found;
}

WordProcessorChoice NamedWordProcessor(const std::string& program) {
    WordProcessorChoice choice;
    choice.program = TrimSpaces(program);
    // "/usr/bin/foo" is shown as "foo"; a path ending in a slash has an empty file name, so the
    // whole program text is shown instead.
    choice.name = std::filesystem::path(choice.program).filename().string();
    if (choice.name.empty()) choice.name = choice.program;
    return choice;
}

NamedProgramCheck CheckNamedWordProcessor(const std::string& typed, ProgramStarter& starter) {
    namespace fs = std::filesystem;
    const std::string program = TrimSpaces(typed);
    if (program.empty()) {
        return {std::nullopt, "Enter the program that is to open the documents, or choose one from the list."};
    }
    if (HoldsControlCharacter(program)) return {std::nullopt, kControlCharacterInProgramMessage};
    const std::string notFound = "The program '" + program + "' could not be found.";
    // Without a slash the text is a bare name, looked up on the search path, and its full path is
    // stored rather than the name typed.
    if (program.find('/') == std::string::npos) {
        if (auto path = starter.FindProgram(program)) return {NamedWordProcessor(*path), {}};
        return {std::nullopt, notFound};
    }
    std::error_code error;
    const fs::file_status status = fs::status(program, error);
    const auto executable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Any one of the three execute bits is enough; a missing file, a directory or a non-executable
    // file all give the same not-found message.
    if (error || !fs::is_regular_file(status) || (status.permissions() & executable) == fs::perms::none) {
        return {std::nullopt, notFound};
    }
    return {NamedWordProcessor(program), {}};
}

std::optional<WordProcessorChoice> KnownWordProcessorFor(const std::string& program, ProgramStarter& starter) {
    if (program.empty()) return std::nullopt;
    for (const KnownWordProcessor& known : KnownWordProcessors()) {
        const std::optional<std::string> installed = starter.FindProgram(known.program);
        // A match by bare name or by installed full path both yield the installed path and the
        // known entry's own arguments.
        if (installed && (program == known.program || program == *installed)) {
            return WordProcessorChoice{known.name, *installed, known.leadingArguments};
        }
    }
    return std::nullopt;
}

std::string ChoiceNotSavedMessage(const std::string& configFolder) {
    return "The choice of word processor could not be saved in '" +
           JoinDataPath(configFolder, kWordProcessorFile) + "'.";
}

namespace {

// A choice file's lines; the desktop default when it names no program,
// nothing when a line holds a control character (a carriage return inside a
// line would be shown as a line break and written back as a space: not the
// program that was approved).
std::optional<WordProcessorChoice> ParseChoice(std::string_view bytes) {
    // A control character in any line rejects the whole file. With fewer than two lines, or an
    // empty second line, the result is the desktop default. For
    // "Ted\r\n/usr/bin/Ted\r\n-x\r\n\r\n" the arguments are just "-x", because trailing empty
    // lines are dropped.
    const std::vector<std::string> lines = SplitLines(bytes);
    for (const std::string& line : lines) {
        if (HoldsControlCharacter(line)) return std::nullopt;
    }
    if (lines.size() < 2 || lines[1].empty()) return DesktopDefaultWordProcessor();
    WordProcessorChoice choice{lines[0], lines[1], {}};
    choice.leadingArguments.assign(lines.begin() + 2, lines.end());
    // A line end left after the last argument is no argument.
    while (!choice.leadingArguments.empty() && choice.leadingArguments.back().empty()) {
        choice.leadingArguments.pop_back();
    }
    return choice;
}

}  // namespace

std::optional<WordProcessorChoice> ReadUserWordProcessorChoice(const std::string& configFolder) {
    // An empty config folder counts as no choice, so the launcher falls back to the data folder's
    // suggestion.
    if (configFolder.empty()) return std::nullopt;
    const auto bytes = ReadFileBytes(JoinDataPath(configFolder, kWordProcessorFile));
    if (!bytes) return std::nullopt;
    // Unlike the shared file, a user's file with a control character silently becomes the desktop
    // default.
    return ParseChoice(*bytes).value_or(DesktopDefaultWordProcessor());
}

WordProcessorChoice ReadWordProcessorChoice(const std::string& configFolder) {
    return ReadUserWordProcessorChoice(configFolder).value_or(DesktopDefaultWordProcessor());
}

bool WriteWordProcessorChoice(const std::string& configFolder, const WordProcessorChoice& choice) {
    if (configFolder.empty()) return false;
    std::error_code ignored;
    // Errors here are ignored; the result of WriteFileReplacing alone decides success.
    std::filesystem::create_directories(configFolder, ignored);
    std::vector<std::string> lines{choice.name, choice.program};
    lines.insert(lines.end(), choice.leadingArguments.begin(), choice.leadingArguments.end());
    return WriteFileReplacing(JoinDataPath(configFolder, kWordProcessorFile), JoinCrLfLines(lines));
}

std::string SharedChoiceQuestion(const WordProcessorChoice& suggested) {
    std::string command = suggested.program;
    // Joined with spaces only for display in the question; the program still gets each argument
    // separately.
    for (const std::string& argument : suggested.leadingArguments) command += " " + argument;
    return "The shared data folder suggests opening documents with this program:\n\n" + command +
           "\n\nIt is not one of the word processors Quillmark knows. Open your documents with it?";
}

WordProcessorChoice AdoptDataFolderChoice(const std::string& dataPath, const std::string& configFolder,
                                          ProgramStarter& starter, Dialogs& dialogs) {
    const auto bytes = ReadFileBytes(DataFileForReading(dataPath, kWordProcessorFile));
    // Without a shared file nothing is written back, so the data folder is looked at again on the
    // next launch.
    if (!bytes) return DesktopDefaultWordProcessor();
    const std::optional<WordProcessorChoice> suggested = ParseChoice(*bytes);
    WordProcessorChoice adopted = DesktopDefaultWordProcessor();
    if (!suggested) {
        dialogs.ShowMessage(kSharedChoiceControlCharacterMessage, kWordProcessorSelectionTitle,
                            MessageIcon::Exclamation);
    } else if (!suggested->usesDesktopDefault()) {
        // A known program is adopted without a question and with its known arguments, dropping any
        // arguments from the shared file.
        if (auto known = KnownWordProcessorFor(suggested->program, starter)) {
            adopted = *known;
        } else if (dialogs.AskYesNo(SharedChoiceQuestion(*suggested), kWordProcessorSelectionTitle, false,
                                    MessageIcon::Exclamation)) {
            adopted = *suggested;
        }
    }
    WriteWordProcessorChoice(configFolder, adopted);  // when this fails, asked again next time
    return adopted;
}

std::vector<std::string> WordProcessorArguments(const WordProcessorChoice& choice,
                                                const std::string& documentPath) {
    std::vector<std::string> arguments = choice.leadingArguments;
    arguments.push_back(documentPath);
    return arguments;
}

bool OpenInWordProcessor(const std::string& dataPath, const std::string& configFolder,
                         const std::string& documentPath, ProgramStarter& starter, Dialogs& dialogs) {
    // The user's own file comes first; only without it does the data folder's suggestion get
    // adopted, which may show a question or message.
    std::optional<WordProcessorChoice> chosen = ReadUserWordProcessorChoice(configFolder);
    if (!chosen) chosen = AdoptDataFolderChoice(dataPath, configFolder, starter, dialogs);
    const WordProcessorChoice& choice = *chosen;
    if (choice.usesDesktopDefault()) return starter.OpenFile(documentPath);
    return starter.Start(choice.program, WordProcessorArguments(choice, documentPath)).has_value();
}

}  // namespace qm

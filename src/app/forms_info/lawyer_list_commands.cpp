/*
 * Maintains the list of lawyer lines shown by the lawyer list window, keeping the list file under
 * dataPath in step with it. AddLawyer asks for the name and then the PIN, confirms both, composes
 * a fixed-column line, sorts the lines ignoring case and writes the file. It returns the new
 * line's index for the window to select, or -1 when nothing was added. DeleteLawyer asks before
 * erasing the selected line and rewrites the file, and PickLawyer copies one line's name and PIN
 * into FormsInfo.
 */
#include "app/forms_info/lawyer_list_commands.h"

#include <algorithm>

#include "app/forms_info/forms_info_sections.h"
#include "app/guards/unkept_characters.h"
#include "text/fixed_columns.h"
#include "files/lawyer_list_file.h"

namespace qm {
namespace {

constexpr const char* kNamePrompt =
    "You will be first asked to enter the lawyer's name and then PIN or identification number. The information "
    "will be stored for you to select from at another time. If you make a mistake, delete the name and re-enter "
    "the information again.\n\nEnter the name of the lawyer as you would like it to appear up to a maximum of 40 "
    "characters.";
constexpr const char* kPinPrompt = "Enter the PIN or identification number for this lawyer (20 characters max).";

// Error number and place reported when the list file cannot be written: the
// file access error, while storing the list.
constexpr int kFileAccessError = 75;
constexpr int kWritingListArea = 1;

// Trimmed, and cut to `limit` characters with the message when longer.
std::string AskLimited(Dialogs& dialogs, const char* prompt, std::size_t limit, const char* shortened) {
    // The answer passes KeepableAnswer, loses line breaks and is trimmed before its length is
    // checked, so a pasted multi-line answer becomes one line.
    std::string answer = TrimSpaces(OneLineValue(KeepableAnswer(dialogs.AskText(prompt), dialogs)));
    if (CharacterCount(answer) > limit) {
        answer = FirstCharacters(answer, limit);
        dialogs.ShowMessage(shortened);
    }
    return answer;
}

}  // namespace

int AddLawyer(std::vector<std::string>& lines, const std::string& dataPath, Dialogs& dialogs) {
    const std::string name =
        AskLimited(dialogs, kNamePrompt, kLawyerNameWidth, "Name has been shortened to 40 characters!");
    // An empty name ends the addition without asking for the PIN; an empty PIN is accepted.
    if (name.empty()) return -1;
    const std::string pin =
        AskLimited(dialogs, kPinPrompt, kLawyerPinWidth, "PIN has been shortened to 20 characters!");
    // The name is padded to its column width, so the confirmation shows it as it will stand in the
    // line.
    const std::string confirmation = "You have entered: \n\nLawyer: " + PadRight(name, kLawyerNameWidth) +
                                     "\nPIN:          " + pin + "\n\nIs this correct?";
    if (!dialogs.AskYesNo(confirmation)) return -1;

    const std::string line = ComposeLawyerLine(name, pin);
    lines.push_back(line);
    // The index is looked up after sorting, so it gives the new line's place in the sorted list.
    SortIgnoringCase(lines);
    if (!WriteLawyerList(dataPath, lines)) {
        dialogs.ShowMessage("An error occurred in area: " + std::to_string(kFileAccessError) + "-" +
                                std::to_string(kWritingListArea) +
                                "\n\nIf this error continues, you may need to manually delete a file called "
                                "qmklawy.txt.",
                            {}, MessageIcon::Exclamation);
    }
    // The list keeps the new lawyer even when the file could not take it, as
    // the window shows it; the next successful writing stores it.
    return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

int DeleteLawyer(std::vector<std::string>& lines, int selectedLine, const std::string& dataPath,
                 Dialogs& dialogs) {
    // Without a valid selection, only the message is shown and the selection is returned
    // unchanged.
    if (selectedLine < 0 || selectedLine >= static_cast<int>(lines.size())) {
        dialogs.ShowMessage("Select someone to remove by clicking the name once");
        return selectedLine;
    }
    if (dialogs.AskOkCancel("This will remove " + LawyerNameOf(lines[selectedLine]) + " from the list.\n\nProceed?")) {
        lines.erase(lines.begin() + selectedLine);
    }
    // The file is rewritten even when the user cancelled.
    WriteLawyerList(dataPath, lines);  // errors while deleting are not reported
    // Selection moves to the first line, or to -1 when the list is now empty.
    return lines.empty() ? -1 : 0;
}

void PickLawyer(FormsInfo& forms, const std::string& line) {
    forms.lawyerName = LawyerNameOf(line);
    forms.lawyerPin = LawyerPinOf(line);
}

void ShowLawyerListHelp(Dialogs& dialogs) {
    dialogs.ShowMessage(
        "This feature allows you to enter in the names and PIN's of different lawyers who might be using the "
        "program.  This is helpful in large firms where many different people are using this program.\n\n"
        "To select a lawyer, DOUBLE-CLICK on the name and the lawyer's name and PIN will automatically be inserted "
        "into the program. This lawyer will then appear on any forms produced by the program.\n\n"
        "Note: This program can 'remember' the name of the last lawyer to use it so that when the program is "
        "restarted, the lawyer's name may need to be changed.\n\n"
        "To delete a name, simply highlight the name and click DELETE\n"
        "To add a name, simply click ADD and enter the lawyers name and afterwards enter the PIN.");
}

}  // namespace qm

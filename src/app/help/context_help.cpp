/*
 * Turns help-file topics and fixed texts into message boxes shown through Dialogs.
 * BuildContextHelp reads one section of a help file in the data folder and prefixes its title;
 * ShowContextHelp shows that result. The Other Deductions help chains Yes answers from its topic
 * to the IPERS box and on to the child care box, and the overview and affidavit help reuse the
 * same highlight and both-parents notes.
 */
#include "app/help/context_help.h"

#include "app/help/help_file.h"

namespace qm {
namespace {

constexpr std::string_view kHelpTitlePrefix = "Help - ";
constexpr std::string_view kProgramHelpTitle = "Help - Quillmark";

constexpr std::string_view kIpersOffer = "Click YES for more information about IPERS and Child Care";

constexpr std::string_view kIpersInformation =
    "IPERS - MANDATORY PENSION Information\n"
    "\n"
    "General Class (Teachers, Clerk's of Court, etc.)\n"
    "    Employee pays in 3.70% of their GROSS income.\n"
    "Protection Class (Most police and firefighters)\n"
    "    Employee pays in 5.64% of their GROSS income.\n"
    "Sheriffs,  Deputy Sheriffs and Airport Firefighters.\n"
    "    Employee pays in 5.91% of their GROSS income.\n"
    "\n"
    "The IPERS information line is 1-800-622-3849.\n"
    "\n"
    "Click YES for more information about Child Care Expenses";

constexpr std::string_view kChildCareInformation =
    "CHILD CARE INFORMATION\n"
    "\n"
    "The noncustodial parent cannot enter child care expenses under the Child Support "
    "Guidelines.  Any amount entered would be discretionary.\n"
    "\n"
    "Be sure to enter the number of applicable children in child care as this is used to "
    "determine tax credits.";

constexpr std::string_view kBothParentsNote =
    "When information for both parents is requested, information for the non-custodial parent "
    "is always on the left or above the custodial information.  Information for the custodial "
    "parent will be on the right or immediately below.";

constexpr std::string_view kHighlightNote =
    "Highlight an item at the far left and press the F1 key for specific help.";

}  // namespace

ContextHelpMessage BuildContextHelp(std::string_view dataPath, std::string_view helpFile,
                                    int section) {
    ContextHelpMessage message;
    // With no topic, the title stays empty, found stays false, and the text is the no-help
    // message.
    const std::optional<HelpTopic> topic = ReadHelpTopic(dataPath, helpFile, section);
    if (!topic) {
        message.text = kNoHelpMessage;
        return message;
    }
    message.found = true;
    message.title = std::string(kHelpTitlePrefix) + topic->title;
    // Each line gets its own break, so a topic of lines "A" and "B" reads "A\nB\n".
    for (const std::string& line : topic->lines) {
        message.text += line;
        message.text += '\n';
    }
    return message;
}

bool ShowContextHelp(Dialogs& dialogs, std::string_view dataPath, std::string_view helpFile,
                     int section) {
    // Zero or negative sections show no box and count as not found, before any file is read.
    if (section <= 0) return false;
    const ContextHelpMessage message = BuildContextHelp(dataPath, helpFile, section);
    // The box is shown even when no topic was found; the return value then tells the caller which
    // it was.
    dialogs.ShowMessage(message.text, message.title);
    return message.found;
}

void ShowOtherDeductionsHelp(Dialogs& dialogs, std::string_view dataPath) {
    const ContextHelpMessage message =
        BuildContextHelp(dataPath, kMainHelpFile, kOtherDeductionsSection);
    // The offer is appended even when the topic was missing, so the no-help message still leads on
    // to the IPERS question, then with an empty title.
    const std::string text = message.text + "\n\n" + std::string(kIpersOffer);
    if (dialogs.AskYesNo(text, message.title, true, MessageIcon::None)) {
        ShowIpersInformation(dialogs);
    }
}

void ShowIpersInformation(Dialogs& dialogs) {
    // Only a Yes here goes on to the child care box; a No ends the chain.
    if (dialogs.AskYesNo(std::string(kIpersInformation), {}, true, MessageIcon::None)) {
        dialogs.ShowMessage(std::string(kChildCareInformation));
    }
}

bool ShowHelpOverview(Dialogs& dialogs) {
    const std::string text =
        std::string(kHighlightNote) + "\n\n" +
        "To navigate the list at left, use your mouse, arrow keys or PageUp and PageDown keys.\n\n"
        "To find where information is located, click the 'Find' button.\n\n"
        "If you forget who is who (Petitioner/Respondent/Custodial/Noncustodial/Who You "
        "Represent) just click the Blue Noncustodial or Custodial Labels.\n\n" +
        std::string(kBothParentsNote) + "\n\n" +
        "Would you like to view or print the 'On-Line Manual'?";
    // The answer is handed back; showing the manual is left to the caller.
    return dialogs.AskYesNo(text, std::string(kProgramHelpTitle), false, MessageIcon::None);
}

// Only the two shared notes, with no question and nothing returned.
void ShowAffidavitHelp(Dialogs& dialogs) {
    dialogs.ShowMessage(std::string(kHighlightNote) + "\n\n" + std::string(kBothParentsNote),
                        std::string(kProgramHelpTitle));
}

}  // namespace qm

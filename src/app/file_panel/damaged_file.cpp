/*
 * Turns the read failures of a damaged client file into text for the user. PartInWords names the
 * part of the case each failure left unread, and UnreadParts collects those names in order without
 * repeats. DamagedFileMessage builds the message shown after opening, and
 * ReplaceDamagedFileQuestion builds the question asked before a save replaces the file; both list
 * the parts through Bulleted.
 */
#include "app/file_panel/damaged_file.h"

#include <algorithm>

#include "files/client_file_layout.h"

namespace qm {
namespace {

std::string PartInWords(const ReadFailure& failure) {
    switch (failure.part) {
        case FilePart::Entries:
            // Past the case notes only reserved lines follow.
            if (failure.line > client_file::kNotesLine) return {};
            return "the entries of the case from line " + std::to_string(failure.line) +
                   " of the file on (they hold the values of a new case)";
        case FilePart::PasswordLine:
            return "the password line (no password was asked for)";
        case FilePart::Lists:
            return "the affidavit lists and the qualified dependent children";
        case FilePart::AssetLists:
            return "the affidavit lists from the asset lists on, and the qualified dependent children";
        case FilePart::ExpenseLists:
            return "the affidavit lists from the expense lists on, and the qualified dependent "
                   "children";
        case FilePart::Installments:
            return "the installments and the qualified dependent children";
        case FilePart::QualifiedChildren:
            return "the qualified dependent children";
        case FilePart::ClosingLine:
            return "the closing line \"end stream\" (everything before it was read)";
        case FilePart::WholeFile:
            return "the whole file";
    }
    // Only a part value outside the listed cases gets here; its empty text is dropped like the one
    // above.
    return {};
}

std::string Bulleted(const std::vector<std::string>& parts) {
    std::string text;
    // Each part goes on its own line after "  - "; no parts give an empty string, so callers check
    // for emptiness first.
    for (const std::string& part : parts) text += "\n  - " + part;
    return text;
}

}  // namespace

std::vector<std::string> UnreadParts(const std::vector<ReadFailure>& failures) {
    std::vector<std::string> parts;
    for (const ReadFailure& failure : failures) {
        std::string words = PartInWords(failure);
        // Repeats are found by text, so two Entries failures at different lines still give two
        // lines, while two failures in the asset lists give one.
        if (!words.empty() && std::find(parts.begin(), parts.end(), words) == parts.end()) {
            parts.push_back(std::move(words));
        }
    }
    return parts;
}

std::string DamagedFileMessage(const std::string& dataPath, const std::string& path,
                               const std::vector<ReadFailure>& failures) {
    std::string text = "The file  " + path + "  is damaged.\n\n";
    const std::vector<std::string> parts = UnreadParts(failures);
    // Empty when there are no failures or when every failure lies among the reserved lines.
    if (parts.empty()) {
        text += "Everything of the case could be read.";
    } else {
        text += "What could be read has been opened. These parts could not be read; what was "
                "read of them stays:" + Bulleted(parts);
    }
    text += "\n\nCheck the case before you save it. Saving it over this file replaces the "
            "damaged file; you will be asked first.\n\nDetails:\nFile: " + path +
            "\nData folder: " + dataPath;
    // The details list every failure, including those that name no part, with the error's number
    // and its description.
    for (const ReadFailure& failure : failures) {
        text += "\nError " + std::to_string(static_cast<int>(failure.error)) + " (" +
                std::string(DescribeReadError(failure.error)) + ") at line " +
                std::to_string(failure.line);
    }
    return text;
}

std::string ReplaceDamagedFileQuestion(const DamagedOrigin& origin) {
    std::string text = "The file  " + origin.path + "  was damaged when it was opened.";
    // With no stored parts the sentence about them is left out.
    if (!origin.unreadParts.empty()) {
        text += " These parts of it could not be read:" + Bulleted(origin.unreadParts);
    }
    return text + "\n\nSaving replaces it with the case as it is now, and what could not be read "
                  "is lost for good.\n\nDo you want to replace the damaged file?";
}

}  // namespace qm

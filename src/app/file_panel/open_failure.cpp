/*
 * Gives the short reason a client file was not opened, from the outcome's status, for the refusal
 * messages of the command line and the windows. Damaged and unreadable files also list each read
 * failure with its description and line; an opened file gives empty text.
 */
#include "app/file_panel/open_failure.h"

namespace qm {

std::string DescribeOpenFailure(const OpenOutcome& outcome) {
    switch (outcome.status) {
        case OpenStatus::NotFound: return "no such file";
        case OpenStatus::DosFile: return "a file of the DOS program, which this version no longer reads";
        case OpenStatus::UnknownMarker:
            return "not a client file (its first line is none of the markers WQMK00 to WQMK04 and WQMK99)";
        case OpenStatus::WrongPassword: return "wrong password";
        case OpenStatus::Damaged:
        case OpenStatus::Unreadable: {
            std::string text = outcome.status == OpenStatus::Damaged ? "damaged file" : "unreadable file";
            for (const ReadFailure& failure : outcome.failures) {
                text += "; " + std::string(DescribeReadError(failure.error));
                if (failure.line > 0) text += " at line " + std::to_string(failure.line);
            }
            return text;
        }
        case OpenStatus::Cancelled: return "not opened";
        case OpenStatus::Opened: break;
    }
    return {};
}

}  // namespace qm

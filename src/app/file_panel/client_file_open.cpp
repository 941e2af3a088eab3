#include "app/file_panel/client_file_open.h"

#include <openssl/crypto.h>

#include <filesystem>
#include <system_error>

#include "app/file_panel/damaged_file.h"
#include "app/session/reset_case.h"
#include "case/split_custody_settlement.h"
#include "files/client_file_layout.h"
#include "files/client_file_lines.h"
#include "files/password_digest.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"

namespace qm {
namespace {

constexpr const char* kDosFileMessage =
    "This file was produced by the Quillmark DOS program and is no longer supported.\n\n"
    "You can, however, open this file and save it in 2001 or previous year versions of the "
    "Quillmark.";
constexpr const char* k1999Message = "This is a 1999 Quillmark file";
constexpr const char* k1999FailureMessage =
    "Unable to continue opening this 1999 data file.  The program has attempted to read the "
    "file however some of the file appears to be missing.";
constexpr const char* kPasswordPrompt =
    "This file is password protected. \n\nPlease enter the password...";
constexpr const char* kWrongPasswordMessage = "The password you entered was not correct!";

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

class Opening {
public:
    Opening(Session& session, Dialogs& dialogs, const std::string& path)
        : session_(session), dialogs_(dialogs) {
        outcome_.path = FullPath(path);
    }

    OpenOutcome run();

private:
    void show(const std::string& text) {
        outcome_.messages.push_back(text);
        dialogs_.ShowMessage(text);
    }

    // A file that could not be read at all: the case stays as it is.
    void unreadable(const ReadFailure& failure) {
        outcome_.failures.push_back(failure);
        if (failure.error != ReadError::NotFound) {
            outcome_.status = OpenStatus::Unreadable;
            return;
        }
        // One fault, one message: the failure details add nothing to it.
        outcome_.status = OpenStatus::NotFound;
        show(outcome_.path + "  -  NOT FOUND");
    }

    // A part that could not be read: the opening goes on with the rest.
    void lost(const ReadFailure& failure) {
        outcome_.failures.push_back(failure);
        outcome_.status = OpenStatus::Damaged;
    }

    // False when the entry is wrong: the case is then reset.
    bool passwordAccepted(const std::string& passwordLine) {
        if (!HasPassword(passwordLine)) return true;
        std::string entry = dialogs_.AskPassword(kPasswordPrompt);
        const bool ok = PasswordMatches(passwordLine, entry);
        OPENSSL_cleanse(entry.data(), entry.size());
        outcome_.passwordProtected = ok;
        if (ok) return true;
        ResetCase(session_);
        outcome_.failures.clear();
        outcome_.status = OpenStatus::WrongPassword;
        show(kWrongPasswordMessage);
        return false;
    }

    void afterLoad() {
        outcome_.pass = RunCalculationPass(session_);
        outcome_.splitRefresh = RefreshSplitCustody(session_);
        outcome_.afterLoadRan = true;
        // A status set on the way (unknown marker, damaged) stays.
        if (outcome_.status == OpenStatus::Cancelled) outcome_.status = OpenStatus::Opened;
        if (outcome_.status == OpenStatus::Damaged) {
            session_.damagedOrigin = DamagedOrigin{outcome_.path, UnreadParts(outcome_.failures)};
        }
    }

    OpenOutcome open1999(const std::string& bytes);
    OpenOutcome openCurrent(const std::string& bytes);

    Session& session_;
    Dialogs& dialogs_;
    OpenOutcome outcome_;
};

OpenOutcome Opening::run() {
    ClientFileBytes file = LoadClientFileBytes(outcome_.path);
    if (file.failure) {
        unreadable(*file.failure);
        return outcome_;
    }
    if (CountClientFileLines(file.bytes) == client_file::kDosProgramLineCount) {
        outcome_.layout = ClientFileLayout::DosProgram;
        outcome_.status = OpenStatus::DosFile;
        show(kDosFileMessage);
        return outcome_;
    }
    if (file.bytes.empty()) {
        unreadable(ReadFailure{ReadError::EndOfFile, 1, FilePart::WholeFile});
        return outcome_;
    }
    outcome_.layout = RecogniseClientFile(file.bytes);
    switch (outcome_.layout) {
        case ClientFileLayout::Current: return openCurrent(file.bytes);
        case ClientFileLayout::Layout1999: return open1999(file.bytes);
        default:
            // Not a client file: nothing is read, and the case as it stands
            // gets its fresh calculation.
            outcome_.status = OpenStatus::UnknownMarker;
            afterLoad();
            return outcome_;
    }
}

OpenOutcome Opening::open1999(const std::string& bytes) {
    show(k1999Message);
    ResetCase(session_);
    const Read1999Outcome read = Read1999File(bytes, session_.caseRecord);
    if (read.failure) {
        lost(*read.failure);
        show(k1999FailureMessage);
    } else {
        // A wrong password leaves the reset case, which still gets the
        // after-load steps.
        passwordAccepted(*read.passwordLine);
    }
    afterLoad();
    return outcome_;
}

// A damaged file is read as far as each part goes: the single values up to
// where they end, the password line when it is there, the lists up to where
// they fail. What was read stays in the case; nothing is read twice, as a
// damaged file reads the same at every attempt.
OpenOutcome Opening::openCurrent(const std::string& bytes) {
    ResetCase(session_);
    if (const auto fixedFailure = ReadFixedPart(bytes, session_.caseRecord)) lost(*fixedFailure);

    if (const auto passwordLine = ReadPasswordLine(bytes)) {
        if (!passwordAccepted(*passwordLine)) return outcome_;
    } else {
        lost(ReadFailure{ReadError::EndOfFile, client_file::kPasswordLine, FilePart::PasswordLine});
    }

    if (const auto listsFailure = ReadListsSection(bytes, session_.caseRecord)) lost(*listsFailure);
    afterLoad();
    return outcome_;
}

}  // namespace

std::string ReadFailureMessage(const std::string& dataPath, const std::string& path,
                               const ReadFailure& failure) {
    std::string text = dataPath + "--" + path;
    text += "\n\nError " + std::to_string(static_cast<int>(failure.error)) + " (";
    text += DescribeReadError(failure.error);
    text += ")\n\nLine " + std::to_string(failure.line);
    return text;
}

OpenOutcome OpenClientFileAt(Session& session, Dialogs& dialogs, const std::string& path) {
    return Opening(session, dialogs, path).run();
}

OpenOutcome OpenClientFile(Session& session, Dialogs& dialogs, const std::string& folder,
                           const std::string& selectedFile) {
    const std::string start =
        selectedFile.empty() ? folder : (std::filesystem::path(folder) / selectedFile).string();
    const auto chosen = dialogs.ChooseFileToOpen(
        "Open Client File", start,
        "Quillmark Files (*.qmk, *.dat) (*.qmk *.dat);;All Files (*.*) (*)");
    if (!chosen) return OpenOutcome{};
    return OpenClientFileAt(session, dialogs, *chosen);
}

}  // namespace qm


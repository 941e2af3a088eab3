/*
 * Saves the open case as a client file through a chain of dialogs: the save dialog, the name rules
 * of ApplyClientFileExtension, an overwrite question, a second question when the target is the
 * damaged file the case was opened from, and optional paired password prompts. A short-lived
 * Saving object carries the session, the dialogs and a growing SaveOutcome through run, so each
 * text shown is also recorded in order. SaveCaseToFile writes only after every question has been
 * answered. Its outcome then takes over the recorded messages, and a closing message reports
 * success or the failure text.
 */
#include "app/file_panel/client_file_save.h"

#include <openssl/crypto.h>

#include <filesystem>
#include <system_error>

#include "files/client_file_writer.h"
#include "files/password_digest.h"
#include "app/file_panel/damaged_file.h"
#include "app/session/session.h"

namespace qm {
namespace {

constexpr std::string_view kOldExtension = ".dat";
constexpr std::string_view kExtension = ".qmk";
constexpr const char* kNotSavedMessage = "The file has not been saved";

// Letter case counts: "a.QMK" does not end in ".qmk", so the name rules append a second extension
// to it.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Holds a typed password and wipes it when done.
struct PasswordText {
    std::string text;
    // OPENSSL_cleanse overwrites the buffer so the typed text does not linger in freed memory; the
    // destructor runs on every way out of askPassword and run.
    ~PasswordText() { OPENSSL_cleanse(text.data(), text.size()); }
};

// Whether the chosen name is the damaged file the case came from.
bool IsDamagedOrigin(const Session& session, const std::string& path) {
    if (!session.damagedOrigin) return false;
    std::error_code ec;
    // equivalent compares the files themselves, so two spellings of one path match; with the error
    // code it does not throw, and any error counts as not the damaged file.
    return std::filesystem::equivalent(path, session.damagedOrigin->path, ec) && !ec;
}

// One instance serves one save; outcome_ gathers the status and the messages as run proceeds and
// is what every exit returns.
class Saving {
public:
    Saving(Session& session, Dialogs& dialogs) : session_(session), dialogs_(dialogs) {}

    SaveOutcome run(const std::string& folder, const std::string& selectedFile,
                    bool protectWithPassword);

private:
    // Recording before showing keeps outcome_.messages an exact, ordered list of what the user
    // saw.
    void show(const std::string& text, const std::string& title = {}) {
        outcome_.messages.push_back(text);
        dialogs_.ShowMessage(text, title);
    }
    // False when a question went unanswered; `password` then stays empty.
    bool askPassword(PasswordText& password);

    Session& session_;
    Dialogs& dialogs_;
    SaveOutcome outcome_;
};

bool Saving::askPassword(PasswordText& password) {
    // Repeats until both answers match; for example "abc" then "abd" shows the mismatch message
    // and asks both again.
    for (;;) {
        PasswordText first{dialogs_.AskPassword(
            "Enter a password for this file or press CANCEL to skip the password")};
        // An empty answer is taken as CANCEL, so an empty password cannot be chosen here.
        if (first.text.empty()) break;
        PasswordText second{dialogs_.AskPassword("Enter the password again...")};
        if (second.text.empty()) break;
        if (first.text == second.text) {
            // Copied into the caller's holder; first and second are then wiped by their own
            // destructors.
            password.text = first.text;
            return true;
        }
        show("You typed two different passwords. Please try again.");
    }
    // Reached only through a break, that is, after an unanswered prompt.
    outcome_.status = SaveStatus::PasswordCancelled;
    show(kNotSavedMessage);
    return false;
}

SaveOutcome Saving::run(const std::string& folder, const std::string& selectedFile,
                        bool protectWithPassword) {
    // With nothing selected the dialog gets an empty proposed name rather than the bare folder.
    const std::string proposed =
        selectedFile.empty() ? std::string()
                             : (std::filesystem::path(folder) / selectedFile).string();
    const auto chosen = dialogs_.ChooseFileToSave("Save File", folder, proposed, {});
    // A cancelled dialog returns the default outcome: status Cancelled, no path and no messages.
    if (!chosen) return outcome_;

    // The rules run before the existence check, so the overwrite question concerns the file really
    // written; "smith.dat" becomes "smith.qmk" and the user is told.
    const ClientFileName name = ApplyClientFileExtension(*chosen);
    outcome_.path = name.path;
    if (name.renamed) {
        show("The file name will be saved with the extension QMK.\n\n"
             "Your data file has been renamed to " + name.path);
    }

    std::error_code ec;
    // exists reports false when it fails, so a path whose status cannot be read gets no overwrite
    // question.
    if (std::filesystem::exists(name.path, ec) &&
        !dialogs_.AskYesNo("The file " + name.path +
                               " aready exists.\n\nAre you absolutely sure you want to "
                               "overwrite it?",
                           "Overwrite file?", false)) {
        outcome_.status = SaveStatus::OverwriteDeclined;
        return outcome_;
    }
    // Kept for after the write, so the session forgets the damage only when the save over that
    // file succeeds.
    const bool overDamagedOrigin = IsDamagedOrigin(session_, name.path);
    // Asked in addition to the overwrite question, because the damaged file normally exists as
    // well.
    if (overDamagedOrigin && !dialogs_.AskYesNo(ReplaceDamagedFileQuestion(*session_.damagedOrigin),
                                                kDamagedFileTitle, false, MessageIcon::Exclamation)) {
        outcome_.status = SaveStatus::DamagedFileKept;
        return outcome_;
    }

    PasswordText password;
    // With the box unticked the password stays empty; when the prompts are cancelled, askPassword
    // has already set the status and shown the message.
    if (protectWithPassword && !askPassword(password)) return outcome_;

    SaveOutcome written = SaveCaseToFile(session_, name.path, password.text);
    // SaveCaseToFile starts a fresh outcome, so the messages shown so far are moved over to keep
    // the list complete.
    written.messages = std::move(outcome_.messages);
    outcome_ = std::move(written);
    if (outcome_.status == SaveStatus::Saved) {
        // On failure damagedOrigin stays set, so a later save over that file still asks first.
        if (overDamagedOrigin) session_.damagedOrigin.reset();
        show("The file  " + name.path + "  has been saved", "File Saved Successfully");
    } else {
        // Failing silently would let the user believe the case is on disk.
        show("The file  " + name.path + "  has not been saved.\n\n" + outcome_.failure,
             "File Not Saved");
    }
    return outcome_;
}

}  // namespace

// Trailing NULs go first, then spaces at both ends: " case.dat \0" becomes "case.dat", then
// "case.qmk", renamed; "case.qmk" passes unchanged; an empty choice becomes ".qmk".
ClientFileName ApplyClientFileExtension(std::string_view chosen) {
    while (!chosen.empty() && chosen.back() == '\0') chosen.remove_suffix(1);
    while (!chosen.empty() && chosen.front() == ' ') chosen.remove_prefix(1);
    while (!chosen.empty() && chosen.back() == ' ') chosen.remove_suffix(1);

    ClientFileName name{std::string(chosen), false};
    // Replacing ".dat" first lets the check below see ".qmk", so no second extension is appended.
    if (EndsWith(name.path, kOldExtension)) {
        name.path.replace(name.path.size() - kOldExtension.size(), kOldExtension.size(),
                          kExtension);
        name.renamed = true;
    }
    if (!EndsWith(name.path, kExtension)) {
        name.path += kExtension;
        name.renamed = true;
    }
    return name;
}

SaveOutcome SaveCaseToFile(const Session& session, const std::string& path,
                           std::string_view password) {
    SaveOutcome outcome;
    outcome.path = path;
    // A digest is asked for even when the password is empty; without one nothing is written.
    const auto digest = MakePasswordDigest(password);
    if (!digest) {
        outcome.status = SaveStatus::Failed;
        outcome.failure = "No random salt for the password could be obtained.";
        return outcome;
    }
    // The writer's failure text is passed on as it is for the closing message.
    const FileWriteOutcome written =
        WriteClientFile(path, session.caseRecord, session.results, *digest);
    outcome.status = written.written ? SaveStatus::Saved : SaveStatus::Failed;
    outcome.failure = written.failure;
    return outcome;
}

SaveOutcome SaveClientFile(Session& session, Dialogs& dialogs, const std::string& folder,
                           const std::string& selectedFile, bool protectWithPassword) {
    // The temporary Saving lives only for this call, so no state is carried from one save to the
    // next.
    return Saving(session, dialogs).run(folder, selectedFile, protectWithPassword);
}

}  // namespace qm

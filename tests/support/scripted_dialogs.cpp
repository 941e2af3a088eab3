/*
 * Implements Dialogs for tests. Each call is recorded as a Shown entry and answered from a queue
 * the test filled beforehand. Yes/no and OK/Cancel questions share one bool queue, text and
 * password prompts share one string queue, and open and save share the file queue. A test must
 * therefore queue answers in the order the code under test asks. When a queue is empty, the
 * question is logged in unanswered, a non-fatal GoogleTest failure is added, and a fallback is
 * returned so the code under test carries on.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace qm::testing {
namespace {

// Takes the front of the queue. When the queue is empty, it adds `what` to unanswered, reports the
// failure and returns the fallback without stopping the test.
template <typename T>
T Pop(std::deque<T>& queue, const std::string& what, T fallback,
      std::vector<std::string>& unanswered) {
    if (queue.empty()) {
        unanswered.push_back(what);
        ADD_FAILURE() << "no scripted answer left for: " << what;
        return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

// onShown runs after the entry is stored, so the callback sees it as shown.back(), and shown
// already counts it.
void ScriptedDialogs::Record(Shown shownNow) {
    shown.push_back(std::move(shownNow));
    if (onShown) onShown(shown.back());
}

void ScriptedDialogs::ShowMessage(const std::string& text, const std::string& title, MessageIcon) {
    Record({"message", text, title});
}

bool ScriptedDialogs::AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                               MessageIcon) {
    Record({"yesno", text, title, defaultYes});
    // An unscripted yes/no question falls back to the dialog's own default answer, while OK/Cancel
    // falls back to false.
    return Pop(yesNoAnswers, text, defaultYes, unanswered);
}

bool ScriptedDialogs::AskOkCancel(const std::string& text, const std::string& title) {
    Record({"okcancel", text, title});
    return Pop(yesNoAnswers, text, false, unanswered);
}

std::string ScriptedDialogs::AskText(const std::string& prompt, const std::string& title,
                                     const std::string&) {
    Record({"text", prompt, title});
    return Pop(textAnswers, prompt, std::string(), unanswered);
}

std::string ScriptedDialogs::AskPassword(const std::string& prompt, const std::string& title) {
    Record({"password", prompt, title});
    return Pop(textAnswers, prompt, std::string(), unanswered);
}

std::optional<std::string> ScriptedDialogs::ChooseFileToOpen(const std::string& title,
                                                             const std::string&,
                                                             const std::string& pattern) {
    // For an open dialog, the recorded text is the file pattern rather than a question. The save
    // dialog records its title as both text and title.
    Record({"open", pattern, title});
    // The fallback is an empty optional, the same result as a chooser closed without a file.
    return Pop(fileAnswers, title, std::optional<std::string>(), unanswered);
}

std::optional<std::string> ScriptedDialogs::ChooseFileToSave(const std::string& title,
                                                             const std::string&,
                                                             const std::string&,
                                                             const std::string&) {
    Record({"save", title, title});
    return Pop(fileAnswers, title, std::optional<std::string>(), unanswered);
}

// Keeps only entries of kind "message", in the order shown, so questions do not appear here.
std::vector<std::string> ScriptedDialogs::messages() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) {
        if (s.kind == "message") texts.push_back(s.text);
    }
    return texts;
}

}  // namespace qm::testing

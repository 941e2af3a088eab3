/*
 * Answers the program's dialogs either from a RandomSource, appending each answer to a
 * DialogueAnswers record, or from a copy of such a record, depending on whether AnswerRandomly or
 * AnswerAsRecorded was called last. Every message and question passes through Shown, which first
 * calls the beforeShowing hook and then keeps the text. Yes/No, text and file questions each draw
 * from their own queue. Both modes share one per-action question count, so a replay gives the
 * cautious answer at the same point where generation stopped recording.
 */
#include "support/random_dialogs.h"

#include <algorithm>
#include <filesystem>

namespace qm::ui::testing {
namespace {

constexpr int kQuestionsPerAction = 25;

// A plain, case-sensitive substring test.
bool Mentions(const std::string& text, const char* words) { return text.find(words) != std::string::npos; }

// An answer a user might type, by what the box asks: good ones, the limits,
// commas and signs, fractions, words and Cancel ("").
std::string TextAnswerFor(const std::string& prompt, RandomSource& random) {
    // Repeated entries weight the pick: "" (Cancel) comes up twice as often as any other odd
    // count.
    static const std::vector<std::string> oddCounts = {"", "", "1.5", "2.5", "two", "-1", "99"};
    static const std::vector<std::string> wages = {"", "30000", "30000", "25000", "60000.50", "30,000",
                                                   "$30000", "0", "-100", "abc", "99999999"};
    static const std::vector<std::string> percentages = {"", "3.70", "3.70", "6.04", "5.37", "15.3",
                                                         "15.31", "20", "0", "-1", "abc", "1,5"};
    static const std::vector<std::string> passwords = {"Secret", "Secret", "Secret", "Other", ""};
    static const std::vector<std::string> other = {"", "1", "abc"};
    // The prompt's words decide the list; the first match wins, in the order checked below.
    if (Mentions(prompt, "How many children")) {
        // Mostly a count from 0 to 16 (16 is one too many).
        return random.Percent(70) ? std::to_string(random.Between(0, 16)) : random.Pick(oddCounts);
    }
    if (Mentions(prompt, "wages covered")) return random.Pick(wages);
    if (Mentions(prompt, "percentage")) return random.Pick(percentages);
    // AskPassword passes "password" as the prompt, so its answers always come from this list.
    if (Mentions(prompt, "password")) return random.Pick(passwords);
    return random.Pick(other);
}

std::vector<std::string> ClientFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code, a missing or unreadable folder gives an empty list instead of throwing.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the same random draw pick the same file.
    std::sort(names.begin(), names.end());
    return names;
}

// The captureless lambdas at the call sites become the function pointer; the explicit template
// argument is needed because that conversion takes no part in deducing T.
template <typename T>
std::string Join(const std::deque<T>& values, std::string (*show)(const T&)) {
    std::string text;
    for (const T& value : values) text += (text.empty() ? "" : ", ") + show(value);
    return text;
}

}  // namespace

std::string DialogueAnswers::Describe() const {
    std::string parts;
    const auto add = [&parts](const std::string& part) {
        if (!part.empty()) parts += (parts.empty() ? "" : "; ") + part;
    };
    add(Join<bool>(yesNo, [](const bool& yes) { return std::string(yes ? "Yes" : "No"); }));
    add(Join<std::string>(texts, [](const std::string& text) {
        return text.empty() ? std::string("Cancel") : "\"" + text + "\"";
    }));
    add(Join<std::optional<std::string>>(files, [](const std::optional<std::string>& file) {
        return file ? "file " + *file : std::string("Cancel");
    }));
    // Example: yesNo {true, false} and texts {""} give "answers: Yes, No; Cancel"; groups without
    // answers are left out.
    return parts.empty() ? std::string() : "answers: " + parts;
}

RandomDialogs::RandomDialogs(std::string casesFolder) : casesFolder_(std::move(casesFolder)) {}

void RandomDialogs::AnswerRandomly(RandomSource& random, DialogueAnswers& record) {
    random_ = &random;
    record_ = &record;
    // Both pointers are kept, so the source and the record must outlive the answering.
    questionsLeft_ = kQuestionsPerAction;
}

void RandomDialogs::AnswerAsRecorded(const DialogueAnswers& recorded) {
    random_ = nullptr;
    record_ = nullptr;
    // A null random_ selects replay mode in YesNo, Text and File.
    replay_ = recorded;
    questionsLeft_ = kQuestionsPerAction;
}

void RandomDialogs::ForgetShown() {
    shown_.clear();
    // lastPassword_ survives this call.
    lastSaveAnswer_.reset();
}

void RandomDialogs::Shown(const std::string& text) {
    if (beforeShowing) beforeShowing(text);
    shown_.push_back(text);
}

bool RandomDialogs::YesNo() {
    // The count drops for every question in either mode. After the first 25 questions the answer
    // is No, and neither the record nor the replay queue is touched.
    if (--questionsLeft_ < 0) return false;
    if (!random_) {
        if (replay_.yesNo.empty()) return false;
        const bool answer = replay_.yesNo.front();
        replay_.yesNo.pop_front();
        return answer;
    }
    // Yes 70% of the time.
    const bool answer = random_->Percent(70);
    record_->yesNo.push_back(answer);
    return answer;
}

std::string RandomDialogs::Text(const std::string& prompt) {
    if (--questionsLeft_ < 0) return {};
    if (!random_) {
        if (replay_.texts.empty()) return {};
        std::string answer = replay_.texts.front();
        replay_.texts.pop_front();
        return answer;
    }
    std::string answer = TextAnswerFor(prompt, *random_);
    record_->texts.push_back(answer);
    return answer;
}

std::optional<std::string> RandomDialogs::File(bool forSaving) {
    if (--questionsLeft_ < 0) return std::nullopt;
    if (!random_) {
        if (replay_.files.empty()) return std::nullopt;
        std::optional<std::string> answer = replay_.files.front();
        replay_.files.pop_front();
        // Recorded answers are names; the folder is joined on each use.
        return InCasesFolder(answer);
    }
    std::optional<std::string> answer;
    if (forSaving) {
        static const std::vector<std::string> names = {"case-a", "case-a", "case-b.qmk", "case-c.dat",
                                                       "hartley-two-children.qmk", "no-such-folder/x.qmk"};
        // One time in ten the answer stays empty, which is Cancel, and it is recorded as such.
        if (!random_->Percent(10)) answer = random_->Pick(names);
    } else {
        std::vector<std::string> names = ClientFilesIn(casesFolder_);
        // A name that is not in the folder is always among the choices.
        names.push_back("no-such-file.qmk");
        if (!random_->Percent(10)) answer = random_->Pick(names);
    }
    record_->files.push_back(answer);
    return InCasesFolder(answer);
}

std::optional<std::string> RandomDialogs::InCasesFolder(const std::optional<std::string>& name) const {
    if (!name) return std::nullopt;
    return (std::filesystem::path(casesFolder_) / *name).string();
}

void RandomDialogs::ShowMessage(const std::string& text, const std::string&, MessageIcon) { Shown(text); }

bool RandomDialogs::AskYesNo(const std::string& text, const std::string&, bool, MessageIcon) {
    Shown(text);
    return YesNo();
}

bool RandomDialogs::AskOkCancel(const std::string& text, const std::string&) {
    Shown(text);
    return YesNo();
}

std::string RandomDialogs::AskText(const std::string& prompt, const std::string&, const std::string&) {
    Shown(prompt);
    return Text(prompt);
}

std::string RandomDialogs::AskPassword(const std::string& prompt, const std::string&) {
    Shown(prompt);
    std::string answer = Text("password");
    // A Cancel leaves the previous password in place.
    if (!answer.empty()) lastPassword_ = answer;
    return answer;
}

std::optional<std::string> RandomDialogs::ChooseFileToOpen(const std::string& title, const std::string&,
                                                           const std::string&) {
    Shown(title);
    return File(false);
}

std::optional<std::string> RandomDialogs::ChooseFileToSave(const std::string& title, const std::string&,
                                                           const std::string&, const std::string&) {
    Shown(title);
    // Kept as the full path, with Cancel kept as nothing.
    lastSaveAnswer_ = File(true);
    return lastSaveAnswer_;
}

}  // namespace qm::ui::testing

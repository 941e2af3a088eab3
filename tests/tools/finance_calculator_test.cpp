// The calculator window's state without the window, and every calculation
// against whatever people type.
#include "tools/finance_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"

namespace qm::finance {
namespace {

using qm::testing::ScriptedDialogs;

// Collects the captions in the order kFinanceButtons stores them, so reordering that array fails
// this test as surely as renaming a caption; the six captions here run from the window's first
// button to its last.
TEST(FinanceCalculatorSessionTest, ButtonsInWindowOrder) {
    std::vector<std::string> captions;
    for (const auto& b : kFinanceButtons) captions.push_back(b.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Find the monthly payment for a debt",
                            "Monthly payment known, find the number of months to repay a debt",
                            "Find the interest owed on a debt",
                            "Find the interest rate behind a debt payment", "Future Value",
                            "Asset Depreciation (DDB Method, Straight Line, Sum of Years)"}));
}

TEST(FinanceCalculatorSessionTest, TableModeUntilReturn) {
    FinanceCalculatorSession session;
    EXPECT_FALSE(session.InTableMode());
    EXPECT_STREQ(session.ExitButtonCaption(), "Exit");

    ScriptedDialogs dialogs;
    // The third Yes accepts the breakdown table; with these three entries the run leaves twelve
    // table lines and turns the exit button's caption into Return.
    dialogs.yesNoAnswers = {true, true, true};
    dialogs.textAnswers = {"10000", "12", "12"};
    session.Run(FinanceCalculation::MonthlyPayment, dialogs);
    ASSERT_TRUE(session.InTableMode());
    EXPECT_EQ(session.TableLines().size(), 12u);
    EXPECT_STREQ(session.ExitButtonCaption(), "Return");

    // PressExit reports whether the window itself closes: it gives false while a table is showing,
    // because the press only leaves table mode.
    EXPECT_FALSE(session.PressExit());  // "Return" only closes the table
    EXPECT_FALSE(session.InTableMode());
    EXPECT_STREQ(session.ExitButtonCaption(), "Exit");
    EXPECT_TRUE(session.PressExit());  // now the window closes
}

TEST(FinanceCalculatorSessionTest, AnotherPaymentEmptiesTheTable) {
    FinanceCalculatorSession session;
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true, true, true};
    dialogs.textAnswers = {"10000", "12", "12"};
    session.Run(FinanceCalculation::MonthlyPayment, dialogs);
    // Closes the first table, so the second run starts outside table mode; only the emptied
    // TableLines can then show what the second run did to the old table.
    session.PressExit();

    // The third answer declines the breakdown; none of the first run's twelve lines may survive
    // into this run.
    dialogs.yesNoAnswers = {true, true, false};  // no breakdown this time
    dialogs.textAnswers = {"5000", "6", "24"};
    session.Run(FinanceCalculation::MonthlyPayment, dialogs);
    EXPECT_FALSE(session.InTableMode());
    EXPECT_TRUE(session.TableLines().empty());
}

// Answers every input box with the same text and every question with Yes,
// until it has been asked more than a dialogue could reasonably ask; then
// it cancels, as a user stuck in a loop would.
class SameAnswerDialogs : public ScriptedDialogs {
public:
    explicit SameAnswerDialogs(std::string answer) : answer_(std::move(answer)) {}
    // Every question is answered Yes and recorded in shown; only text prompts count towards the
    // limit.
    bool AskYesNo(const std::string& text, const std::string& title, bool, MessageIcon) override {
        shown.push_back({"yesno", text, title});
        return true;
    }
    bool AskOkCancel(const std::string& text, const std::string& title) override {
        shown.push_back({"okcancel", text, title});
        return true;
    }
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string&) override {
        shown.push_back({"text", prompt, title});
        // The counter rises on every prompt, so the 21st prompt and every later one get an empty
        // string, the cancel; a calculation that stops on it asks at most 21 times.
        return ++asked_ > 20 ? std::string() : answer_;
    }
    int asked() const { return asked_; }

private:
    std::string answer_;
    int asked_ = 0;
};

// Takes the text by copy so it can lower it in place; the unsigned char cast keeps tolower defined
// for bytes above 0x7F, which UTF-8 text contains.
bool LooksLikeNonsense(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A case-insensitive substring match, so nan, NaN, inf and Infinity are all caught however a
    // formatter capitalises them.
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(FinanceCalculatorSessionTest, EveryCalculationEndsOnWhateverIsTyped) {
    // Cancel, zero, a negative, letters, separators, signs, a tiny value, a 301-digit number, a
    // 20-digit number beyond any 64-bit integer, and the words nan and inf.
    const std::vector<std::string> typed = {
        "", "0", "-5", "abc", "1,000", "$1000", " 7.5 %", "7200", "0.0000001", "1.5",
        "6", "1" + std::string(300, '0'), "nan", "inf", "12.5", "99999999999999999999",
    };
    const FinanceCalculation calculations[] = {
        FinanceCalculation::MonthlyPayment, FinanceCalculation::MonthsToRepay,
        FinanceCalculation::InterestOwed,   FinanceCalculation::InterestRate,
        FinanceCalculation::FutureValue,    FinanceCalculation::Depreciation,
    };
    for (const auto& answer : typed) {
        for (FinanceCalculation calculation : calculations) {
            // A fresh dialogue and session for each pair: 16 answers times 6 calculations make 96
            // independent runs, with no table or prompt count carried between them.
            SameAnswerDialogs dialogs(answer);
            FinanceCalculatorSession session;
            session.Run(calculation, dialogs);
            SCOPED_TRACE(::testing::Message() << "answer \"" << answer << "\", calculation "
                                              << static_cast<int>(calculation));
            // Every calculation ends with a message or a table; none asks
            // forever.
            EXPECT_LE(dialogs.asked(), 21);
            const auto messages = dialogs.messages();
            // ASSERT returns from the whole test, so the first run that ends with neither a
            // message nor a table stops the rest of the sweep.
            ASSERT_TRUE(!messages.empty() || session.InTableMode());
            for (const auto& m : messages) EXPECT_FALSE(LooksLikeNonsense(m)) << m;
            for (const auto& line : session.TableLines()) EXPECT_FALSE(LooksLikeNonsense(line)) << line;
        }
    }
}

}  // namespace
}  // namespace qm::finance

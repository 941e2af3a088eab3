#include "app/forms_info/date_entry.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Types the keys into an empty date field of 8 characters, caret at the end.
std::string Typed(std::string_view keys) {
    std::string text;
    for (char key : keys) {
        const DateKeyDecision decision = JudgeDateKey(text, key);
        if (!decision.accept) continue;
        if (decision.replaceText) text = decision.text;
        if (key == kBackspaceKey) {
            if (!text.empty()) text.pop_back();
        } else if (text.size() < 8) {
            text += key;
        }
    }
    return text;
}

TEST(DateEntry, KeysGiveTheTextsOfTheRules) {
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"13", "1"},            // no month 13
        {"1231", "12/31"},      // the slash is filled in
        {"1/5/", "01/05/"},     // leading zeros
        {"00", "0"},            // no month 00
        {"100", "10"},          // no day 00 after a slash was due
        {"10/05", "10/05"},
        {"12/32", "12/3"},      // no day 32
        {"120598", "12/05/98"},
        {"1205981", "12/05/98"},  // the field's limit ends the year
        {"/", ""},
        {"0/", "0"},
        {"1//", "01/"},
        {"12/05/9/", "12/05/9"},  // no third slash
        {"a1-b2", "12"},
        {"12\b0", "10"},         // Backspace is always taken
    };
    for (const auto& c : cases) EXPECT_EQ(Typed(c.keys), c.text) << "keys " << c.keys;
}

TEST(DateEntry, FilledInTextPutsTheCaretAtTheEnd) {
    const DateKeyDecision decision = JudgeDateKey("12/5", '/');
    EXPECT_TRUE(decision.accept);
    EXPECT_TRUE(decision.replaceText);
    EXPECT_EQ(decision.text, "12/05");
}

}  // namespace
}  // namespace qm

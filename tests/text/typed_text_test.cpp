// Text typed or read from a one-line field: control characters made spaces,
// or found.
#include "text/typed_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TypedTextTest, ControlCharactersAreFound) {
    struct Case {
        const char* text;
        bool control;
    };
    const Case cases[] = {
        {"", false},
        {"/usr/bin/my editor", false},
        {"Traitement de texte \xC3\xA9 \xE2\x80\x94 \xC2\xA0", false},  // é, em dash, no-break space
        {"myedito\rr", true},
        {"my\teditor", true},
        {"a\nb", true},
        {"\x01", true},
        {"del\x7F", true},
        {"c1 \xC2\x81", true},  // U+0081, from an unassigned Windows-1252 byte
        {"c1 \xC2\x9F", true},
    };
    for (const Case& c : cases) EXPECT_EQ(HoldsControlCharacter(c.text), c.control) << c.text;
    EXPECT_EQ(OneLineText("myedito\rr\tx"), "myedito r x");
}

}  // namespace
}  // namespace qm

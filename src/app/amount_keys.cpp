/*
 * Checks single keys and whole texts for side-window and calculator amount fields against an
 * AmountKeyRule.
 */
#include "app/amount_keys.h"

namespace qm {

bool AcceptsAmountKey(std::string_view text, char key, const AmountKeyRule& rule) {
    const bool hasPoint = text.find('.') != std::string_view::npos;
    if (key == '.') {
        if (hasPoint) return false;
    } else if (key < '0' || key > '9') {
        return false;
    }
    // With kCreditAmountKeys, "12345678" refuses '9' but takes '.'; with kWageCalculatorKeys it
    // refuses both.
    const bool limited = key != '.' || rule.pointCountsTowardLimit;
    if (limited && rule.maxWithoutPoint != 0 && !hasPoint && text.size() >= rule.maxWithoutPoint) {
        return false;
    }
    return rule.maxLength == 0 || text.size() < rule.maxLength;
}

bool IsAcceptableAmountText(std::string_view text, const AmountKeyRule& rule) {
    std::string_view typed;
    for (char c : text) {
        if (!AcceptsAmountKey(typed, c, rule)) return false;
        // Replays the text as typing, one prefix at a time; an empty text is accepted.
        typed = text.substr(0, typed.size() + 1);
    }
    return true;
}

}  // namespace qm

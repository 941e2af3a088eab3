/*
 * Converts between the tax rule set and its command-line name. Every value other than Law2004 is
 * named "program". Parsing accepts only the two exact, case-sensitive texts.
 */
#include "cli/tax_rules_option.h"

namespace qm::cli {
namespace {

constexpr std::string_view kProgram = "program";
constexpr std::string_view kLaw = "law";

}  // namespace

std::string TaxRulesName(TaxRuleSet rules) {
    return std::string(rules == TaxRuleSet::Law2004 ? kLaw : kProgram);
}

std::optional<TaxRuleSet> ParseTaxRulesName(std::string_view name) {
    if (name == kProgram) return TaxRuleSet::Program;
    if (name == kLaw) return TaxRuleSet::Law2004;
    return std::nullopt;
}

}  // namespace qm::cli

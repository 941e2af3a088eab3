// The case's tax rule set on the command line and in the JSON results:
// "program" (the program's own rules) or "law" (the 2004 law as published).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "case/tax_rule_set.h"

namespace qm::cli {

std::string TaxRulesName(TaxRuleSet rules);

// The rule set a --tax-rules value names; nothing for any other text.
std::optional<TaxRuleSet> ParseTaxRulesName(std::string_view name);

}  // namespace qm::cli

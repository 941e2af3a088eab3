/*
 * Turns a session's case and results into one JSON object for scripts. Each parent's results go
 * under "NC" and "C", built by PartyToJson from two callbacks of ForEachPartyResult: numeric
 * fields become JSON numbers and text fields become strings. The case-level results are gathered
 * the same way under "case", together with the support display text and the beyond-guidelines
 * text. The name of the tax rule set comes from TaxRulesName, so it is always "program" or "law".
 * A "split" object is added only while split custody is on, so scripts must test for that key
 * before reading it.
 */
#include "cli/results_json.h"

#include <QString>

#include "calc/results_fields.h"
#include "app/session/session.h"
#include "cli/tax_rules_option.h"

namespace qm::cli {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Key(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<int>(name.size())); }

// The first callback takes the numeric results and the second takes the text results; both write
// into the same object under the field's own name.
QJsonObject PartyToJson(const PartyResults& r) {
    QJsonObject o;
    ForEachPartyResult(
        r, [&](std::string_view name, const ResultValue& v) { o.insert(Key(name), static_cast<double>(v)); },
        [&](std::string_view name, const std::string& text) { o.insert(Key(name), QString::fromStdString(text)); });
    // Refundable, computed by the 2004 law only (0 by the program's rules).
    o.insert("additionalChildTaxCredit", static_cast<double>(r.additionalChildTaxCredit));
    // This key is inserted after the loop, so if ForEachPartyResult also produced a field of that
    // name, QJsonObject::insert replaces it with this value.
    return o;
}

}  // namespace

QJsonObject ResultsToJson(const Session& session) {
    const CalcResults& results = session.results;
    QJsonObject root;
    root.insert("taxRules", QString::fromStdString(TaxRulesName(session.caseRecord.taxRuleSet)));
    root.insert("NC", PartyToJson(results.of(Party::NC)));
    root.insert("C", PartyToJson(results.of(Party::C)));

    QJsonObject caseValues;
    ForEachCaseResult(results, [&](std::string_view name, const ResultValue& v) {
        caseValues.insert(Key(name), static_cast<double>(v));
    });
    caseValues.insert("display", QString::fromStdString(session.display.supportAmountText));
    // The key is always present; it holds an empty string while the text is hidden, so scripts
    // need no separate visibility flag.
    caseValues.insert("beyondGuidelinesText",
                      QString::fromStdString(session.display.beyondGuidelinesVisible
                                                 ? session.display.beyondGuidelinesText
                                                 : std::string()));
    root.insert("case", caseValues);

    const SplitCustody& split = session.caseRecord.split;
    // Without split custody the "split" key is absent rather than empty.
    if (split.isOn()) {
        QJsonObject s;
        // Stored as a JSON number, since JSON has no separate integer type for the mode.
        s.insert("splitMode", static_cast<double>(split.splitMode));
        s.insert("childrenWithCustodialParent", QString::fromStdString(split.childrenWithCustodialParent));
        s.insert("childrenWithNoncustodialParent",
                 QString::fromStdString(split.childrenWithNoncustodialParent));
        s.insert("splitSupportNoncustodial", split.splitSupportNoncustodial);
        s.insert("splitSupportCustodial", split.splitSupportCustodial);
        s.insert("splitPercentageNoncustodial", split.splitPercentageNoncustodial);
        s.insert("splitPercentageCustodial", split.splitPercentageCustodial);
        s.insert("splitNetSupport", split.splitNetSupport);
        s.insert("splitNetSupportText", QString::fromStdString(split.splitNetSupportText));
        s.insert("splitPayer", QString::fromStdString(split.splitPayer));
        root.insert("split", s);
    }
    return root;
}

}  // namespace qm::cli

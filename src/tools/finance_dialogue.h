// The steps every finance calculation is made of: the explanation box, the
// input boxes for amounts, rates and month counts with their checks, and the
// question about payment timing. A step that cannot go on throws
// CalculationStopped; each calculation catches it and shows its own
// cancellation message (or the clearer message the stop carries).
#pragma once

#include <string>

#include "dialogs/dialogs.h"
#include "tools/annuity.h"
#include "tools/finance_entry.h"

namespace qm::finance {

inline constexpr const char* kFinanceTitle = "Finance Calculator";
inline constexpr int kMostMonths = 1200;  // 100 years

inline constexpr const char* kNegativeEntryMessage =
    "Negative numbers cannot be used in this calculation.";
inline constexpr const char* kMonthCountMessage =
    "The number of months must be a whole number from 1 to 1,200 (100 years).";

enum class StopReason {
    ZeroEntry,   // zero, an empty answer or Cancel where zero cancels
    NotANumber,  // a text that does not read as a number
    NoSolution,  // no number of months or rate repays the debt
    Overflow,    // the figures run beyond what can be computed
    Rejected,    // an entry that makes no sense here; `message` says why
};

struct CalculationStopped {
    StopReason reason;
    std::string message;  // for Rejected only

    // The number the interest rate calculation shows after its cancellation
    // message: 0 for a zero entry, then the numbers the original program's
    // run-time errors had (5 invalid call, 6 overflow, 13 type mismatch).
    int FailureNumber() const;
};

// One answer that passed its checks.
struct Answer {
    double value = 0.0;
    std::string typed;
};

class FinanceDialogue {
public:
    explicit FinanceDialogue(Dialogs& dialogs) : dialogs_(dialogs) {}

    // The explanation box with OK and Cancel; false on Cancel.
    bool Explain(const std::string& text);

    // An input box whose answer must be a number; zero stops the calculation
    // when `zeroCancels`.
    Answer AskNumber(const std::string& prompt, bool zeroCancels);

    // A non-negative amount; zero stops when `zeroCancels`.
    Answer AskAmount(const std::string& prompt, bool zeroCancels = true);

    // An annual rate, returned as a fraction (see AnnualRateFraction).
    double AskAnnualRate(const std::string& prompt, bool zeroCancels);

    // A number of months from 1 to kMostMonths; zero stops.
    Answer AskMonthCount(const std::string& prompt);

    // Yes: payments at the end of each period; No: at the beginning.
    PaymentTiming AskTiming(const std::string& question);

    void Show(const std::string& text);
    // How a stopped calculation ends: the stop's own message when it has
    // one, the calculation's cancellation message otherwise.
    void ShowStopped(const CalculationStopped& stop, const std::string& cancellationMessage);
    bool AskYesNo(const std::string& text);

    Dialogs& dialogs() { return dialogs_; }

private:
    Dialogs& dialogs_;
};

// The value itself when it is a finite number; otherwise the calculation
// stops with Overflow, so that no figure is shown from nonsense.
double Finite(double value);

[[noreturn]] void Stop(StopReason reason, std::string message = {});

}  // namespace qm::finance

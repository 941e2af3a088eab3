/*
 * Builds the dialogue steps on Dialogs: each input box answer is read by ReadFinanceEntry, checked
 * in a fixed order, and then either returned or turned into a thrown CalculationStopped. The
 * calculation catches that and hands it to ShowStopped.
 */
#include "tools/finance_dialogue.h"

#include <cmath>

namespace qm::finance {

int CalculationStopped::FailureNumber() const {
    switch (reason) {
        case StopReason::ZeroEntry: return 0;
        case StopReason::NoSolution: return 5;
        case StopReason::Overflow: return 6;
        case StopReason::NotANumber: return 13;
        case StopReason::Rejected: return 5;
    }
    // Reached only for a reason value outside the listed ones.
    return 5;
}

void Stop(StopReason reason, std::string message) {
    throw CalculationStopped{reason, std::move(message)};
}

double Finite(double value) {
    if (!std::isfinite(value)) Stop(StopReason::Overflow);
    return value;
}

bool FinanceDialogue::Explain(const std::string& text) {
    return dialogs_.AskOkCancel(text, kFinanceTitle);
}

Answer FinanceDialogue::AskNumber(const std::string& prompt, bool zeroCancels) {
    const FinanceEntry entry = ReadFinanceEntry(dialogs_.AskText(prompt, kFinanceTitle));
    // Zero is tested before the number itself, so "0abc" or an empty answer stops as ZeroEntry
    // rather than NotANumber, and "-0" counts as zero too. With zeroCancels false, "0" passes as
    // 0.
    if (zeroCancels && entry.countsAsZero()) Stop(StopReason::ZeroEntry);
    if (!entry.number) Stop(StopReason::NotANumber);
    return {*entry.number, entry.typed};
}

Answer FinanceDialogue::AskAmount(const std::string& prompt, bool zeroCancels) {
    Answer answer = AskNumber(prompt, zeroCancels);
    if (answer.value < 0.0) Stop(StopReason::Rejected, kNegativeEntryMessage);
    return answer;
}

double FinanceDialogue::AskAnnualRate(const std::string& prompt, bool zeroCancels) {
    // Repeats AskNumber's checks because the percent sign, which Answer does not carry, must reach
    // AnnualRateFraction.
    const FinanceEntry entry = ReadFinanceEntry(dialogs_.AskText(prompt, kFinanceTitle));
    if (zeroCancels && entry.countsAsZero()) Stop(StopReason::ZeroEntry);
    if (!entry.number) Stop(StopReason::NotANumber);
    if (*entry.number < 0.0) Stop(StopReason::Rejected, kNegativeEntryMessage);
    return AnnualRateFraction(*entry.number, entry.percentSign);
}

Answer FinanceDialogue::AskMonthCount(const std::string& prompt) {
    Answer answer = AskNumber(prompt, true);
    // The sign is checked first, so "-3" gets the negative message. After that, "12.5" or "1,201"
    // get the month count message, while "1,200" passes.
    if (answer.value < 0.0) Stop(StopReason::Rejected, kNegativeEntryMessage);
    if (answer.value < 1.0 || answer.value > kMostMonths || answer.value != std::floor(answer.value)) {
        Stop(StopReason::Rejected, kMonthCountMessage);
    }
    return answer;
}

PaymentTiming FinanceDialogue::AskTiming(const std::string& question) {
    return AskYesNo(question) ? PaymentTiming::EndOfPeriod : PaymentTiming::BeginningOfPeriod;
}

void FinanceDialogue::Show(const std::string& text) { dialogs_.ShowMessage(text, kFinanceTitle); }

void FinanceDialogue::ShowStopped(const CalculationStopped& stop,
                                  const std::string& cancellationMessage) {
    // For Rejected the calculation's cancellation message is dropped, so any failure number built
    // into it is not shown.
    Show(stop.reason == StopReason::Rejected ? stop.message : cancellationMessage);
}

bool FinanceDialogue::AskYesNo(const std::string& text) {
    return dialogs_.AskYesNo(text, kFinanceTitle);
}

}  // namespace qm::finance

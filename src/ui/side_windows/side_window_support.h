// Small pieces the side windows share: where a side window goes beside the
// main screen, their amount fields, and the guard that keeps a window from hiding itself while its
// own message box has the focus.
#pragma once

#include <QWidget>

#include "app/guards/amount_entry.h"

namespace qm::ui {

// Counts the dialogues a window is running; while one runs, the window's
// loss of activation is its own message box taking the focus, not the user
// leaving it.
class DialogueGuard {
public:
    explicit DialogueGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DialogueGuard() { --depth_; }
    DialogueGuard(const DialogueGuard&) = delete;
    DialogueGuard& operator=(const DialogueGuard&) = delete;

private:
    int& depth_;
};

// Moves a top-level window to the right of `beside`, kept on the screen.
void PlaceBeside(QWidget* window, const QWidget* beside);

class AmountLineEdit;

// An amount field of a side window: the rules given, right-aligned.
AmountLineEdit* MakeAmountField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent);

// "###0.00" for a non-empty text; an empty text stays empty.
QString ReformatAmount(const QString& text);

// The heading colour of the side windows' column headings.
void MakeBlueHeading(QWidget* heading);

}  // namespace qm::ui

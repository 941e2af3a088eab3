// Captions longer than their button: broken into lines at the spaces, so a
// button of a fixed size shows the whole caption instead of cutting it at
// both ends.
#pragma once

#include <QString>

class QPushButton;

namespace qm::ui {

// Sets the caption on the button, broken into as many lines as its width
// needs with the button's font; its accessible name stays the caption.
void SetCaptionInLines(QPushButton* button, const QString& caption);

}  // namespace qm::ui

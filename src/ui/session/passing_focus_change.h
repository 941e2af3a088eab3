// Focus changes that are not the user moving between fields.
#pragma once

class QFocusEvent;

namespace qm::ui {

// Another window or a pop-up took the focus for a while.
bool IsPassingFocusChange(const QFocusEvent* event);

}  // namespace qm::ui

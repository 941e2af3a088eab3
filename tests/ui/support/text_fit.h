// Whether a widget shows its text whole: a label, button, check box, frame
// heading or list entry whose text is wider (or, wrapped, taller) than the
// room its widget gives it, or a widget reaching past its window, is cut on
// screen.
#pragma once

#include <QString>

class QWidget;

namespace qm::ui::testing {

// The text a label, button or frame heading shows, a list's name (empty for
// others).
QString ShownText(QWidget* widget);

// What is cut, e.g. "text 312 px in 290 px", or empty when the text shows
// whole. Widgets without text of their own give an empty answer.
QString TextCut(QWidget* widget);

// Whether the widget lies inside its window, not across its edge (widgets
// in a scrolled area are inside by being scrolled to).
bool InsideItsWindow(QWidget* widget);

}  // namespace qm::ui::testing

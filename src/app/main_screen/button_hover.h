// What pointing at one of the main screen's command buttons does: its
// caption turns bold (every other caption normal, except the two that are
// always bold) and the documents and calculators pop-up lists beside the
// column are shown, hidden or left as they are.
#pragma once

#include <string_view>

namespace qm {

enum class PopupChange { Unchanged, Show, Hide };

struct ButtonHover {
    PopupChange documentsList = PopupChange::Unchanged;
    PopupChange calculatorsList = PopupChange::Unchanged;
};

// The effect of pointing at the button with this caption (line breaks in a
// caption count as spaces). Unknown captions change neither list.
ButtonHover HoverForCommand(std::string_view caption);

// Pointing at the window's background or at an input panel: every caption
// normal, both lists hidden.
inline constexpr ButtonHover kBackgroundHover{PopupChange::Hide, PopupChange::Hide};

// "EXIT" and "FORMS-PRINT" are bold whatever the pointer does.
bool CaptionAlwaysBold(std::string_view caption);

}  // namespace qm

// Clicks that ask for help: a click (or a double click) on a caption or on
// the background of a frame sends the help key, as the windows have always
// done. Inputs keep their own clicks; captions that act on their own
// (column headings, links) are left alone.
#pragma once

#include <functional>

class QWidget;

namespace qm::ui {

enum class HelpClick { Click, DoubleClick };

// What a click may land on to ask for help.
enum class HelpClickTargets {
    CaptionsAndFrames,  // plain captions and the frame's own background
    CaptionsOnly,       // plain captions
};

// Runs `help` when the user clicks (or double-clicks) a plain caption inside
// `frame`, or, for CaptionsAndFrames, the frame's background.
void AskHelpOnClicks(QWidget* frame, HelpClick click, HelpClickTargets targets, std::function<void()> help);

// Runs `help` when the user double-clicks `field` itself (its double click
// keeps selecting too).
void AskHelpOnDoubleClick(QWidget* field, std::function<void()> help);

}  // namespace qm::ui

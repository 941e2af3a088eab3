// "Go To Location" of the Alphabetical Content List: from a subject to the
// window and place where it is entered.
#pragma once

#include <QString>

#include <functional>

#include "app/help/content_list.h"

class QWidget;

namespace qm::ui {

class MainScreen;

// Hides the screens the list leads away from, then shows the entry's place
// (the main screen for a null entry or a subject without a place). Returns
// the window reached, so that "Help!" can send it F1.
QWidget* GoToLocation(MainScreen& mainScreen, const ContentEntry* entry);

// The accessible name of the noncustodial parent's field for a ParentInputs
// member name, as the main screen names its inputs.
QString NoncustodialFieldName(std::string_view member);

}  // namespace qm::ui

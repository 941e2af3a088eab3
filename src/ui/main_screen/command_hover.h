// Pointing at the main screen's command buttons: the caption pointed at
// turns bold, every other one normal ("EXIT" and "FORMS-PRINT" stay bold),
// and the documents and calculators pop-up lists beside the column are shown
// or hidden as each button wants; the window's background and its input
// panels make every caption normal and hide both lists.
#pragma once

#include <functional>

namespace qm::ui {

class MainScreen;

// The pop-up lists belong to the documents and calculators commands; their
// owner tells the hover how to show (true) and hide (false) them.
struct PopupListHooks {
    std::function<void(bool)> documentsList;
    std::function<void(bool)> calculatorsList;
};

void InstallCommandHover(MainScreen& mainScreen);
void SetPopupListHooks(MainScreen& mainScreen, PopupListHooks hooks);

}  // namespace qm::ui

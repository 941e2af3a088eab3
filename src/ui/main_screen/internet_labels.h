// The main screen's two ways to the internet, under the sections list: the
// label that opens the internet settings window and the underlined blue
// link to the web site.
#pragma once

class QWidget;

namespace qm::ui {

class MainScreen;

inline constexpr const char* kInternetSettingsLabel =
    "CLICK HERE for...\n - Internet Settings\n - FREE program updates\n - Visit our website\"";
inline constexpr const char* kWebSiteLink = "Click here for Quillmark on the internet";

// Both labels in one column, connected to their commands.
QWidget* BuildInternetLabels(MainScreen& mainScreen, QWidget* parent);

}  // namespace qm::ui

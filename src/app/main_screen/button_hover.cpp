/*
 * Maps a main-screen button caption to its effect on the documents and calculators pop-up lists by
 * looking the caption up in a fixed table. Line breaks are turned into spaces first, so a caption
 * shown on two lines still matches its one-line table entry.
 */
#include "app/main_screen/button_hover.h"

#include <array>
#include <string>

namespace qm {
namespace {

struct CommandHover {
    std::string_view caption;
    ButtonHover hover;
};

constexpr PopupChange kShow = PopupChange::Show;
constexpr PopupChange kHide = PopupChange::Hide;
constexpr PopupChange kKeep = PopupChange::Unchanged;

// In each entry the first change is for the documents list and the second is for the calculators
// list; the first entry whose caption matches wins.
constexpr std::array kCommands = std::to_array<CommandHover>({
    {"FORMS-PRINT", {kShow, kKeep}},
    {"Calculator", {kKeep, kShow}},
    {"Find", {kHide, kKeep}},
    {"EXIT", {kHide, kKeep}},
    {"Guidelines", {kHide, kKeep}},
    {"Split", {kHide, kKeep}},
    {"Start Over", {kHide, kKeep}},
    {"HELP", {kHide, kKeep}},
    {"Analysis", {kKeep, kHide}},
    {"CLIENT FILES Open and Save Files", {kHide, kHide}},
    {"Client Info", {kHide, kHide}},
    {"Reverse", {kKeep, kKeep}},
    {"Affidavit", {kKeep, kKeep}},
    {"About", {kKeep, kKeep}},
});

std::string SingleLine(std::string_view caption) {
    std::string line(caption);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

}  // namespace

ButtonHover HoverForCommand(std::string_view caption) {
    const std::string line = SingleLine(caption);
    for (const CommandHover& command : kCommands) {
        if (command.caption == line) return command.hover;
    }
    // "Split" reads "UNSPLIT" while split custody is on: the same button.
    if (line == "UNSPLIT" || line == "UnSplit") return {kHide, kKeep};
    // No entry matched, so both lists stay Unchanged.
    return {};
}

// Compares the caption exactly as given, without the line-break folding that HoverForCommand
// applies.
bool CaptionAlwaysBold(std::string_view caption) {
    return caption == "EXIT" || caption == "FORMS-PRINT";
}

}  // namespace qm

/*
 * Builds a column of two click-triggered caption buttons and connects each to the documents desk;
 * both refuse to act while the period question waits for an answer.
 */
#include "ui/main_screen/internet_labels.h"

#include <QVBoxLayout>

#include "ui/accessibility/caption_button.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"

namespace qm::ui {
namespace {

void OpenInternetSettingsFrom(MainScreen& mainScreen) {
    if (mainScreen.RefusedForPeriodQuestion()) return;
    Navigator& navigator = mainScreen.context().navigator;
    // Before the settings open, the sections past the calculation are reset and the input area is
    // cleared; the web site opens without touching either.
    navigator.ResetSectionsBeyondCalculation();
    navigator.ClearInputArea();
    DocumentsDeskOf(mainScreen).OpenInternetSettings();
}

void OpenWebSiteFrom(MainScreen& mainScreen) {
    if (mainScreen.RefusedForPeriodQuestion()) return;
    DocumentsDeskOf(mainScreen).OpenWebSite();
}

}  // namespace

QWidget* BuildInternetLabels(MainScreen& mainScreen, QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("internetLabels"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);

    auto* settings = new CaptionButton(QString::fromLatin1(kInternetSettingsLabel), CaptionButton::Trigger::Click, column);
    settings->setObjectName(QStringLiteral("internetSettingsLabel"));
    // The main screen is the connection's context object, so the connection ends with it and the
    // captured reference is never used after it is gone.
    QObject::connect(settings, &CaptionButton::activated, &mainScreen,
                     [&mainScreen] { OpenInternetSettingsFrom(mainScreen); });

    auto* link = new CaptionButton(QString::fromLatin1(kWebSiteLink), CaptionButton::Trigger::Click, column);
    link->setObjectName(QStringLiteral("webSiteLink"));
    link->setWordWrap(true);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    QPalette blue = link->palette();
    // Pure blue text with the underline makes the caption look like a web link.
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(blue);
    QObject::connect(link, &CaptionButton::activated, &mainScreen, [&mainScreen] { OpenWebSiteFrom(mainScreen); });

    layout->addWidget(settings);
    layout->addWidget(link);
    return column;
}

}  // namespace qm::ui

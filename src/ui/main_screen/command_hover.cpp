/*
 * Watches Enter and Leave events on the command buttons, the panels and the central widget through
 * one event filter owned by the main screen. Pointing at a command makes its caption bold and
 * applies that command's pop-up list changes through the hooks; pointing anywhere else applies the
 * background's. One instance per main screen is kept in the navigator, and SetPopupListHooks
 * creates it on demand before storing the hooks.
 */
#include "ui/main_screen/command_hover.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include "app/main_screen/button_hover.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"

namespace qm::ui {
namespace {

std::string CaptionOf(const QPushButton* button) { return button->text().toStdString(); }

void SetBold(QPushButton* button, bool bold) {
    QFont font = button->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    button->setFont(font);
}

class CommandHover : public QObject {
    Q_OBJECT
public:
    explicit CommandHover(MainScreen& mainScreen) : QObject(&mainScreen), mainScreen_(mainScreen) {
        setObjectName(QStringLiteral("commandHover"));
        // Every command up to Exit is asked for; one without a button is skipped, so buttons_
        // holds only buttons that exist.
        for (int command = 0; command <= static_cast<int>(MainCommand::Exit); ++command) {
            if (QPushButton* button = mainScreen.CommandButton(static_cast<MainCommand>(command))) {
                buttons_.push_back(button);
                button->installEventFilter(this);
            }
        }
        // The background and the panels: the sections list, the input area
        // and the window's own frame.
        for (QWidget* area : mainScreen.Panels()) area->installEventFilter(this);
        if (QWidget* central = mainScreen.centralWidget()) central->installEventFilter(this);
        // Starts with nothing pointed at, so only the always-bold captions show bold.
        ShowBold(nullptr);
    }

    PopupListHooks hooks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            if (auto* button = qobject_cast<QPushButton*>(watched); button && IsCommand(button)) {
                PointAt(button);
            } else {
                PointAtBackground();
            }
        } else if (event->type() == QEvent::Leave && IsCommand(qobject_cast<QPushButton*>(watched))) {
            // Leaving a button for the column's background gives no Enter
            // there (the column holds the button): look where the pointer is.
            QWidget* under = QApplication::widgetAt(QCursor::pos());
            // Only a widget of this window that is not a command counts as background; if the
            // pointer went onto another command, that button's own Enter handles it.
            if (under && under->window() == &mainScreen_ && !IsCommand(qobject_cast<QPushButton*>(under))) {
                PointAtBackground();
            }
        }
        // The events are only watched, never consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    bool IsCommand(QPushButton* button) const {
        return button && std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end();
    }

    void ShowBold(QPushButton* pointedAt) {
        for (QPushButton* button : buttons_) {
            // Every caption is set, so the one bold from the last button pointed at goes back to
            // normal.
            SetBold(button, button == pointedAt || CaptionAlwaysBold(CaptionOf(button)));
        }
    }

    void Apply(PopupChange change, const std::function<void(bool)>& hook) {
        // Unchanged leaves a list as it is; with no hook stored yet, nothing happens.
        if (!hook || change == PopupChange::Unchanged) return;
        hook(change == PopupChange::Show);
    }

    void PointAt(QPushButton* button) {
        ShowBold(button);
        const ButtonHover hover = HoverForCommand(CaptionOf(button));
        Apply(hover.documentsList, hooks.documentsList);
        Apply(hover.calculatorsList, hooks.calculatorsList);
    }

    void PointAtBackground() {
        ShowBold(nullptr);
        Apply(kBackgroundHover.documentsList, hooks.documentsList);
        Apply(kBackgroundHover.calculatorsList, hooks.calculatorsList);
    }

    MainScreen& mainScreen_;
    std::vector<QPushButton*> buttons_;
};

}  // namespace

void InstallCommandHover(MainScreen& mainScreen) {
    QPointer<QObject>& hover = mainScreen.context().navigator.commandHover;
    // The QPointer turns null if the hover is deleted, so a later call makes a new one instead of
    // reusing a dangling pointer.
    if (!hover) hover = new CommandHover(mainScreen);
}

void SetPopupListHooks(MainScreen& mainScreen, PopupListHooks hooks) {
    InstallCommandHover(mainScreen);
    qobject_cast<CommandHover*>(mainScreen.context().navigator.commandHover.data())->hooks = std::move(hooks);
}

}  // namespace qm::ui

#include "command_hover.moc"

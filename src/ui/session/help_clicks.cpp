/*
 * Turns left-button clicks or double clicks into a help callback by filtering mouse events on a
 * frame or on a single field. HelpClickFilter finds the child widget under the pointer and walks
 * its parents up to the frame, and any input on that path blocks help. A plain label then asks for
 * help; a miss or any other child asks only under CaptionsAndFrames. Both filters are children of
 * the widget they watch and always return false, so the widget still handles its own click.
 */
#include "ui/session/help_clicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "ui/accessibility/caption_button.h"
#include "ui/main_screen/clickable_label.h"

namespace qm::ui {
namespace {

bool IsInput(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// A caption with a click of its own (a heading, a link) is not a help caption.
bool IsPlainCaption(const QLabel* label) {
    // A label with any of these interaction flags uses the mouse itself, so it is not taken for a
    // help caption.
    constexpr Qt::TextInteractionFlags kOwnUse =
        Qt::TextSelectableByMouse | Qt::TextEditable | Qt::LinksAccessibleByKeyboard;
    return !qobject_cast<const ClickableLabel*>(label) && !qobject_cast<const CaptionButton*>(label) &&
           !(label->textInteractionFlags() & kOwnUse);
}

class HelpClickFilter : public QObject {
public:
    HelpClickFilter(QWidget* frame, HelpClick click, HelpClickTargets targets, std::function<void()> help)
        : QObject(frame), frame_(frame), click_(click), targets_(targets), help_(std::move(help)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type wanted =
            click_ == HelpClick::Click ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick;
        // Events for other objects, and the click kind not chosen, are ignored.
        if (watched != frame_ || event->type() != wanted) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        // Captions pass their clicks on to the frame; the widget under the
        // pointer tells what was clicked.
        const QPoint at = mouse->position().toPoint();
        // A release after dragging outside the frame gives a point outside its rect and asks
        // nothing.
        if (!frame_->rect().contains(at)) return false;
        if (AsksForHelp(frame_->childAt(at))) help_();
        return false;
    }

private:
    bool AsksForHelp(const QWidget* hit) const {
        // childAt gives null on the frame's own background, where no child lies.
        if (!hit) return targets_ == HelpClickTargets::CaptionsAndFrames;
        // Checks hit itself and each parent up to, but not including, the frame, so a label inside
        // a combo box or spin box is refused.
        for (const QWidget* w = hit; w && w != frame_; w = w->parentWidget()) {
            if (IsInput(w)) return false;
        }
        if (const auto* label = qobject_cast<const QLabel*>(hit)) return IsPlainCaption(label);
        // The background of a frame inside the frame.
        return targets_ == HelpClickTargets::CaptionsAndFrames;
    }

    QWidget* frame_;
    HelpClick click_;
    HelpClickTargets targets_;
    std::function<void()> help_;
};

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget* field, std::function<void()> help) : QObject(field), help_(std::move(help)) {}

protected:
    // Installed on one field only, so the watched object needs no check.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            help_();
        }
        return false;
    }

private:
    std::function<void()> help_;
};

}  // namespace

void AskHelpOnClicks(QWidget* frame, HelpClick click, HelpClickTargets targets, std::function<void()> help) {
    // Each call adds a new filter, parented to the frame and deleted with it.
    frame->installEventFilter(new HelpClickFilter(frame, click, targets, std::move(help)));
}

void AskHelpOnDoubleClick(QWidget* field, std::function<void()> help) {
    field->installEventFilter(new DoubleClickFilter(field, std::move(help)));
}

}  // namespace qm::ui

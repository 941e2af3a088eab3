/*
 * Filters user input for the whole application while `questionOpen_` reports true. Input aimed at
 * the period list, the sections area or the active modal widget passes; anything else is
 * swallowed. A swallowed press, key or shortcut also calls `returnToList_`. Both areas are held by
 * `QPointer`, so an area that has been destroyed is simply not matched.
 */
#include "ui/guards/period_question_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qm::ui {
namespace {

// Only these event types are judged; any other event passes even while the question is open.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

}  // namespace

PeriodQuestionGuard::PeriodQuestionGuard(QWidget* periodList, QWidget* sectionsArea,
                                         std::function<bool()> questionOpen, std::function<void()> returnToList,
                                         QObject* parent)
    : QObject(parent),
      periodList_(periodList),
      sectionsArea_(sectionsArea),
      questionOpen_(std::move(questionOpen)),
      returnToList_(std::move(returnToList)) {
    qApp->installEventFilter(this);
}

bool PeriodQuestionGuard::Allowed(const QWidget* receiver) const {
    if (!receiver) return false;
    if (periodList_ && (receiver == periodList_ || periodList_->isAncestorOf(receiver))) return true;
    if (sectionsArea_ && (receiver == sectionsArea_ || sectionsArea_->isAncestorOf(receiver))) return true;
    // A message box asked meanwhile answers as usual.
    const QWidget* modal = QApplication::activeModalWidget();
    // A receiver inside the current modal widget passes, so a message box still gets its clicks
    // and keys.
    return modal && (receiver == modal || modal->isAncestorOf(receiver));
}

bool PeriodQuestionGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event->type()) || !questionOpen_()) return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // Shortcut events skip the receiver check, so every shortcut is swallowed while the question
    // is open.
    if (event->type() != QEvent::Shortcut) {
        // Events reach the window before its widgets; judge them at the widget.
        if (!receiver) return false;
        if (Allowed(receiver)) return false;
    }
    // A press swallowed here must not leave a button drawn pressed.
    if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && button->isDown()) {
        button->setDown(false);
    }
    // Only presses and shortcuts give the focus back, so a full click calls `returnToList_` once
    // and not on the release as well.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
        event->type() == QEvent::Shortcut) {
        returnToList_();
    }
    return true;
}

}  // namespace qm::ui
